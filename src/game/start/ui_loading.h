// The first screen: signs the player in, then loads the game behind a progress bar.
#pragma once

#include <memory>
#include <string>

#include "engine/core/component.h"
#include "engine/tween/tween.h"

class Text;
class Toggle;
class UIPopAnimate;
struct SceneLoad;

class UILoading : public Component {
 public:
  Handle<Image> title;
  Handle<Object> WXLoginBtn;
  Handle<Toggle> toggle;   // The player agrees to the terms.
  Handle<Object> SuccTex;  // Asks for that agreement. It carries a canvas group.
  Handle<Object> mask;     // Blocks touches while the sign-in runs.

  Handle<Object> loginFailNotice;
  Handle<UIPopAnimate> pop;
  Handle<Text> tex;

  Handle<Object> slider;
  Handle<Image> uiBar;
  float curProgressValue = 0;  // In percent.
  float durationMax = 3;       // Seconds; the bar keeps its own pace.
  bool isPausing = true;
  bool loadCompleted = false;

  void OnSingin();
  void ClickOkBtn();
  void ClickYonghuXieyi();
  void ClickYinsiZhengce();

 private:
  void OnStart() override;
  void OnUpdate() override;

  void OfferSignIn(bool isOffered);
  void AskForAgreement();
  void ShowPage(const std::string& address);
  // On the notice that asks for the agreement.
  void Notify(const std::string& text, float standTime);
  void OnSignInAnswer(bool res, const std::string& head, const std::string& userName, int coins,
                      int number);
  void ShowFailure(std::string message);
  void StartLoading();

  std::shared_ptr<SceneLoad> operation;
  Vec3 pos{0};  // Where SuccTex appears.
  std::string askText_;
  Sequence agreementNotice_;
  Task signInDeadline_;
};
