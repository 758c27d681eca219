// The popups of the withdraw page.
#include "cash/page/ui_ads_tips.h"
#include "cash/page/ui_get_rp.h"
#include "cash/page/ui_redpackge.h"
#include "cash/page/ui_tx_succes.h"
#include "engine/draw/canvas.h"
#include "scenes/cash/festive.h"
#include "scenes/theme/effects.h"
#include "scenes/windows.h"
#include "scenes/withdraw/withdraw_page.h"
#include "ui/index/ui_switch_child.h"

using namespace theme;

namespace {

// The notice is left empty here and handed to the window through NoticeText; the row with the copy
// button starts hidden and is handed over as qqGrid.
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
  // At this width the ribbon reaches its cap of 640.
  dialog.Title("提现提示", 900);
  dialog.Prize("icon/withdraw", {240, 240});
  window.tex = dialog.Paragraph("", 800, kBody.Sized(36));

  constexpr Vec2 kButtonSize{520, 136};
  // Both buttons have the size of the switch and share its place, so one is to show at a time: the
  // video button starts visible and the other hidden.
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

// The opened packet stands in for a titled panel, so no title look is chosen here.
void BuildReward(UIGetRp& window, Dialog& dialog) {
  const Box packet = OpenedPacket(dialog, "恭喜获得");
  const Box rewards = packet.Row(0).Top(310);
  window.cashText = Reward(rewards, "cashGrid", kTrueCash, {140, 120}, "提现券");
  window.rpText = Reward(rewards, "rpGrid", kFalseCash, {100, 124}, "红包券");
  // Showing or hiding a block takes its picture, caption and amount together. The parent lookup
  // holds as long as Reward puts the amount directly into the block.
  window.cashGrid = window.cashText->object().Parent();
  window.rpGrid = window.rpText->object().Parent();

  Breathe(packet.VideoButton("ClickDoubleGetBtn", "再领一份")
              .Calls(window, &UIGetRp::ClickDoubleGetBtn)
              .Top(714));
  // The click is bound while this is still a button; the window then receives the same object as a
  // canvas group.
  window.getBtn = As<CanvasGroup>(packet.LinkButton("ClickGetBtn", "直接领取", kOnRed)
                                      .Calls(window, &UIGetRp::ClickGetBtn)
                                      .Top(836));

  window.noticeText = PacketNotice(packet, "noticeBg");
  window.noticeBg = window.noticeText->object().Parent();
}

// Of what SealedPacket returns, just the packet box is needed; the seal and the close button are
// both placed on it.
void BuildPacket(UIRedpackge& window, Dialog& dialog) {
  const Box packet = SealedPacket(dialog, "恭喜发财").packet;
  Seal(packet, "ClickOpenRedPackge").Calls(window, &UIRedpackge::ClickOpenRedPackge);
  window.closeBtn =
      PacketCloseButton(packet, "ClickCloseBtn").Calls(window, &UIRedpackge::ClickCloseBtn);
}

}  // namespace

// Popup takes the window type from the builder's first parameter, so a new popup needs a builder
// of the form (T&, Dialog&) and an entry here.
std::vector<WindowTemplate> PageWindows() {
  return {WithdrawPage(), Popup(BuildSuccess), Popup(BuildBalanceTip), Popup(BuildReward),
          Popup(BuildPacket)};
}
