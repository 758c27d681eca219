// The player's name and level, the sound switches, the support group and the terms.
#pragma once

#include <string>

#include "engine/core/component.h"

class Button;
class Text;
class UIFrameIndex;
class UIPopAnimate;

class UISetting : public Component {
 public:
  Handle<UIPopAnimate> pop;
  Handle<Text> userName, userId, txtRoleLv;
  Handle<Button> musicBtn, soundBtn;
  Handle<UIFrameIndex> musicFram, soundFram;  // 0 is off, 1 on.
  Handle<Object> qqGrid;
  Handle<Text> qqTex;
  std::string qqStr;
  int num = 0;  // Taps on the hidden button since the window opened.

  void Init();
  void OnMusicSliderChange();
  void OnSoundSliderChange();
  void ClickCopyBtn();
  void ClickYinsizhengceBtn();
  void ClickyonghuxieyiBtn();
  void ClickTestBtn();
  void Close();

 private:
  void ShowPage(const std::string& address);
  void OnStart() override;
};
