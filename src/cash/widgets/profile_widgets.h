// The player's avatar, and the line that names the QQ group.
#pragma once

#include "engine/core/component.h"
#include "engine/core/math.h"

class Image;
class Text;

class UIBtnHeader : public Component {
 public:
  Handle<Image> imgHeader;
  Vec2 size{90, 90};

 private:
  void OnEnable() override;
  void OnStart() override { LoadHead(); }
  void LoadHead();
};

// Shows the line only to a player who has withdrawn a yuan.
class UIQQInfoSetting : public Component {
 public:
  Handle<Text> txtQQ;
  Handle<Object> goRoot;

 private:
  void OnEnable() override;
};
