// A typewriter. "[speed=0.2]" in the text changes its pace, and markup stays whole as it types.
#pragma once

#include <string>
#include <string_view>

#include "engine/core/component.h"
#include "engine/core/event.h"

class Text;

class UITextType : public Component {
 public:
  using OnComplete = Action;

  static constexpr float kUsualSpeed = 0.05f;

  // Types the label's own text, `delay` seconds after it is created.
  bool activeAtStart = true;
  float delay = 0.1f;
  float _defaultSpeed = kUsualSpeed;  // Seconds to a character.
  Event<> OnTyping;
  Event<> OnTypeComplete;

  void Init();
  // A speed above 0 becomes the new default.
  void SetText(std::string text, float speed = -1);
  // Shows the whole text and calls the completion callback, but does not raise OnTypeComplete.
  void SkipTypeText();
  bool IsSkipable() const { return run_.isTyping; }
  void SetOnComplete(OnComplete onComplete) { run_._onCompleteCallback = std::move(onComplete); }

  // The text without its speed marks.
  static std::string ReplaceSpeed(std::string_view text);

 private:
  struct Run {
    bool isTyping = false;
    std::string _finalText;
    OnComplete _onCompleteCallback;
  };

  void OnCreate() override;
  void OnDisable() override;
  Routine TypeOwnText();
  Routine Type(std::string text);
  void CallBack() const;

  Handle<Text> label;
  Transient<Run> run_;
};

// The same for any label, which is given a typewriter when it has none.
struct UITextTypeUtility {
  static void TypeText(Text& label, std::string text, float speed,
                       UITextType::OnComplete onComplete);
  static bool IsSkipable(Text& label);
  static void SkipTypeText(Text& label);
};
