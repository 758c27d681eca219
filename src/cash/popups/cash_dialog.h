// What the cash popups and widgets share: buttons that report by name, and a way in and out.
#pragma once

#include <string>

#include "engine/core/object.h"

class Button;
class Image;
class Text;

// Hears every button that is below it when it is created.
class ButtonPanel : public Component {
 public:
  ButtonPanel() { Accept("OnBtnClick", &ButtonPanel::OnBtnClick); }

  virtual void OnBtnClick(Object& /*button*/) {}

 protected:
  void OnCreate() override;

  static void PlaySound(const std::string& name);
  static void PlayClick();
};

// A popup that opens and closes through the UIAlertOpen beside it.
class CashDialog : public ButtonPanel {
 protected:
  // On top of the other windows.
  void Present();
  // `atEnd` runs once the popup is hidden, and not at all if it is opened again before that.
  void Dismiss(Action atEnd = nullptr);
  // False once it has been dismissed, though it is still fading out.
  bool IsPresented() const { return isPresented_; }

 private:
  bool isPresented_ = false;
};
