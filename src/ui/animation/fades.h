// Widgets that fade a canvas group by the clock.
#pragma once

#include "engine/core/component.h"
#include "engine/core/event.h"

class CanvasGroup;

// Fades the canvas group on its object in, holds it and fades it out. A phase of 0 is skipped.
class UIGroupFade : public Component {
 public:
  float fadeIn = 0, fadeWait = 2, fadeOut = 0.5f;
  bool autoStart = false;
  Event<> onFadeOut;

  bool isFading() const { return isFading_; }
  void set_isFading(bool value) { isFading_ = value; }

  // Back to the beginning, with new lengths.
  void StartFade(float in, float wait, float out, bool starts);
  // Goes on where it stood.
  void StartFade() { isFading_ = true; }
  // Holds anew, without repeating a fade-in that is over.
  void Restart();
  // Cuts the hold short.
  void FadeOut();

 private:
  void OnCreate() override { StartFade(fadeIn, fadeWait, fadeOut, autoStart); }
  void OnUpdate() override;

  // The time spent in each phase.
  float _fadeIn = 0, _fadeWait = 0, _fadeOut = 0;
  bool isFading_ = false;
};

// Fades `obj` in and out by turns, every five seconds.
class timerFade : public Component {
 public:
  Handle<CanvasGroup> obj;
  int t = 0;  // Turns so far.

 private:
  void OnUpdate() override;

  float _timer = 0;
};
