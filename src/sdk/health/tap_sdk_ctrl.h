// Puts the player under the anti-addiction kit, which limits when minors may play.
#pragma once

#include <string>

#include "engine/core/handle.h"

class TapSDKCtrl {
 public:
  static TapSDKCtrl& I();
  TapSDKCtrl();

  // Starts the kit. `callback` runs when the kit lets the player in.
  void Init(Action callback = nullptr);
  // Signs in to the kit with an anonymous identifier that stays the same from run to run.
  void StartUp();
  void LoginGame();
  // Signs out of the kit and quits. Acts once, since quitting comes back here.
  void LogoutGame();

  void StartReportGameTime();
  void StopReportGameTime();
  int GetAge();

  std::string gameIdentifier;
  bool useTimeLimit = true;
  bool usePaymentLimit = false;
  bool showSwitchAccount = false;
  Action succCall;

 private:
  class Attendant;
  class KitListener;

  void OnKitMessage(int code);

  Handle<Attendant> attendant_;
  bool hasLoggedOut_ = false;
};
