// Popups that put one simple question to the player.
#pragma once

#include "cash/popups/cash_dialog.h"

// Shares the game with friends or in the player's moments.
class UIRBShare : public CashDialog {
 public:
  void Open() { Present(); }
  void Close() { Dismiss(); }
  void OnBtnClick(Object& button) override;
};

class UICalendarRequest : public CashDialog {
 public:
  void Open() { Present(); }
  // Asks for the calendar permission.
  void Close();
  void OnBtnClick(Object& button) override;
};

// The service has refused this device.
class UIRBIIIegalDeviceTips : public CashDialog {
 public:
  void Open() { Present(); }
  // Quits the game.
  void Close();
  void OnBtnClick(Object& button) override;
};
