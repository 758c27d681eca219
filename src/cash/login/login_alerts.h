// The alerts that end a login. Closing either leads back to the sign-in.
#pragma once

#include <string>

#include "cash/common/rb_popup.h"

class Text;

// The store flag that lets the loading screen skip the sign-in.
inline constexpr char kSignedInKey[] = "Signin";

class LoginAlert : public RBPopup {
 public:
  Handle<Text> txtInfo;

  void Close();
};

// The service asks for a new login.
class UIReloginAlert : public LoginAlert {
 public:
  void Open(const std::string& msgTip);
  void OnBtnClick(Object& button) override;
};

// The service has logged the player out.
class UILoginFailAlert : public LoginAlert {
 public:
  void Open() { PopIn(); }
  void OnBtnClick(Object& button) override;
};
