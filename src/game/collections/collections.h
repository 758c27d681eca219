// The windows that show how far the player has come: the fish map, the dragons and the level
// awards.
#pragma once

#include <string>

#include "engine/core/component.h"

class Image;
class Text;
class UIPopAnimate;

class UIFishMap : public Component {
 public:
  Handle<UIPopAnimate> pop;
  Handle<Object> mapTran;
  Handle<Object> contentGrid;  // Child i carries the fishItem of the fish table's row i.
  Handle<Image> slider;
  Handle<Text> sliderTex;
  Handle<Object> fakeBg;  // The cash promised for a full map.

  void Init();
  void ClickTXBtn();
  void Close();

 private:
  void OnStart() override;
};

class UIDragonActivity : public Component {
 public:
  Handle<UIPopAnimate> pop;
  // A child for each dragon: a UIFrameIndex, with the picture as child 0 and the count as child 1.
  Handle<Object> dragonGrid;
  Handle<Text> activityTimerTex, progressTex, ruleTxt;
  Handle<Image> slider;

  void Init();
  // Shows the period that begins at `time`, or now when that is unreadable.
  void RefreshTimer(const std::string& time);
  void ClickCompleteBtn();
  void Close();

 private:
  void OnStart() override;
};

class UILevelUpAward : public Component {
 public:
  Handle<UIPopAnimate> pop;
  Handle<Image> sliderImage;

  void Init();
  void Close();
};
