// Popups that put one simple question to the player.
#pragma once

#include "cash/common/rb_popup.h"

// Shares the game with friends or in the player's moments.
class UIRBShare : public RBPopup {
 public:
  void Open() { PopIn(); }
  void Close() { PopOut(); }
  void OnBtnClick(Object& button) override;
};

class UICalendarRequest : public RBPopup {
 public:
  void Open() { PopIn(); }
  // Asks for the calendar permission.
  void Close();
  void OnBtnClick(Object& button) override;
};

// The service has refused this device.
class UIRBIIIegalDeviceTips : public RBPopup {
 public:
  void Open() { PopIn(); }
  // Quits the game.
  void Close();
  void OnBtnClick(Object& button) override;
};
