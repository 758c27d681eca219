// The driver: touching the game and looking at it.
#include "driver/catalog.h"
#include "driver/driver_state.h"
#include "engine/core/application.h"
#include "support/player.h"

namespace {

// Null stands for both a missing target and one that can't be touched, which lets the Try commands
// answer false instead of raising.
const Object* Touchable(std::string_view target) {
  const Object* object = player::TryFind(target);
  return object && player::CanTouch(*object) ? object : nullptr;
}

}  // namespace

// The check comes first, so commands that go through here report a stopped game rather than a
// missing target.
Object& Driver::Find(std::string_view target) const {
  NeedRunning();
  return player::Find(target);
}

void Driver::Tap(std::string_view target) { player::Tap(Find(target)); }

void Driver::Drag(std::string_view from, std::string_view to) {
  player::Drag(Find(from), Find(to));
}

bool Driver::TryTap(std::string_view target) {
  // IsRunning is asked first, as there is nothing to search without a game.
  const Object* object = IsRunning() ? Touchable(target) : nullptr;
  if (object) player::Tap(*object);
  return object != nullptr;
}

bool Driver::TryDrag(std::string_view from, std::string_view to) {
  // Both ends are checked before the touch begins, so a drag is not left half done. Drag then
  // looks both targets up again by name.
  const bool isPossible = IsRunning() && Touchable(from) && Touchable(to);
  if (isPossible) Drag(from, to);
  return isPossible;
}

void Driver::Type(std::string_view target, std::string_view text) {
  player::Type(Find(target), text);
}

void Driver::Press(Vec2 position) {
  NeedRunning();
  player::Press(position);
}

void Driver::Move(Vec2 position) {
  NeedRunning();
  player::Move(position);
}

void Driver::Release() {
  NeedRunning();
  player::Release();
}

void Driver::LoseFocus() {
  NeedRunning();
  Application::Current().LoseFocus();
  // Gives the game a frame in which to act on the lost focus.
  Frames();
}

void Driver::Open(std::string_view window) {
  NeedRunning();
  WindowCatalog().Open(std::string(window));
  Frames();
}

std::vector<std::string> Driver::Catalog() { return WindowCatalog().Names(); }

std::vector<Object*> Driver::TouchableControls() const {
  return IsRunning() ? player::TouchableControls() : std::vector<Object*>();
}

// Walks the direct children of the UI root in their order. The lock mask is told apart by its
// address, since it is a child of the root but not a window.
std::vector<std::string> Driver::Windows() const {
  if (!IsRunning() || !UIManager::HasInstance()) return {};
  const UIManager& root = UIManager::Instance();
  std::vector<std::string> names;
  for (const Object& child : root.object().ChildView()) {
    if (!child.IsActiveInTree() || &child == root.mUILockMask.get()) continue;
    names.push_back(child.name);
    // The one popup that is a part of another window.
    const Object* levelUp = child.Find("UIUserLvUp");
    // Listed straight after the window that holds it, so it counts as lying above that window and
    // below the next.
    if (levelUp && levelUp->IsActive()) names.push_back(levelUp->name);
  }
  return names;
}

// Gives an empty list when no game runs, whereas the overload with a target goes through Find and
// raises.
std::vector<std::string> Driver::Texts() const {
  return IsRunning() ? player::Texts() : std::vector<std::string>();
}

std::vector<std::string> Driver::Texts(std::string_view target) const {
  return player::Texts(Find(target));
}

Application::Stats Driver::Stats() const {
  NeedRunning();
  return state_->app->CountLive();
}

void Driver::Draw() {
  NeedRunning();
  // The list is kept in the state and rebuilt by each call, at the same window size that a shot
  // uses.
  state_->drawList.Build({state_->options.window.width, state_->options.window.height});
}

void Driver::Shot(const std::string& pngFile) {
  NeedRunning();
  // The display is opened by the first shot and kept for later ones, even across restarts, so a
  // run without shots does not open one.
  if (!state_->display) state_->display.emplace(state_->options.window);
  state_->display->Capture().SavePng(pngFile);
}
