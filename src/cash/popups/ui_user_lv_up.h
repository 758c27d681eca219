// Celebrates a new user level with the old badge and the new.
#pragma once

#include "cash/common/rb_popup.h"
#include "engine/draw/sprite.h"

class Image;
class Text;

class UIUserLvUp : public RBPopup {
 public:
  // The badges "1" to "7".
  Atlas atlas;
  Handle<Text> lvPre, lvCur;
  Handle<Image> imgPre, imgCur;

  // Takes the level before the rise.
  void Open(int lv);
  void Close() { PopOut(); }
  void OnBtnClick(Object& button) override;
};
