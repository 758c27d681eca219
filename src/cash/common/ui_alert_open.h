// Opens and closes a cash popup, and hands the advert space over while any of them is open.
#pragma once

#include "engine/core/component.h"

// Sits on the popup's root, beside its UIPopAnimate.
class UIAlertOpen : public Component {
 public:
  // The native advert takes the banner's place while this popup is open.
  bool IsShowNativeAd = true;

  // How many such popups are open.
  static int mNavativeAdDialogNums();

  // Each does nothing when the popup is in that state already.
  void Open();
  // `call` runs at the end of the pop-out.
  void Close(Action call = nullptr);

  // False from the start of the pop-out.
  bool IsOpen() const { return _isOpen; }

 private:
  void OnQuit() override;
  void OnDestroy() override;

  bool _isOpen = false;
};
