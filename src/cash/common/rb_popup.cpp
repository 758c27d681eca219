#include "cash/common/rb_popup.h"

#include "cash/common/ui_alert_open.h"

bool RBPopup::IsOpen() const { return object().Need<UIAlertOpen>().IsOpen(); }

void RBPopup::PopIn() {
  object().SetActive(true);
  object().MoveToFront();
  object().Need<UIAlertOpen>().Open();
}

void RBPopup::PopOut(Action then) {
  object().Need<UIAlertOpen>().Close([this, then = std::move(then)] {
    object().SetActive(false);
    if (then) then();
  });
}
