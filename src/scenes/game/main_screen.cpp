// The counters and buttons of the main screen, and the order in which its parts lie.
#include "scenes/game/main_screen.h"

#include "cash/offers/ui_rb_ibu_state.h"
#include "cash/popups/ui_user_lv_up.h"
#include "engine/draw/canvas.h"
#include "engine/draw/effects.h"
#include "game/main_screen/speed_up.h"
#include "game/main_screen/ui_game_main.h"
#include "scenes/cash/cash_widgets.h"
#include "scenes/theme/dialog.h"
#include "scenes/theme/effects.h"
#include "ui/animation/preset_tween.h"
#include "ui/fitting/screen_fit.h"
#include "ui/fly/ui_image_fly_to.h"
#include "ui/index/ui_switch_child.h"
#include "ui/pools/bhv_easy_pool.h"

using namespace theme;

namespace {

// From the top and from the sides of the screen.
constexpr float kCoinRow = 198;
constexpr float kSideMargin = 82;
// Row 0 lies at 268 and row 3 at 268 + 3 * 164 = 760.
constexpr float SideRow(int row) { return 268 + 164 * static_cast<float>(row); }
// From the top of the banner.
constexpr float kActionRow = 98;
// UIRoot ends at the top of the banner, so the banner's height is taken off the deck's. What
// stands in this row is centred 14 below the deck's upper edge.
constexpr float kRailRow = kDeckHeight - kBannerHeight - 14;

constexpr Vec2 kBuySize{430, 160};

// A button of the frame reports its own name.
Node<Button> Reporting(UIGameMain& window, Node<Button> button) {
  // The name given at creation, such as "shop" or "closeAutoMixBtn", is what ClickButtonDown
  // receives. Renaming a button here therefore changes what the window is told. The button is
  // returned so that the caller can go on to place it.
  return button.Calls(window, &UIGameMain::ClickButtonDown, button.object().name);
}

void BuildTopBar(UIGameMain& window, const Box& root) {
  const Box avatar = Avatar(root).TopLeft(kSideMargin, 80);
  const Box level = avatar.Picture("ui/pill", {124, 46}).Bottom(-4).Row(0).At(0, 1);
  level.Label("LV.", kOnWater.Sized(28));
  window.txtUserLv = level.Label("1", kOnWater.Sized(28));

  // Stretched over the root, the group leaves the offsets of both balances counting from the
  // root's corner, and lets the window switch the pair through one object.
  const Box balances = root.Group("balances").Stretched();
  TrueBalance(balances).TopLeft(345, 68);
  FalseBalance(balances).TopLeft(720, 68);
  window.fakeRpOBJ = balances;
  Reporting(window, root.IconButton("set", "icon/settings", "", {108, 108}))
      .TopRight(kSideMargin, 68);

  const Box counter = root.Picture("ui/pill", {600, 76}).Named("coins").Top(kCoinRow);
  window.moneyRoot = counter.Picture("ui/coin", {88, 88}).Left(36);
  window.moneyNumTex =
      counter.Label("", kCoinsOnWater, {260, 76}).Left(224, 2).Aligned(Align::kLeft);
  window.addCoinsNumOneSecondTex = counter.Label("", {38, Color::Hex(0xB8FF8A), kNavy}, {220, 70})
                                       .Right(138, 2)
                                       .Aligned(Align::kRight);
  // Their gain tips rise over the counter.
  balances.object().MoveToFront();
}

void BuildSideButtons(UIGameMain& window, const Box& root) {
  const auto button = [&](const char* name, const char* icon, const char* caption) {
    return Reporting(window, root.IconButton(name, icon, caption));
  };

  const auto award =
      button("levelUpRpBtn", "icon/level_award", "等级奖励").TopLeft(kSideMargin, SideRow(0));
  window.levelUpBtn = award;
  window.levelUpAwardNumTex =
      award.Picture("ui/tag", {104, 46}).TopRight(6, 22).Label("", kOnRed.Sized(28), {100, 44});
  window.dragonAc = button("activityBtn", "icon/dragon", "集神龙").TopLeft(kSideMargin, SideRow(1));
  window.shareBtn = button("shareBtn", "icon/share", "分享").TopLeft(kSideMargin, SideRow(3));

  button("TxPage", "icon/withdraw", "提现").TopRight(kSideMargin, SideRow(0));
  button("map", "icon/map", "图鉴").TopRight(kSideMargin, SideRow(1));
  // These three fill the gaps that the buttons above leave: row 2 on the left, rows 2 and 3 on the
  // right. They are handed over as one list and, unlike the others, are not bound through
  // Reporting here.
  root.Add<UIRBIBUState>().goArr = {SavingsPotTip(root).TopLeft(kSideMargin, SideRow(2)),
                                    LotteryButton(root).TopRight(kSideMargin, SideRow(2)),
                                    RedBagButton(root).TopRight(kSideMargin, SideRow(3))};

  // The screen hides these two as it starts.
  const auto signIn = button("btnSign", "icon/sign_in", "签到").TopLeft(230, SideRow(1));
  window.checkInBtn = signIn;
  window.redDotSign = signIn.Picture("ui/red_dot").TopRight(14, 14).Hidden();
  window.MoreGameBtn =
      button("BtnMoreGame", "icon/more_games", "更多游戏").TopRight(230, SideRow(1));
  // Needs the button that was stored just above, so it has to come after it.
  WobbleMoreGames(window.MoreGameBtn->object());
}

void BuildMergeCounter(UIGameMain& window, const Box& root) {
  const Box counter = root.Group("mixCountBg", {560, 64}).Bottom(kRailRow);
  window.mixCountBg = counter;
  window.mixCountSlider = counter.Bar({560, 64}, "ui/bar_gold");
  window.mixCountTex = counter.Label("", kOnWood.Sized(32), {470, 56}).At(-12, 1);
  Breathe(counter.Picture("ui/red_packet").Right(4, 10).Turned(-12), 0.08f);
}

void BuildBuyButton(UIGameMain& window, const Box& root) {
  // Buying and the offer of free coins share one place and one size, so that switching from one to
  // the other moves nothing else. Both are built here in full, and the window fills in their
  // texts.
  const auto either = As<UISwitchChild>(root.Group("btnGrid").Bottom(kActionRow));
  window.btnGrid = either;

  const auto buy = Reporting(window, either.TextButton("buy", "", kGreenButton, kBuySize));
  buy.Add<UIButtonTween>();
  buy.Picture("ui/glow", {230, 170}).Left(108, 8);
  window.butFishBtnImage = buy.Group("fish", {184, 138}).Left(108, 9).Picture("");
  // The level is a label of its own beside the fixed words, so the window can write the bare
  // number and the row makes room for more digits. The price below works the same way with its
  // coin.
  const Box title = buy.Row(0).At(98, 40);
  title.Label("购买 LV.", kGreenButton.caption.Sized(36));
  window.buyFishBtnLevelTex = title.Label("", kGreenButton.caption.Sized(36));
  const Box price = buy.Row(8).At(98, -18);
  price.Picture("ui/coin", {52, 52});
  window.fishBtnTex = price.Label("", {48, kPaleGold, kGreenButton.caption.rim});

  const auto offer =
      Reporting(window, either.TextButton("addCoinBtn", "", kOrangeButton, kBuySize));
  const Box words = offer.Row(12).At(0, 38);
  words.Picture("ui/play", {52, 52});
  words.Label("免费领金币", kOrangeButton.caption.Sized(40));
  window.addCoinSlider = offer.Bar({350, 48});
  // Bar returns the fill. Moving that would shift it inside its frame, so the parent, which is the
  // bar as a whole, is moved instead.
  window.addCoinSlider->object().Parent()->anchoredPosition.y = -24;
  window.addCoinTex = offer.Label("", kOnWood.Sized(30), {300, 44}).At(0, -23);
}

void BuildActions(UIGameMain& window, const Box& root) {
  // The small buttons stand 302 and 452 from the middle on either side. The buy button reaches 430
  // / 2 = 215, so it stays clear of them.
  Reporting(window, root.IconButton("shop", "icon/shop", "商店")).Bottom(kActionRow + 6, -452);
  BuildBuyButton(window, root);

  window.autoMixBtn = Reporting(window, root.IconButton("autoBtn", "icon/auto", "自动合成"))
                          .Bottom(kActionRow + 6, -302);
  // The sign holds its timer and its close button, so they appear and vanish with it.
  const Box sign =
      root.Picture("ui/pill", {216, 68}).Named("autoMix").Bottom(kRailRow, -416).Hidden();
  window.autoMixSign = sign;
  window.autoMixTimerTex = sign.Label("", kOnWater.Sized(36), {136, 60}).Left(80, 1);
  // The cross is drawn at 68, while the size that takes the touch is set apart from it by
  // kSmallestTarget.
  Reporting(window, sign.BlankButton("closeAutoMixBtn", Vec2(kSmallestTarget)))
      .Right(32)
      .Picture("ui/close", {68, 68});

  // `speedUp` gets both button and text, as it has to swap between them: the text starts hidden in
  // the button's place.
  const auto speed = As<speedUp>(root.Group("speedItem").Bottom(kActionRow + 6, 302));
  speed->button = Reporting(window, speed.IconButton("speedUp", "icon/speed", "收益×2"));
  speed->text = speed.Label("", kCoinsOnWater.Sized(42), {150, 60}).At(0, 6).Hidden();
  window.speedItem = speed;

  // This is no button and reports nothing to ClickButtonDown; it is a picture made touchable, on
  // which a fish is dropped to be sold.
  const auto bin =
      root.Picture("icon/delete").Named("delete").Touchable().Bottom(kActionRow + 6, 452);
  bin.Label("拖入出售", kOnWater.Sized(30)).Bottom(2);
  window.deleteBtnEffect = bin.Add<ColorEffect>();
  window.deleteBtnEffect->color = kRed;
}

// It keeps between the side buttons, so that it never covers one.
void BuildBubble(UIGameMain& window, const Box& root) {
  const Box path = root.Group("qipaoPosGrid").Top(590);
  // The corners go round in order, right along the upper and left along the lower side. The
  // farthest is 270 from the middle, so half of the 170 wide bubble reaches 355.
  for (const Vec2 corner : {Vec2(-270, 30), Vec2(40, 190), Vec2(270, -20), Vec2(-20, -190)}) {
    path.Group("corner").At(corner.x, corner.y);
  }
  window.qipaoPosGrid = path;

  const auto bubble = As<CanvasGroup>(Reporting(window, root.BlankButton("qipao", {170, 170})));
  Breathe(bubble.Picture("world/bubble", {170, 170}), 0.06f);
  // Both settings are needed: transparent alone, the bubble would still catch taps meant for what
  // lies below it.
  bubble->alpha = 0;
  bubble->takesTouches = false;
  window.qipao = bubble;
}

// Its first child is what it throws, one after the other, in arcs.
Node<UIImageFlyTo> Thrower(const Box& place, Object& target, int count) {
  // The pool holds as many copies as one throw sends out.
  place.Add<BhvEasyPool>().initCacheSize = count;
  const auto thrower = As<UIImageFlyTo>(place);
  thrower->animateType = UIImageFlyTo::AnimateType::CurveTo;
  thrower->targetObject = target;
  thrower->emitCount = count;
  thrower->emitTime = 0.06f;
  thrower->duration = 0.7f;
  thrower->moveDelayTime = 0;
  thrower->radiusMin = -60;
  thrower->radiusMax = 160;
  return thrower;
}

void BuildFlights(UIGameMain& window, const Box& screen) {
  // Targets are dereferenced here, so BuildTopBar must have set `moneyRoot` and BuildSideButtons
  // `dragonAc` before this runs.
  window.coinFLY = Thrower(screen.Group("coinFLY").Bottom(kDeckHeight + 150), *window.moneyRoot, 5);
  window.coinFishFlyTo = Thrower(screen.Group("coinFishFlyTo"), *window.moneyRoot, 5);
  for (const auto& coins : {window.coinFLY, window.coinFishFlyTo}) {
    // Added as the first child of each thrower, the coin becomes what it throws.
    Box(coins->object()).Picture("ui/coin", {52, 52});
  }

  // A single dragon flies, and more slowly than the coins: 1.2 s instead of 0.7 s. Its picture has
  // no sprite yet; whoever starts the flight has to set one.
  const auto dragon = Thrower(screen.Group("dragonFly"), *window.dragonAc, 1);
  dragon->duration = 1.2f;
  dragon.Group("icon").Picture("", {280, 210}).Named("dragonIcon");
  window.dragonFly = dragon;
}

void Build(UIGameMain& window, Box screen) {
  // A canvas of its own keeps a dragged fish below the windows that open meanwhile.
  window.canvas = screen.Add<Canvas>();
  // Pond and board hang on the screen itself, not on UIRoot, so they are not cut off above the
  // banner. Coming first, they lie below the counters and buttons.
  BuildPond(window, screen);
  BuildBoard(window, screen);

  // The lower inset leaves the banner free, and the safe area inside it is fitted separately.
  // Whatever is built on `root` is therefore placed relative to that area and not to the screen's
  // edges.
  window.UIRoot = screen.Group("UIRoot").Stretched({0, 0, 0, kBannerHeight});
  const Box root = As<FitDropWater>(Box(*window.UIRoot).Group("safeArea").Stretched());
  BuildTopBar(window, root);
  BuildSideButtons(window, root);
  BuildMergeCounter(window, root);
  BuildActions(window, root);
  BuildBubble(window, root);

  // The flights are made after the root, so coins and dragon pass over the buttons on their way.
  // The level-up popup comes last and covers them too.
  BuildFlights(window, screen);
  window.trsUserLvUp = LevelUpPopup(screen);
}

}  // namespace

WindowTemplate MainScreen() { return Screen(Build); }
