// The main screen's lottery button: the chances held, or the games left until the next.
#pragma once

#include "cash/common/button_panel.h"

class Animator;
class Text;

class trsExtraBtn : public ButtonPanel {
 public:
  Handle<Animator> mAor;
  Handle<Text> txtGainTimes, txtTitle;
  Handle<Object> goExtraGainRoot, goLight;
  bool isPreCount = false;  // No rule reads it.

  void Refresh();
  // While there are no chances, the animation creeps on to this share of its length.
  void set_progress(float progress);
  void OnBtnClick(Object& button) override;

 private:
  static constexpr float kCheckSeconds = 1;

  void OnEnable() override;
  void OnStart() override;
  void OnUpdate() override;

  int mGainTimes = 0;
  bool isDirty = false;
  float mCheckInterval = kCheckSeconds;
  float mProgress = 0;
};
