// The main screen's board, and the pooled effects that play on it and in the pond.
#include "game/main_screen/ui_game_main.h"
#include "scenes/game/board_cell.h"
#include "scenes/game/main_screen.h"
#include "scenes/theme/effects.h"
#include "scenes/theme/notices.h"
#include "ui/index/ui_switch_child.h"
#include "ui/pools/bhv_easy_pool.h"
#include "ui/pools/bhv_particle.h"
#include "ui/pools/easy_pool_mgr.h"
#include "ui/windows/msg_tip.h"

using namespace theme;

namespace {

// Builds the board at the foot of the main screen and the pools of effects. BuildBoard adds its
// layers from back to front: deck, board, tiles, cells, chest, coin fish and finally the mask, so
// the order of its calls decides what covers what. BuildEffectPools gives every pool one template
// effect as a child.
constexpr Vec2 kBoardSize{1048, 556};
// The board is centred between the first and the last cell, 3 lower, so it follows when the cells
// are moved.
constexpr float kBoardCentre = (CellCentre(0).y + CellCentre(kCellCount - 1).y) / 2 - 3;

void BuildCells(UIGameMain& window, const Box& screen) {
  // The tiles lie under all the cells, so that none hides a neighbour's sliding fish or sparks.
  const Box tiles = screen.Group("tiles").Stretched();
  const Box grid = screen.Group("fishGrid").Stretched();
  for (int i = 0; i < kCellCount; ++i) {
    // Bottom takes the height first and the sideways offset second, hence y before x.
    tiles.Picture("world/cell").Bottom(CellCentre(i).y, CellCentre(i).x);
    // The tile is already drawn below, so the cell's own image is kept but made clear.
    As<Image>(BoardCell(grid, "cell" + std::to_string(i), i)).Tinted(kClear);
  }
  window.fishGrid = grid;
}

void BuildChest(UIGameMain& window, const Box& screen) {
  const auto chest = screen.BlankButton("ClickBoxBtn", Vec2(kCellSize))
                         .Calls(window, &UIGameMain::ClickBoxBtn)
                         .Hidden();
  const auto closed = chest.Picture("world/chest_closed");
  Breathe(closed);
  Twinkle(closed, {170, 150});
  // Second child, after the closed chest, and the switch relies on that order. The breathing and
  // the twinkle belong to the closed one and vanish with it.
  chest.Picture("world/chest_open");
  window.boxBtn = As<UISwitchChild>(chest);
}

void BuildCoinFish(UIGameMain& window, const Box& screen) {
  const auto button = screen.BlankButton("ClickCoinFishBtn", Vec2(kCellSize))
                          .Calls(window, &UIGameMain::ClickCoinFishBtn)
                          .Hidden();
  const Box face = button.Group("face");
  Rays(face, 290);
  Breathe(face.Picture("fish/coin_fish", {208, 156}).At(0, 18), 0.08f);
  face.Label("点我领金币", kOnRed.Sized(30)).At(0, -80);
  Twinkle(face, {170, 150});
  window.coinFishBtn = button;
}

Box Pool(const Box& root, const char* name, int size) {
  const auto pool = As<BhvEasyPool>(root.Group(name));
  pool->initCacheSize = size;
  return pool;
}

}  // namespace

void BuildBoard(UIGameMain& window, const Box& screen) {
  screen.Picture("world/deck").Bottom(kDeckHeight / 2);
  screen.Picture("world/board", kBoardSize).Bottom(kBoardCentre);
  BuildCells(window, screen);
  BuildChest(window, screen);
  BuildCoinFish(window, screen);
  // Clear yet touchable, and added last: while it is active it catches touches over the whole
  // board before they reach the cells, the chest or the fish.
  window.maskBg = screen.Picture("", kBoardSize)
                      .Named("maskBg")
                      .Tinted(kClear)
                      .Touchable()
                      .Bottom(kBoardCentre);
}

void BuildEffectPools(const Box& root) {
  root.Add<EasyPoolMgr>();
  StarBurst(Pool(root, E_EasyPollType::BoxOpen, 2), 240).Add<BhvParticle>();
  // One burst for each cell, so a burst on every cell at once needs no further copies.
  CoinBurst(Pool(root, E_EasyPollType::CoinBomb, kCellCount), "ui/coin", 170).Add<BhvParticle>();
  const auto words = Toast(Pool(root, E_EasyPollType::UIMsgTip, 1));
  // MsgTip sits on the toast's plate, the parent of the text, so that the plate and its words are
  // handled as one.
  words.object().Parent()->Add<MsgTip>().txtInfo = words;
}
