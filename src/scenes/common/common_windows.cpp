// The windows that the whole game leans on: toasts, notices and the wait for a video.
#include "scenes/theme/dialog.h"
#include "scenes/theme/notices.h"
#include "scenes/windows.h"
#include "sdk/health/ui_tap_tap_health_tip.h"
#include "sdk/video/ui_ads_load.h"
#include "ui/windows/ui_notice.h"
#include "ui/windows/ui_tips.h"

using namespace theme;

namespace {

// Builds the toast layer, the general notice, the health notice and the wait for a video. The
// texts are left empty for the windows to fill, and the buttons are bound here to the windows' own
// methods.
void BuildTips(UITips& window, Box screen) {
  window.tex = screen.Label("").At(0, 160);
  // Toast returns its text, while the window needs the whole plate, which is the text's parent.
  window.item = Toast(screen).object().Parent();
}

void BuildNotice(UINotice& window, Dialog& dialog) {
  dialog.Title("提示");
  dialog.Picture("ui/warning");
  window.NoticeTex = dialog.Paragraph("", 700);
  dialog.TextButton("ClickOkBtn", "确定").Calls(window, &UINotice::ClickOkBtn);
  dialog.CloseButton("Close").Calls(window, &UINotice::Close);
}

void BuildHealthTip(UITapTapHealthTip& window, Dialog& dialog) {
  dialog.Title("健康游戏提示", 920);
  dialog.Picture("ui/clock");
  window.txtDesc = dialog.Paragraph("", 800, kBody.Sized(34)).Aligned(Align::kLeft);
  // Caption comes last because it yields the button's text instead of the button, and that text is
  // what the window keeps.
  window.txtBtn =
      dialog.TextButton("BtnSure", "确定").Calls(window, &UITapTapHealthTip::BtnSure).Caption();
}

void BuildVideoWait(UIADSLoad&, Dialog& dialog) { WaitSign(dialog, "视频加载中…"); }

}  // namespace

std::vector<WindowTemplate> CommonWindows() {
  return {Screen(BuildTips), Popup(BuildNotice), Popup(BuildHealthTip), Popup(BuildVideoWait)};
}
