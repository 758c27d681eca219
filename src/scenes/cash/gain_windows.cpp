// What a video has paid, and the invitations to withdraw it.
#include "cash/apps/ui_apk_load.h"
#include "cash/gain/ui_rb_gain_red_bag.h"
#include "cash/gain/withdraw_invitations.h"
#include "engine/draw/effects.h"
#include "engine/motion/animator.h"
#include "scenes/cash/festive.h"
#include "scenes/cash/popup_lists.h"
#include "scenes/theme/rolling.h"

using namespace theme;

namespace {

// Lays out the window that shows a gain and the two invitations to withdraw. GainWindows wraps the
// builders as templates; a builder, when run, places the nodes and stores in the window's fields
// those that the window needs later. The gain window holds one block for each kind of cash, made
// by AddBlock. Both invitations go through BuildInvitation, which also sets up an opening
// animation whose cue calls the window's Effect.
struct GainBlock {
  Node<Image> block;
  Node<Text> amount;
};

GainBlock AddBlock(const Box& card, std::string name, std::string_view emblem, std::string label) {
  const auto block = card.Picture("ui/inset", {470, 156}).Named(std::move(name));
  block.Picture(emblem, {104, 104}).Left(76)->keepAspect = true;
  block.Label(std::move(label), kBody.Sized(28)).Top(30, 60);
  return {block, block.Label("", kMoney.Sized(76), {320, 100}).At(60, -18)};
}

void BuildGain(UIRBGainRedBag& window, Dialog& dialog) {
  const Box packet = OpenedPacket(dialog, "恭喜获得");
  const Box card = packet.Column(14).Top(312);

  const GainBlock cash = AddBlock(card, "trsGain", kTrueCash, "提现券（1万券=1元）");
  window.trsGain = cash.block;
  window.txtGain = cash.amount;
  Rolling(cash.amount, "+{{0}}", kWholeNumber);
  const auto tag = cash.block.Picture("ui/tag", {128, 50}).TopLeft(40, 12).Turned(12);
  tag.Label("可提现", kOnRed.Sized(28));
  window.goWithdrawTag = tag;

  const GainBlock redPacket = AddBlock(card, "trsFGain", kFalseCash, "现金红包");
  window.trsFGain = redPacket.block;
  window.txtFGain = redPacket.amount;
  Rolling(redPacket.amount, "+{{0}}<size=44>元</size>", kTwoDecimals);

  window.txtVideoTip = PacketNotice(packet, "videoTip");
  // PacketNotice hands back the text, so the object around it is reached through the parent.
  // Another layer between the two would make this field point at the wrong object.
  window.videoTip = window.txtVideoTip->object().Parent();

  // The buttons and the close button hang in one stretched group, so the window can show, hide or
  // move them together through trsGoBottom.
  const Box bottom = packet.Group("trsGoBottom").Stretched();
  const Box buttons = bottom.Column(10).Top(774);
  const auto more = buttons.VideoButton("btnAd", "再领一个");
  Breathe(more);
  Gleam(more);
  window.RBBtn = more;
  buttons.TextButton("btnGain", "开心收下", kGoldButton, {340, 108});
  PacketCloseButton(bottom, "BtnGain").Calls(window, &UIRBGainRedBag::BtnGain);
  window.trsGoBottom = bottom;

  window.m_UIApkLoad = DownloadStrip(dialog).Bottom(-128).Hidden();
  const auto burst = Confetti(dialog).At(0, 240);
  CoinBurst(burst, kTrueCash, 420);
  window.goPsRedBagBomb = CashBurst(burst);
  window.spRB = Sprite::Load(kTrueCash);
  window.spFRB = Sprite::Load(kFalseCash);
}

// It is shown and hidden at once, so its own animation brings it in.
template <class Window>
void BuildInvitation(Window& window, Dialog& dialog, std::string title, std::string_view picture,
                     std::string headline, std::string note) {
  // Shared by the last scale key and the cue, so Effect is called just as the dialog, growing from
  // 0.4, reaches full size. A change to one time alone would part the burst from the landing.
  constexpr float kLandingTime = 0.35f;

  dialog.FestiveTitle(std::move(title));
  window.uIShiny = dialog.Prize(picture, {504, 360}).template Add<Shine>();
  dialog.Label(std::move(headline), kPacketTitle.Sized(64));
  dialog.Label(std::move(note), kOnRed.Sized(36));
  // The real button hangs in btnRoot, outside the dialog's flow. This empty group keeps its space
  // free beneath the note.
  dialog.Group("room", kMainButtonSize);

  const Box buttons = dialog.Group("btnRoot").Stretched();
  Breathe(buttons.TextButton("BtnSure", "立即提现", kGoldButton)
              .Bottom(124)
              .Calls(window, &Window::BtnSure));
  buttons.IconButton("BtnClose", "ui/close", "", {104, 104})
      .TopRight(24, 24)
      .Calls(window, &Window::BtnClose);
  window.btnRoot = buttons;

  const auto fireworks = Confetti(dialog).At(0, 160);
  StarBurst(fireworks, 220).At(-300, 260);
  StarBurst(fireworks, 260).At(290, 160);
  window.psEffect = fireworks;

  window.animator = dialog.Window().Add<Animator>();
  AnimationState& opening = window.animator->states.emplace_back();
  // Two window classes share this builder, so the state's name comes from the class. Renaming a
  // class renames its state too.
  opening.name = TypeName(typeid(Window));
  opening.tracks.push_back(
      {dialog, AnimationTrack::Property::kScale, {{0, 0.4f}, {kLandingTime, 1, Ease::OutBack}}});
  opening.cues.emplace_back(kLandingTime).event.Bind(window, &Window::Effect);
}

void BuildFirstWithdrawal(UIRBFirstWithdrawTip& window, Dialog& dialog) {
  BuildInvitation(window, dialog, "可以提现啦", "ui/cash_pile", "第一笔现金已攒够",
                  "现在就把它提现到微信吧");
}

void BuildYesterday(UIRBEarningsYesterday& window, Dialog& dialog) {
  BuildInvitation(window, dialog, "昨日收益", "ui/red_packet_pile", "昨天的收益到啦",
                  "快去看看能提现多少吧");
}

}  // namespace

// No window class is named here: the type of a builder's first parameter decides which window its
// template makes.
std::vector<WindowTemplate> GainWindows() {
  return {CashPopup(BuildGain), Popup(BuildFirstWithdrawal), Popup(BuildYesterday)};
}
