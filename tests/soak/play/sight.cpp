/*
 * Reads the object tree and the hit test to tell what a player could see and touch at this moment.
 * It keeps no state, so an answer holds only until the game moves on. MainScreen comes first:
 * without it there is no board to ask about.
 */
#include "soak/play/sight.h"

#include "engine/core/stage.h"
#include "engine/draw/canvas.h"
#include "engine/input/audience.h"
#include "engine/input/input.h"
#include "engine/platform/device.h"
#include "engine/widgets/button.h"
#include "game/board/fish_item.h"
#include "game/main_screen/ui_game_main.h"
#include "support/player.h"
#include "ui/index/ui_switch_child.h"
#include "ui/windows/ui_manager.h"

namespace soak {
namespace {

// A group fainter than this hides all that is below it.
constexpr float kFaintestSeen = 0.3f;

bool IsSeen(const Object& object) {
  const auto* group = object.Get<CanvasGroup>();
  if (group && group->IsLive() && group->alpha < kFaintestSeen) return false;
  return !object.Parent() || IsSeen(*object.Parent());
}

// The window, or the top of the scene, that the object is part of.
Object& LayerOf(Object& object) {
  // The climb ends at a child of the window manager, or at an object without a parent.
  Object* parent = object.Parent();
  return !parent || parent->Get<UIManager>() ? object : LayerOf(*parent);
}

}  // namespace

UIGameMain* MainScreen() {
  if (!UIManager::HasInstance()) return nullptr;
  const Object* window = UIManager::Instance().object().Find("UIGameMain");
  return window ? window->Get<UIGameMain>() : nullptr;
}

bool IsMainScreenClear() {
  const UIGameMain* screen = MainScreen();
  if (!screen || screen->trsUserLvUp->IsActive()) return false;
  for (const Object& window : UIManager::Instance().object().ChildView()) {
    // Tips may be showing without making the screen count as covered.
    if (window.IsActive() && window.name != "UIGameMain" && window.name != "UITips") return false;
  }
  // The first cell stands for the whole board.
  return player::CanTouch(screen->btnGrid->object()) && player::CanTouch(screen->Cell(0).object());
}

bool IsVideoPlaying() {
  const Object* video = Stage::Current().persistent.Find("Adverts/video");
  return video && video->IsActiveInTree();
}

Vec2 CenterOf(const Object& object) { return object.WorldRect().Center(); }

std::optional<Vec2> PlaceOf(std::string_view target) {
  const Object* object = player::TryFind(target);
  if (!object || !player::CanTouch(*object)) return std::nullopt;
  return CenterOf(*object);
}

std::vector<Object*> ControlsInFront() {
  Object* middle = input::HitTest(ScreenSize() / 2.0f);
  // Whatever lies at the middle of the screen is taken to be in front. If nothing is hit there,
  // the whole scene is searched.
  const Object& layer = middle ? LayerOf(*middle) : Stage::Current().scene;
  std::vector<Object*> controls;
  for (const Control* control : layer.GetAllBelow<Control>())
    controls.push_back(&control->object());
  return controls;
}

bool IsWithinReach(const Object& control) {
  const Vec2 center = CenterOf(control);
  // The cheap tests go first and spare a hit test for controls that are faint or off the screen.
  if (!IsSeen(control) || !Rect{Vec2(0), ScreenSize()}.Contains(center)) return false;
  // The finger may land on a part of the control, so the object that would take the click is
  // compared, not the one that was hit.
  const auto clicked = input::Audience::Above(input::HitTest(center), PointerHandler::kClick);
  return clicked.object() == &control && clicked.IsListening();
}

}  // namespace soak
