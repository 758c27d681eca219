// The popups that give something: a new fish, the offers for a video, and coins for nothing.
#include "engine/draw/effects.h"
#include "game/popups/coin_gifts.h"
#include "game/popups/ui_unlock.h"
#include "game/popups/video_offers.h"
#include "scenes/game/popup_windows.h"
#include "scenes/theme/dialog.h"
#include "scenes/theme/effects.h"

using namespace theme;

namespace {

// The effect is added with its default settings and no reference to it is kept, so the window has
// to reach it through the picture.
Node<Image> MergingFish(const Box& stage) {
  const auto fish = stage.Picture("");
  fish.Add<ColorEffect>();
  return fish;
}

void BuildUnlock(UIUnlock& window, Dialog& dialog) {
  dialog.Bare({1000, 1300});
  // Darker than fully see-through dimming needs to be: at 0.94 hardly anything of the screen
  // behind is left to distract from the fish.
  dialog.Pop().darkImage->color.a = 0.94f;

  const Box stage = dialog.Group("stage").At(0, 130);
  Rays(stage, 1000).At(0, 70).Tinted(kGold);
  stage.Picture("ui/glow", Vec2(760)).At(0, 70);
  // Both fish start on the same spot in the middle of the stage and without a sprite; the window
  // has to set their pictures and move them.
  window.icon1 = MergingFish(stage);
  window.icon2 = MergingFish(stage);
  // The group carries the enlargement, which leaves the scale of the picture inside at 1. The fish
  // is added after the merging pair and so lies over it.
  const Box spotlight = stage.Group("spotlight").At(0, 70).Scaled(1.45f);
  const auto newcomer = spotlight.Picture("");
  Breathe(newcomer);
  window.icon = newcomer;
  Twinkle(stage, {760, 560}).At(0, 70);
  const auto burst = StarBurst(stage, 420).At(0, 70);
  // Confetti is attached to the burst, so the one field `system` stands for both.
  Confetti(burst);
  window.system = burst;

  dialog.Group("title").Top(70).Ribbon("恭喜解锁", 680, true);
  window.nameTex = dialog.Label("", kOnWater.Sized(72), {900, 110}).At(0, -130);

  const auto packet = dialog.VideoButton("ClickRPGetBtn", "领取红包", {600, 144})
                          .At(0, -310)
                          .Calls(window, &UIUnlock::ClickRPGetBtn);
  packet.Picture("ui/red_packet").TopRight(26, 14).Turned(-16);
  // The field holds the button's own caption, which is empty until the window writes the amount
  // into it. A fixed text given here would be overwritten.
  window.coinNumTex = dialog.TextButton("ClickGetBtn", "", kGreenButton, {600, 136})
                          .At(0, -480)
                          .Calls(window, &UIUnlock::ClickGetBtn)
                          .Caption();
}

void BuildAddCoin(UIAddCoin& window, Dialog& dialog) {
  // No part is given a place, so the dialog stacks them in the order of these calls. The same
  // holds for the popups below.
  dialog.Title("金币不足");
  dialog.Prize("ui/coin_pile");
  window.coinNumTex = dialog.Amount();
  dialog.Label("观看一段视频，金币马上到手");
  dialog.VideoButton("ClickGetBtn", "免费领取").Calls(window, &UIAddCoin::ClickGetBtn);
  dialog.CloseButton("ClickCloseBtn").Calls(window, &UIAddCoin::ClickCloseBtn);
}

void BuildCoinFish(UICoinFish& window, Dialog& dialog) {
  dialog.Title("金币鱼");
  Twinkle(dialog.Prize("fish/coin_fish", {460, 345}), {460, 300});
  // The text is a first value; the window keeps the label and can replace it.
  window.numTex = dialog.Amount("海量金币");
  dialog.Label("放它进鱼池，一路游一路撒金币");
  dialog.VideoButton("ClickGetBtn", "免费领取").Calls(window, &UICoinFish::ClickGetBtn);
  dialog.CloseButton("ClickCloseBtn").Calls(window, &UICoinFish::ClickCloseBtn);
}

void BuildAutoMix(UIAuoMix& window, Dialog& dialog) {
  dialog.Title("自动合成");
  dialog.Prize("icon/auto", Vec2(280));
  // Nobody keeps this label, so it always shows what is written here. When the time that a video
  // grants changes, this text must change too.
  dialog.Amount("+5分钟");
  dialog.Label("相同的鱼自动合成，时间可以累加");
  dialog.VideoButton("ClickAutoMixBtn", "免费开启").Calls(window, &UIAuoMix::ClickAutoMixBtn);
  window.remainCountsTex = dialog.Label("", kNote.Sized(34));
  dialog.CloseButton("ClickCloseBtn").Calls(window, &UIAuoMix::ClickCloseBtn);
}

void BuildOffline(UIOffline& window, Dialog& dialog) {
  dialog.Title("离线收益");
  dialog.Prize("ui/coin_pile").Picture("ui/clock", Vec2(150)).At(210, -80).Turned(-10);
  // The window fills {0} with the time away, so the placeholder has to survive any rewording.
  window.timerTex = dialog.Label("你离开了{0}\n鱼儿们为你赚到了", kBody, {720, 112});
  window.numTex = dialog.Amount();
  // 280 + 24 + 400 makes a row of 704. There is no close button: the window is left by taking the
  // coins once or doubled.
  const Box choices = dialog.Row(24);
  choices.TextButton("ClickGetBtn", "领取", kBlueButton, {280, 136})
      .Calls(window, &UIOffline::ClickGetBtn);
  choices.TextButton("ClickDoubleGetBtn", "双倍领取", kGreenButton, {400, 136})
      .Calls(window, &UIOffline::ClickDoubleGetBtn);
}

void BuildCoinGift(UILessCoins& window, Dialog& dialog) {
  dialog.Title("金币礼包");
  dialog.Prize("ui/gift");
  window.coinNumTex = dialog.Amount();
  // A plain button, unlike the video buttons of the offers above: this gift asks for nothing in
  // return.
  dialog.TextButton("ClickGetBtn", "领取").Calls(window, &UILessCoins::ClickGetBtn);
  dialog.CloseButton("Close").Calls(window, &UILessCoins::Close);
}

}  // namespace

std::vector<WindowTemplate> RewardWindows() {
  // The builders are passed as functions, so Popup can supply each with its window and dialog.
  return {Popup(BuildUnlock),  Popup(BuildAddCoin), Popup(BuildCoinFish),
          Popup(BuildAutoMix), Popup(BuildOffline), Popup(BuildCoinGift)};
}
