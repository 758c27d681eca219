// The small popups of the stage economy.
#include "cash/packets/stage_popups.h"
#include "scenes/cash/festive.h"
#include "scenes/cash/popup_lists.h"

using namespace theme;

namespace {

// Builds five popups of the stage economy: encouragement, a gain, a lottery hint, the reward for a
// passed stage and the call to withdraw. Four of them stack their parts in the dialog, so the
// order of the calls is the order from top to bottom. The reward uses an opened packet, where
// positions count from its top instead.
void BuildContinuePlay(UIFRBContinuePlay& window, Dialog& dialog) {
  dialog.FestiveTitle("继续加油");
  dialog.Prize("ui/red_packet_pile");
  window.txtGainTag = dialog.Label("", kOnRed.Sized(56), {720, 84});
  window.imgPg = dialog.Bar({660, 52}, "ui/bar_gold");
  // Just the number is returned, so the window fills in an amount and the words around it stay
  // fixed.
  window.txtTargetTip = NumberBetween(dialog, "攒满", "即可提现", kOnRed, kPacketTitle.Sized(56));
  Breathe(dialog.TextButton("btnOpen", "继续赚钱", kGoldButton));
}

// No button is placed here, so closing this notice has to come from the window or from the
// CashPopup wrapper.
void BuildGainNotice(UIFRBGainRB& window, Dialog& dialog) {
  dialog.FestiveTitle("红包到账");
  dialog.Prize("ui/red_packet_pile");
  window.txtValue = dialog.Label("", kPacketTitle.Sized(60), {740, 96});
  window.spRB = Sprite::Load(kFalseCash);
}

void BuildLuckTip(UIFRBLuckTip& window, Dialog& dialog) {
  dialog.Title("好运降临");
  dialog.Prize("icon/lottery", {260, 260});
  window.txtDiffDesc = dialog.Label("", kBody.Sized(42), {740, 64});
  window.txtTime = NumberBetween(dialog, "", "关即可抽奖", kHeading, kMoney);
  dialog.TextButton("btnNext", "继续闯关");
}

void BuildPassReward(UIFRBPassLv& window, Dialog& dialog) {
  const Box packet = OpenedPacket(dialog, "过关奖励");
  packet.Label("恭喜过关", kHeading).Top(190);
  window.txtGain = packet.Label("", kMoney.Sized(108), {480, 160}).Top(320);
  Breathe(packet.VideoButton("btnAd", "看视频领取").Top(706));
  // Kept apart from the video button, which the window gets no field for here, so it can be shown
  // or hidden on its own.
  window.goClose = packet.TextButton("btnClose", "直接收下", kGoldButton, {340, 100}).Top(840);
  window.spFrb = Sprite::Load(kFalseCash);
}

void BuildWithdrawTip(UIFRBWithdrawTip& window, Dialog& dialog) {
  dialog.FestiveTitle("可以提现啦");
  dialog.Prize("icon/withdraw", {260, 260});
  window.txtCoin = AmountCard(dialog, "当前红包余额");
  Breathe(dialog.TextButton("btnWithdraw", "立即提现", kGoldButton));
  dialog.CloseButton("btnClose");
}

}  // namespace

std::vector<WindowTemplate> StageWindows() {
  return {CashPopup(BuildContinuePlay), CashPopup(BuildGainNotice), CashPopup(BuildLuckTip),
          CashPopup(BuildPassReward), CashPopup(BuildWithdrawTip)};
}
