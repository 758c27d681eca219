#include "ui/windows/ui_notice.h"

#include "engine/draw/text.h"
#include "ui/windows/ui_pop_animate.h"

void UINotice::Init(std::string str, Action okAction) {
  pop->PopStart();
  action = std::move(okAction);
  NoticeTex->text = std::move(str);
}

// Closes first, so that an action which shows the next notice leaves it open.
void UINotice::ClickOkBtn() {
  Close();
  if (const Action ok = action) ok();
}

void UINotice::Close() { pop->PopEnd(); }
