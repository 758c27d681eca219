/*
 * Builds one cell of the board as a tree of nodes and stores the parts that change in the
 * `fishItem` on the cell. The helpers make the buttons and two of the particle effects. BoardCell
 * places them, sets up dragging and dropping, and calls ShowEmpty last, once the fields are
 * filled. Parts made later lie over earlier ones, so the order of the calls also decides what
 * covers what.
 */
#include "scenes/game/board_cell.h"

#include "game/board/drag_and_drop.h"
#include "scenes/theme/effects.h"
#include "ui/behaviours/bhv_sine.h"
#include "ui/index/ui_switch_child.h"

using namespace theme;

namespace {

// Its face is smaller than what can be touched, so that it hides little of the fish.
Node<Button> CellButton(const Box& parent, std::string name, std::string caption,
                        ButtonStyle style) {
  const auto button = parent.BlankButton(std::move(name), {168, kSmallestTarget});
  // Scaled by 0.62, the face comes to 155 by about 67. The caption is its child and shrinks with
  // it, from 50 to 31.
  const Box face = button.Picture(style.sprite, {250, 108}).Scaled(0.62f).At(0, 4);
  face.Label(std::move(caption), style.caption.Sized(50), {220, 76}).At(0, 7);
  return button;
}

Node<ParticleSystem> Ripples(const Box& parent) {
  const auto rings = As<ParticleSystem>(parent.Group("ripples").At(0, fishItem::kIconRest.y));
  rings->sprite = Sprite::Load("fx/ring");
  rings->loops = true;
  rings->burst = 1;
  // A ring lives 0.5 s and the next starts after 0.45 s, so there is no gap between them.
  rings->duration = 0.45f;
  rings->lifetime = {0.5f};
  rings->speed = {0};
  rings->size = {70};
  rings->endScale = 3;
  rings->fadeOut = 0.8f;
  return rings;
}

Node<ParticleSystem> Fizz(const Box& parent) {
  const auto bubbles = StarBurst(parent, 130).Named("fizz");
  bubbles->sprite = Sprite::Load("fx/bubble");
  bubbles->colors.clear();
  bubbles->burst = 12;
  bubbles->gravity = -500;
  bubbles->endScale = 1;
  return bubbles;
}

}  // namespace

Node<fishItem> BoardCell(const Box& screen, std::string name, int index) {
  // Index 5 is column 1 of the lower row: x = 246 - 369 = -123, y = 500. Bottom takes the height
  // first, then x.
  const Vec2 centre = CellCentre(index);
  const auto cell = As<fishItem>(screen.Picture("world/cell", Vec2(kCellSize))
                                     .Named(std::move(name))
                                     .Touchable()
                                     .Bottom(centre.y, centre.x));
  cell->index = index;

  const auto light = cell.Picture("world/cell_light").Hidden();
  Breathe(light);
  cell->lightOBJ = light;
  cell->clickPartical = Ripples(cell);

  const auto icon = cell.Picture("").Named("icon").At(0, fishItem::kIconRest.y);
  auto& bobbing = icon.Add<BhvSine>();
  bobbing.movement = BhvSine::Movement::vertical;
  bobbing.period = 2.4f;
  bobbing.periodOffsetRandom = 2.4f;
  bobbing.set_magnitude(7);
  bobbing.SetEnabled(false);
  cell->icon = icon;

  cell->mask = cell.Picture("world/cell_cover");
  cell->partical = StarBurst(cell, 210).At(0, fishItem::kIconRest.y);
  cell->buyPartical = Fizz(cell);

  // Neither button gets a place of its own, so they share one spot and must be shown one at a
  // time.
  const auto buttons = As<UISwitchChild>(cell.Group("buttons").Bottom(30));
  cell->btnSwitch = buttons;
  cell->backBtn = CellButton(buttons, "backBtn", "收回", kBlueButton);
  cell->outBtn = CellButton(buttons, "outBtn", "放入鱼池", kGreenButton);
  const Box badge = cell.Picture("ui/level_badge").TopLeft(52, 8);
  cell->levelBadge = badge;
  cell->levelNumTex = badge.Label("", {30, kWhite}, {100, 42}).At(0, 1);

  auto& source = cell.Add<UIDragable>();
  source.dragTag = kFishDragTag;
  source.dragItem = icon;
  cell.Add<UIDropArea>();
  cell->ShowEmpty();
  return cell;
}
