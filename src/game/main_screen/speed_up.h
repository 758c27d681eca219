// The button that doubles the pond's income for a minute and a half, in return for a video.
#pragma once

#include "engine/core/component.h"
#include "sdk/video/video_offer.h"

class Button;
class Text;

class speedUp : public Component {
 public:
  static constexpr int kTicks = 60;
  static constexpr float kTickSeconds = 1.5f;

  Handle<Button> button;
  Handle<Text> text;
  float timer = 0;
  bool isSpeedUp = false;
  int num = kTicks;  // Ticks left.

  void ClickButton();
  // Doubles the income from now on, for the whole of its time.
  void Boost();
  void StopTimer() { SetRunning(false); }

 private:
  void OnCreate() override;
  void OnUpdate() override;

  void SetRunning(bool isRunning);

  VideoOffer offer_;  // Always on offer; each video pays once.
};
