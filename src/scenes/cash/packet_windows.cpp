// The red packets: the welcome, the reward for merging, and the sealed ones that a video opens.
#include "cash/offers/red_bag_offers.h"
#include "cash/packets/ui_frb_intelligent_forecast.h"
#include "cash/packets/ui_frb_suprice_gain.h"
#include "cash/packets/ui_game_redpackge.h"
#include "engine/motion/animator.h"
#include "scenes/cash/festive.h"
#include "scenes/cash/popup_lists.h"
#include "scenes/theme/rolling.h"

using namespace theme;

namespace {

// Builds the welcome packet, the packet for merging, the three sealed offers and the forecast of a
// packet to come. The opened packets place their parts by distance from the top and leave the
// amounts empty for the window to fill. The sealed offers share BuildSealed, which stores what
// their common base needs and returns the remaining nodes, from which a builder takes those that
// its own window has fields for.
constexpr TextStyle kPacketAmount = kMoney.Sized(124);
constexpr Vec2 kAmountSize{480, 160};

void BuildWelcome(UIFRBSupriceGain& window, Dialog& dialog) {
  // Used for both the last scale key and the cue, so ShowBtn runs once the amount has come to rest
  // and not while it is still moving.
  constexpr float kButtonTime = 0.9f;

  const Box packet = OpenedPacket(dialog, "新人红包");
  packet.Label("送你一份见面礼", kHeading).Top(190);
  const auto amount = packet.Label("", kPacketAmount, kAmountSize).Top(314);
  window.rnGain = Rolling(amount, "{{0}}<size=56>元</size>", kTwoDecimals);
  window.rbGainTip = Rolling(packet.Label("", kBody.Sized(34)).Top(440),
                             "今日好运值 <color=#E8382F>{{0}}</color>", kWholeNumber);
  packet.Label("合成小鱼，红包领不停", kOnRed).Top(660);
  const auto take = packet.TextButton("btnGain", "开心收下", kGoldButton).Top(790);
  Breathe(take);
  Gleam(take);
  window.goBtn = take;
  window.spRB = Sprite::Load(kFalseCash);
  // The confetti starts by itself when the window is enabled, so no node needs to be kept for it.
  Confetti(dialog).At(0, 240)->playsOnEnable = true;

  window.opening = dialog.Window().Add<Animator>();
  AnimationState& opening = window.opening->states.emplace_back();
  opening.name = "UIFRBSupriceGain";
  // The amount swells from 0.6 to 1.12 in 0.6 seconds, then settles at 1 by 0.9. Its last key must
  // stay at 1, or the amount would keep the wrong size after the opening.
  opening.tracks.push_back({amount,
                            AnimationTrack::Property::kScale,
                            {{0, 0.6f}, {0.6f, 1.12f, Ease::OutQuad}, {kButtonTime, 1}}});
  opening.cues.emplace_back(kButtonTime).event.Bind(window, &UIFRBSupriceGain::ShowBtn);
}

void BuildMergePacket(UIGameRedpackge& window, Dialog& dialog) {
  const Box packet = OpenedPacket(dialog, "红包来啦");
  window.noticeTexOBj = packet.Label("", kHeading, {480, 70}).Top(190);
  window.coinNumTex = packet.Label("", kPacketAmount.Sized(108), kAmountSize).Top(314);
  packet.Label("存入红包余额，攒够可提现", kBody.Sized(32)).Top(440);
  const auto video = packet.VideoButton("ClickDoubleGetCoinBtn", "看视频领取")
                         .Top(706)
                         .Calls(window, &UIGameRedpackge::ClickDoubleGetCoinBtn);
  Breathe(video);
  Gleam(video);
  packet.LinkButton("ClickGetLessCoinBtn", "直接收下", kOnRed)
      .Top(836)
      .Calls(window, &UIGameRedpackge::ClickGetLessCoinBtn);
  window.spFrb = Sprite::Load(kFalseCash);
  Confetti(dialog).At(0, 240)->playsOnEnable = true;
}

struct Offer {
  Node<Image> picture;
  Node<Button> seal, close;
};

// Works on the RedBagOffer base, so a window derived from it can use this. The seal's name is a
// parameter because UIRBPassLvRedBag has openBtn where the other two have btnOpen.
Offer BuildSealed(RedBagOffer& window, Dialog& dialog, std::string title, std::string sealName) {
  const auto [packet, heading, picture] = SealedPacket(dialog, std::move(title));
  const auto seal = Seal(packet, std::move(sealName));
  window.goPSClickCircleBtn = CashBurst(StarBurst(packet, 240).Top(650));
  // The order must follow the fields of Offer. Seal and close have the same type, so swapping them
  // would still compile and the two buttons would change roles.
  return {picture, seal, PacketCloseButton(packet, "btnClose")};
}

void BuildOffer(UIRBPassLvRedBag& window, Dialog& dialog) {
  const Offer offer = BuildSealed(window, dialog, "天降红包", "openBtn");
  window.imageTitle = offer.picture;
  window.openBtn = offer.seal;
  window.goBtnClose = offer.close;
  window.spPassLvTitle = Sprite::Load("ui/gift");
  window.spOpenRBTitle = Sprite::Load("ui/red_packet_pile");
}

void BuildGameOffer(UIRBGameRedBag& window, Dialog& dialog) {
  // The returned nodes are dropped on purpose: this window takes only what BuildSealed has put
  // into the base.
  BuildSealed(window, dialog, "幸运红包", "btnOpen");
}

void BuildPassOffer(UIFRBPassLvAd& window, Dialog& dialog) {
  window.goBtnClose = BuildSealed(window, dialog, "过关红包", "btnOpen").close;
}

void BuildForecast(UIFRBIntelligentForecast& window, Dialog& dialog) {
  dialog.FestiveTitle("红包即将到来");
  dialog.Prize("ui/red_packet_pile");
  window.txtDesc = dialog.Label("", kPacketTitle.Sized(64), {720, 96});
  const Box wait = dialog.Row();
  // The spinner is sized down to stand in one line with the words beside it.
  Spinner(wait).object().sizeDelta = {56, 56};
  wait.Label("看完视频即可领取", kOnRed.Sized(36));
}

}  // namespace

std::vector<WindowTemplate> PacketWindows() {
  return {CashPopup(BuildWelcome),   Popup(BuildMergePacket),   CashPopup(BuildOffer),
          CashPopup(BuildGameOffer), CashPopup(BuildPassOffer), CashPopup(BuildForecast)};
}
