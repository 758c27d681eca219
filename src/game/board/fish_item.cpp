/*
 * Draws one board cell and sets whether its fish can be dragged and whether drops are taken. The
 * public Show methods just choose a face and a level; the private one then sets the drag source,
 * the drop area and the pictures together. SetBusy and the icon methods leave face and level
 * alone, so a cell can be locked or animated without losing what it shows.
 */
#include "game/board/fish_item.h"

#include <fmt/core.h>

#include "engine/core/object.h"
#include "engine/draw/image.h"
#include "engine/draw/text.h"
#include "engine/widgets/button.h"
#include "framework/tables/config_manager.h"
#include "game/board/drag_and_drop.h"
#include "ui/behaviours/bhv_sine.h"
#include "ui/index/ui_switch_child.h"

namespace {

constexpr float kSlideDistance = 100;
constexpr float kSlideSeconds = 0.25f;

// The children of the button switch.
constexpr int kTakeBackButton = 0, kSendButton = 1;

Tween SlideIn(Object& icon, float from) {
  icon.SetLocalPosition(fishItem::kIconRest + Vec3(from, 0, 0));
  return tween::LocalMoveX(icon, 0, kSlideSeconds).With(Ease::InQuad);
}

}  // namespace

void fishItem::ShowEmpty() { Show(Face::kEmpty, kEmptyCell); }

void fishItem::ShowGift() { Show(Face::kGift, kEmptyCell); }

void fishItem::ShowFish(int fishLevel) { Show(Face::kFish, fishLevel); }

void fishItem::ShowPondFish(int fishLevel) { Show(Face::kPond, fishLevel); }

void fishItem::Show(Face face, int newLevel) {
  // Showing the same face and level again neither ends a drag nor restarts the bobbing.
  const bool changes = face != face_ || newLevel != level;
  const bool hasFish = face == Face::kFish || face == Face::kPond;
  face_ = face;
  level = newLevel;

  auto& source = object().Need<UIDragable>();
  if (changes) {
    // What the player is holding is no longer there.
    source.CancelDrag();
    SetBobbing(face == Face::kPond);
  }
  source.SetEnabled(face == Face::kFish);
  const bool takesDrops = face == Face::kEmpty || face == Face::kFish;
  // A list without entries would accept every tag, so the gift and pond faces still get a list of
  // one.
  object().Need<UIDropArea>().dragTags = {takesDrops ? kFishDragTag : ""};

  icon->SetEnabled(hasFish);
  levelBadge->SetActive(hasFish);
  btnSwitch->object().SetActive(hasFish);
  mask->SetActive(face == Face::kPond);
  if (hasFish) {
    icon->sprite = ConfigManager::Instance().GetFishIconFromIndex(level);
    icon->SetNativeSize();
    // Levels count from 0 and labels from 1, so level 0 reads "LV.1".
    levelNumTex->text = fmt::format("LV.{}", level + 1);
    btnSwitch->set_index(face == Face::kPond ? kTakeBackButton : kSendButton);
  }
  BringLabelsForward();
}

// The wave leaves the icon wherever it stops, and would swing about that place the next time.
void fishItem::SetBobbing(bool bobs) {
  icon->object().SetLocalPosition(kIconRest);
  auto& wave = icon->object().Need<BhvSine>();
  wave.SetMovement(BhvSine::Movement::vertical);
  wave.SetEnabled(bobs);
}

void fishItem::SetBusy(bool busy) {
  isBusy_ = busy;
  auto& source = object().Need<UIDragable>();
  source.CancelDrag();
  source.isDraggable = !busy;
  outBtn->SetEnabled(!busy);
}

void fishItem::PutIconBack() {
  icon->object().SetParent(object());
  icon->object().SetLocalPosition(kIconRest);
  BringLabelsForward();
}

// The order matters: what moves last ends up in front, so the badge lies over the button and the
// button over the mask.
void fishItem::BringLabelsForward() {
  mask->MoveToFront();
  btnSwitch->object().MoveToFront();
  levelBadge->MoveToFront();
}

void fishItem::Bounce() {
  icon->object().SetScale(1.35f);
  ScaleIcon(1).With(Ease::OutBack);
}

Tween& fishItem::ScaleIcon(float scale) {
  // Two tweens on one scale would fight, so the running one is stopped before it is replaced.
  scaling_.Kill();
  scaling_ = tween::Scale(icon->object(), scale, 0.25f);
  return scaling_;
}

void fishItem::LetButtonsTakeTouches() {
  for (const Handle<Button>& button : {backBtn, outBtn}) {
    button->object().Need<Graphic>().takesTouches = true;
  }
}

// The twin starts at x -100 and the icon at x 100, and both reach 0 after 0.25 seconds. The twin
// then destroys itself, while the icon stays for `onMet` to deal with.
void PlayMergeSlide(Object& icon, Action onMet) {
  Object& twin = icon.Clone(icon.Parent());
  twin.SetSiblingIndex(icon.SiblingIndex());
  twin.SetActive(true);
  SlideIn(twin, -kSlideDistance).OnComplete([&twin] { twin.Destroy(); });
  SlideIn(icon, kSlideDistance).OnComplete(std::move(onMet));
}
