// Celebrates a new user level with the old badge and the new.
#pragma once

#include "cash/popups/cash_dialog.h"
#include "engine/draw/sprite.h"

class UIUserLvUp : public CashDialog {
 public:
  // The badges "1" to "7".
  Atlas atlas;
  Handle<Text> lvPre, lvCur;
  Handle<Image> imgPre, imgCur;

  // Takes the level before the rise.
  void Open(int lv);
  void Close() { Dismiss(); }
  void OnBtnClick(Object& button) override;
};
