// The popups of the withdraw page.
#include "cash/page/ui_ads_tips.h"
#include "cash/page/ui_get_rp.h"
#include "cash/page/ui_redpackge.h"
#include "cash/page/ui_tx_succes.h"
#include "engine/draw/canvas.h"
#include "scenes/theme/dialog.h"
#include "scenes/theme/effects.h"
#include "scenes/windows.h"
#include "scenes/withdraw/withdraw_page.h"
#include "ui/index/ui_switch_child.h"

using namespace theme;

namespace {

void BuildSuccess(UITXSucces& window, Dialog& dialog) {
  dialog.Title("提现成功");
  Twinkle(dialog.Prize("ui/success"), {560, 300});
  window.NoticeText = dialog.Label("", kHeading.Sized(52), {740, 80});
  dialog.Label("请留意微信零钱的到账通知", kNote.Sized(32));

  const auto contact = dialog.Row(24).Named("qqGrid").Hidden();
  window.qqGrid = contact;
  contact.Label("客服QQ群", kBody);
  contact.TextButton("ClickCopyBtn", "复制", kBlueButton, {190, 96})
      .Calls(window, &UITXSucces::ClickCopyBtn);

  dialog.TextButton("BtnShare", "分享给好友").Calls(window, &UITXSucces::BtnShare);
  dialog.CloseButton("Close").Calls(window, &UITXSucces::Close);
}

void BuildBalanceTip(UIAdsTips& window, Dialog& dialog) {
  dialog.Title("提现提示", 900);
  dialog.Prize("icon/withdraw", {240, 240});
  window.tex = dialog.Paragraph("", 800, kBody.Sized(36));

  constexpr Vec2 kButtonSize{520, 136};
  const auto buttons = As<UISwitchChild>(dialog.Group("swich", kButtonSize));
  window.swich = buttons;
  buttons.VideoButton("ClickAdsBtn", "赚提现券", kButtonSize)
      .Calls(window, &UIAdsTips::ClickAdsBtn);
  buttons.TextButton("ClickTXBtn", "直接领现金", kGreenButton, kButtonSize)
      .Calls(window, &UIAdsTips::ClickTXBtn)
      .Hidden();
  dialog.CloseButton("Close").Calls(window, &UIAdsTips::Close);
}

// Returns the amount, whose parent is the block.
Node<Text> Reward(const Box& row, std::string name, std::string_view sprite, Vec2 size,
                  std::string caption) {
  const Box block = row.Group(std::move(name), {250, 270});
  block.Picture(sprite, size).Top(70);
  block.Label(std::move(caption), kNote.Sized(32)).Top(168);
  return block.Label("", kMoney.Sized(56), {244, 76}).Top(224);
}

void BuildReward(UIGetRp& window, Dialog& dialog) {
  dialog.OpenPacket();
  dialog.Label("恭喜获得", kHeading).Top(164);
  const Box rewards = dialog.Row(0).Top(340);
  window.cashText = Reward(rewards, "cashGrid", "ui/cash", {140, 120}, "提现券");
  window.rpText = Reward(rewards, "rpGrid", "ui/red_packet", {100, 124}, "红包券");
  window.cashGrid = window.cashText->object().Parent();
  window.rpGrid = window.rpText->object().Parent();
  Twinkle(dialog.Group("stars").Top(300), {700, 460});

  Breathe(dialog.VideoButton("ClickDoubleGetBtn", "再领一份")
              .Calls(window, &UIGetRp::ClickDoubleGetBtn)
              .Top(700));
  window.getBtn = As<CanvasGroup>(dialog.LinkButton("ClickGetBtn", "直接领取", kOnRed)
                                      .Calls(window, &UIGetRp::ClickGetBtn)
                                      .Top(826));

  const auto notice = dialog.Picture("ui/toast", {860, 110}).Named("noticeBg").Bottom(-72);
  window.noticeBg = notice.object();
  window.noticeText = notice.Label("", {34, kCream}, {800, 96});
}

void BuildPacket(UIRedpackge& window, Dialog& dialog) {
  dialog.ClosedPacket();
  dialog.Label("恭喜发财", kOnRed.Sized(88)).Top(250);
  dialog.Label("送你一个现金红包", kOnRed.Sized(46)).Top(380);

  const auto seal = dialog.IconButton("ClickOpenRedPackge", "ui/seal")
                        .Calls(window, &UIRedpackge::ClickOpenRedPackge)
                        .Top(650);
  seal.Label("开", {110, kDarkRed}).At(0, 4);
  Breathe(seal);

  const Box hint = dialog.Row(12).Top(830);
  hint.Picture("ui/play", {52, 52});
  hint.Label("看完视频即可领取", kOnRed.Sized(34));

  const auto close = dialog.CloseButton("closeBtn").Calls(window, &UIRedpackge::ClickCloseBtn);
  close.Add<CanvasGroup>();
  window.closeBtn = close.object();
}

}  // namespace

std::vector<WindowTemplate> PageWindows() {
  return {WithdrawPage(), Popup(BuildSuccess), Popup(BuildBalanceTip), Popup(BuildReward),
          Popup(BuildPacket)};
}
