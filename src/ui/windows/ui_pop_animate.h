// The pop-in and pop-out that every window carries, and what becomes of the window afterwards.
#pragma once

#include "engine/core/component.h"
#include "engine/tween/tween.h"

// The latest request wins: a pop-in cuts a pop-out short, pending destruction and all, and a
// pop-out cuts a pop-in short. What was cut short does not run its action. From the start of the
// pop-out the window acts on no touch.
class UIPopAnimate : public Component {
 public:
  enum class ANIMATE_STATE {
    NONE,
    FADE,
    SCALE,
    SPREAD,
    ROTATE_X,
    ROTATE_Y,
    ROTATE_Z,
    MOVE_UP,
    MOVE_DOWN,
    MOVE_RIGHT,
    MOVE_LEFT,
  };

  Handle<Image> darkImage;
  Handle<Object> content;

  bool isAutoStartAnimate = true;
  ANIMATE_STATE animatePopIn = ANIMATE_STATE::SCALE;
  Ease easePopIn = Ease::InOutBack;
  float speedPopIn = 0.5f;  // Seconds.
  float easeValuePopIn = 0.3f;

  bool isAutoEndAnimate = true;
  ANIMATE_STATE animatePopOut = ANIMATE_STATE::SCALE;
  Ease easePopOut = Ease::InOutBack;
  float speedPopOut = 0.5f;  // Seconds.
  float easeValuePopOut = 0.3f;

  float delayStartTime = 0;
  float delayEndTime = 0.5f;
  // Hiding goes before destroying. With neither the window stays, unseen, and runs no end action.
  bool isFadeOutDestroy = true;
  bool isFadeOutDisable = false;

  // A null action keeps the one given earlier.
  void PopStart(Action action = nullptr);
  // Keeps the end action given earlier.
  void PopEnd();
  // A null action clears the one given earlier.
  void PopEnd(Action action);

  void OnPlayAnimationIn();
  void OnPlayAnimationOut();

  // From the start of a pop-out until the next pop-in.
  bool IsClosing() const { return run_.isClosing; }

 private:
  // How the content differs from its rest.
  struct Pose {
    float scale = 1;
    Vec3 angles{0};
    Vec3 shift{0};
  };

  struct Run {
    bool hasPlayed = false;
    bool isClosing = false;
    Pose pose;
    Vec3 restPosition{0};  // The content's, while it is shifted.
    Tween backdropFade, groupFade, motion;
    Task pendingStep;  // The delayed first pop-in, or the destruction.
    Action callbackAction, InCallBack;
  };

  void OnCreate() override;
  void OnDestroy() override;

  CanvasGroup& Group();
  void Interrupt();
  void FadeBackdropIn();
  void SetPose(const Pose& pose);
  Tween MoveTo(const Pose& to, float seconds);
  static Pose Displaced(Pose pose, ANIMATE_STATE kind, float amount, float heading);
  void FinishPopIn();
  void FinishPopOut();

  Transient<Run> run_;
};
