// The fish map, the dragon activity and the level awards.
#include <fmt/core.h>

#include "engine/draw/effects.h"
#include "engine/widgets/scroll_view.h"
#include "framework/tables/config_manager.h"
#include "game/board/fish_item.h"
#include "game/collections/collections.h"
#include "game/game_manager.h"
#include "game/popups/popup_rules.h"
#include "scenes/game/popup_windows.h"
#include "scenes/theme/dialog.h"
#include "scenes/theme/effects.h"
#include "ui/animation/ui_group_animate.h"
#include "ui/index/ui_frame_index.h"

using namespace theme;

namespace {

// Hands back the picture it was given, so that the call can wrap the expression that makes it. No
// reference to the effect is kept here; code that needs it has to find it on the picture.
Node<Image> Greyable(Node<Image> picture) {
  picture.Add<ColorEffect>().mode = ColorEffect::Mode::kGray;
  return picture;
}

// The words in the middle of a bar.
Node<Text> Figure(const Node<Image>& fill) {
  // Bar returns its fill, so the label goes to the fill's parent. There it stays in the middle of
  // the whole bar, however far the bar is filled.
  return Box(*fill.object().Parent()).Label("", kOnWood.Sized(34)).At(0, 1);
}

// The card borrows the component of a board cell but sets just its icon and level text. Methods of
// `fishItem` that need the mask, the buttons or the effects have nothing to work on here.
void BuildMapEntry(const Box& grid, int fishId) {
  const Box card = grid.Picture("ui/card");
  auto& entry = card.Add<fishItem>();
  entry.icon = Greyable(card.Picture("").At(0, 6).Scaled(0.8f));
  entry.levelNumTex = card.Label("", kBody.Sized(32), {180, 48}).Bottom(42);
  // Ids count from 0 and levels from 1, so id 0 reads "LV.1". An id that is no fish level gets the
  // dragon's caption instead.
  card.Label(IsFishLevel(fishId) ? fmt::format("LV.{}", fishId + 1) : "神龙", kNote.Sized(28))
      .Top(28);
}

void BuildFishMap(UIFishMap& window, Dialog& dialog) {
  dialog.Title("鱼类图鉴", 960);
  const auto progress = dialog.Bar({860, 56});
  window.slider = progress;
  window.sliderTex = Figure(progress);

  window.mapTran = dialog.Picture("ui/inset", {860, 766});
  const auto list = Box(*window.mapTran).List({860, 766}).Stretched({0, 12, 0, 12});
  // Four cards of 200 with three gaps of 10 take 830 of the list's 860.
  const Box grid = Box(*list->content).Grid(4, {200, 226}, {10, 10});
  // The entry is not told its id, so the cards have to be added in the order of the ids: card n of
  // the grid stands for fish n.
  for (int fishId = 0; fishId < rules::kMapEntries; ++fishId) BuildMapEntry(grid, fishId);
  window.contentGrid = grid;

  const Box prize = dialog.Picture("ui/card_selected", {860, 152});
  prize.Picture("ui/red_packet_pile", {168, 120}).Left(110, 4);
  prize.Label("集齐全部图鉴\n领取现金红包", kBody, {320, 112}).Left(370, 2);
  prize.TextButton("ClickTXBtn", "提现", kRedButton, {240, 108})
      .Right(150)
      .Calls(window, &UIFishMap::ClickTXBtn);
  // The whole strip is handed over, so hiding it takes the withdraw button along.
  window.fakeBg = prize;
  dialog.CloseButton("Close").Calls(window, &UIFishMap::Close);
}

void BuildDragonCard(const Box& grid, int dragon) {
  // Three cards above two. At 270 by 250, the outer ones reach 284 + 135 = 419 sideways and 132 +
  // 125 = 257 upwards, which just fits the 840 by 514 group, and 14 stay free between neighbours.
  // Another dragon would need a place in this table and a larger group.
  constexpr Vec2 kPlaces[kDragonCount] = {
      {-284, 132}, {0, 132}, {284, 132}, {-142, -132}, {142, -132}};
  const Box card = grid.Picture("ui/inset", {270, 250}).At(kPlaces[dragon].x, kPlaces[dragon].y);
  auto& frame = card.Add<UIFrameIndex>();
  frame.sprites = {Sprite::Load("ui/inset"), Sprite::Load("ui/card_selected")};
  frame.lockedSize = true;
  Greyable(card.Picture("", {240, 180}).At(0, 22))->sprite =
      GameManager::Instance().GetDragonSprite(dragon);
  card.Label("", kCoins.Sized(38), {90, 52}).Bottom(42, 82);
  // Names are looked up by fish id, hence the shift by kFirstDragonId; GetDragonSprite takes the
  // dragon's number from 0.
  card.Label(ConfigManager::Instance().GetFishDataForIndex(kFirstDragonId + dragon).name,
             kBody.Sized(34))
      .Bottom(42);
}

void BuildDragonActivity(UIDragonActivity& window, Dialog& dialog) {
  dialog.FestiveTitle("神龙赐福", 960);
  dialog.object().anchoredPosition.y = -20;  // No advert shows below this one.
  dialog.Label("集齐五条神龙，赢万元红包", kOnRed.Sized(52));
  window.activityTimerTex = dialog.Label("", kOnRed.Sized(32));
  const Box grid = dialog.Group("dragonGrid", {840, 514});
  for (int dragon = 0; dragon < kDragonCount; ++dragon) BuildDragonCard(grid, dragon);
  window.dragonGrid = grid;
  auto& entry = grid.Add<UIGroupAnimate>();
  entry.animateType = UIGroupAnimate::AnimateType::Scale;
  entry.easePopIn = Ease::OutBack;
  entry.speedPopIn = 0.3f;
  entry.offsetDelayTime = 0.07f;

  const auto progress = dialog.Bar({820, 56}, "ui/bar_gold");
  window.slider = progress;
  window.progressTex = Figure(progress);
  dialog.TextButton("ClickCompleteBtn", "召唤神龙", kGoldButton)
      .Calls(window, &UIDragonActivity::ClickCompleteBtn);

  const auto rules = dialog.Picture("ui/card", {840, 400}).List({800, 356}).At(0, 4);
  window.ruleTxt = Box(*rules->content).Paragraph("", 740, kBody.Sized(30)).Aligned(Align::kLeft);
  dialog.CloseButton("Close").Calls(window, &UIDragonActivity::Close);
}

void BuildLevelAward(UILevelUpAward& window, Dialog& dialog) {
  // Bar and stops share this width. If they differed, the fill would no longer meet the stars.
  constexpr float kBarWidth = 740;
  dialog.Title("等级奖励", 960);
  dialog.Prize("icon/level_award", Vec2(240));
  dialog.Label("合成到指定等级，就能领取现金红包");

  const Box track = dialog.Group("track", {kBarWidth, 340});
  const Box bar = track.Group("stops", {kBarWidth, 48}).At(-40, -70);
  window.sliderImage = bar.Bar({kBarWidth, 48}, "ui/bar_gold");
  const GameManager& game = GameManager::Instance();
  for (size_t i = 0; i < std::size(rules::kAwardStops); ++i) {
    // A stop lies where the fill ends when it reaches that share: for 0.5 that is 740 * 0.5 - 8 =
    // 362 from the left.
    const Box stop = bar.Group("stop").Left(kBarWidth * rules::kAwardStops[i].fill - 8);
    // `at` throws when a list is shorter than kAwardStops, so both award lists must be loaded,
    // with an entry for each stop, before this window is built.
    stop.Label(fmt::format("{}元", game.awardNumList.at(i)), kMoney.Sized(44)).At(0, 200);
    stop.Picture("ui/red_packet").At(0, 108).Scaled(1.1f);
    stop.Picture("ui/star", Vec2(68)).At(0, 2);
    stop.Label(fmt::format("LV.{}", game.awardLevelList.at(i)), kBody.Sized(34)).At(0, -64);
  }
  // Both buttons merely close the window; neither claims an award.
  dialog.TextButton("goOnBtn", "继续合成").Calls(window, &UILevelUpAward::Close);
  dialog.CloseButton("Close").Calls(window, &UILevelUpAward::Close);
}

}  // namespace

std::vector<WindowTemplate> CollectionWindows() {
  return {Popup(BuildFishMap), Popup(BuildDragonActivity), Popup(BuildLevelAward)};
}
