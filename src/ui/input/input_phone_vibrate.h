// Notices a sharp jolt of the phone to the right.
#pragma once

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/platform/device.h"

class InputPhoneVibrate : public Component {
 public:
  // The rise in acceleration from one frame to the next that a jolt must exceed.
  float distance = 1;
  Event<> OnPhoneVibrate;
  float old_x = 0, new_x = 0, currentDistance = 0;

 private:
  void OnUpdate() override {
    new_x = Device::Current().acceleration.x;
    currentDistance = new_x - std::exchange(old_x, new_x);
    if (currentDistance > distance) OnPhoneVibrate();
  }
};
