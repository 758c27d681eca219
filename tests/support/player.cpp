/*
 * Finds objects by name, moves a simulated pointer over them and reads the texts on show. Targets
 * are resolved to objects, objects to the centre of their rectangle, and that point goes through
 * the hit test before a finger is put down. Every touch then runs frames of the current
 * application, so its effects can be checked as soon as the call returns.
 */
#include "support/player.h"

#include <algorithm>
#include <glm/common.hpp>
#include <glm/geometric.hpp>

#include "engine/core/application.h"
#include "engine/core/error.h"
#include "engine/core/stage.h"
#include "engine/draw/canvas.h"
#include "engine/draw/text.h"
#include "engine/input/audience.h"
#include "engine/input/input.h"
#include "engine/platform/device.h"
#include "engine/widgets/input_field.h"

namespace player {
namespace {

// Far enough that no drag is taken for a tap.
constexpr float kShortestDrag = 40;

void RunFrame() { Application::Current().Frame(kFrame); }

// Walks the tree from the top, parents before children, and passes over inactive branches. For
// "a/b", a child named "a" is searched for "b", and every child is searched for the whole "a/b" as
// well. With one "a" inside another, the same "b" can be listed twice, which does no harm as a
// single match is picked in the end. The object passed in is not itself compared.
void CollectMatches(const Object& above, std::string_view target, std::vector<Object*>& matches) {
  const size_t slash = target.find('/');
  for (Object& child : above.ChildView()) {
    if (!child.IsActiveInTree()) continue;
    if (child.name == target) {
      matches.push_back(&child);
    } else if (child.name == target.substr(0, slash)) {
      CollectMatches(child, target.substr(slash + 1), matches);
    }
    CollectMatches(child, target, matches);
  }
}

Vec2 CenterOf(const Object& object) { return object.WorldRect().Center(); }

// A point off the screen lands on nothing, even if an object reaches there.
Object* LandingAt(Vec2 position) {
  return Rect{Vec2(0), ScreenSize()}.Contains(position) ? input::HitTest(position) : nullptr;
}

Vec2 TouchPoint(const Object& object) {
  if (CanTouch(object)) return CenterOf(object);
  const Object* landing = LandingAt(CenterOf(object));
  throw Error(fmt::format("a finger on {} would land on {}", object.Path(),
                          landing ? landing->Path() : "nothing"));
}

// Rectangles that share just an edge overlap: 0 to 10 and 10 to 20 share 0, while 0 to 10 and 11
// to 20 share -1. A rectangle of no size can therefore still count.
bool Overlap(const Rect& a, const Rect& b) {
  const Vec2 shared = glm::min(a.Max(), b.Max()) - glm::max(a.min, b.min);
  return shared.x >= 0 && shared.y >= 0;
}

}  // namespace

Object* TryFind(std::string_view target) {
  std::vector<Object*> matches;
  for (Object* root : Stage::Current().Roots()) CollectMatches(*root, target, matches);
  for (Object* match : matches) {
    if (CanTouch(*match)) return match;
  }
  return matches.empty() ? nullptr : matches.front();
}

Object& Find(std::string_view target) {
  if (Object* found = TryFind(target)) return *found;
  throw Error(fmt::format("no active object matches \"{}\"", target));
}

bool CanTouch(const Object& object) {
  const Object* landing = LandingAt(CenterOf(object));
  return landing && landing->IsWithin(object);
}

std::vector<Object*> TouchableControls() {
  std::vector<Object*> touchable;
  for (Object* root : Stage::Current().Roots()) {
    for (const Control* control : root->GetAllBelow<Control>()) {
      Object& object = control->object();
      const auto pressed =
          input::Audience::Above(LandingAt(CenterOf(object)), PointerHandler::kPress);
      // The finger may land on a child of the control, so the comparison is with the object that
      // takes the press, not with the one that was hit.
      if (pressed.object() == &object && pressed.IsListening()) touchable.push_back(&object);
    }
  }
  return touchable;
}

void Press(Vec2 position) {
  input::MovePointer(position);
  input::Press();
  RunFrame();
}

void Move(Vec2 position) {
  input::MovePointer(position);
  RunFrame();
}

void Release() {
  input::Release();
  RunFrame();
}

void Tap(Vec2 position) {
  Press(position);
  Release();
}

void Drag(Vec2 from, Vec2 to) {
  const bool isShort = glm::distance(from, to) < kShortestDrag;
  Press(from);
  // A short drag first goes 40 up, so that it is not taken for a tap. From (100, 100) to (110,
  // 100) the finger passes (100, 140) before it turns towards its end.
  Move(isShort ? from + Vec2(0, kShortestDrag) : glm::mix(from, to, 1.0f / 3));
  Move(glm::mix(from, to, 2.0f / 3));
  Move(to);
  Release();
}

void Tap(const Object& object) { Tap(TouchPoint(object)); }

void Drag(const Object& from, const Object& to) {
  // Both points are worked out before the finger goes down, so an error about either object leaves
  // nothing pressed.
  const Vec2 start = TouchPoint(from);
  Drag(start, TouchPoint(to));
}

void Type(const Object& field, std::string_view text) {
  const auto* inputField = field.GetBelow<InputField>();
  if (!inputField) throw Error(field.Path() + " is no input field");
  const size_t length = inputField->Value().size();
  Tap(inputField->object());
  // Backspace deletes what stands before the cursor, so the cursor must be at the end for the old
  // text to go entirely.
  input::PressKey(input::Key::kEnd);
  for (size_t i = 0; i < length; ++i) input::PressKey(input::Key::kBackspace);
  input::Type(std::string(text));
  input::PressKey(input::Key::kEnter);
  RunFrame();
}

bool IsShown(const Text& text) {
  const Vec3 scale = text.object().WorldScale();
  if (text.PlainText().empty()) return false;
  if (!text.IsLive() || text.color.a <= 0 || scale.x * scale.y == 0) return false;
  // Starts at the text's own object and goes up to the root. One group at alpha 0 or one clip that
  // misses the text is enough to hide it.
  for (const Object* above = &text.object(); above; above = above->Parent()) {
    const auto* group = above->Get<CanvasGroup>();
    if (group && group->IsLive() && group->alpha <= 0) return false;
    const auto* clip = above->Get<Clip>();
    if (clip && clip->IsLive() && !Overlap(above->WorldRect(), text.object().WorldRect())) {
      return false;
    }
  }
  return true;
}

std::vector<std::string> Texts(const Object& root) {
  std::vector<std::string> texts;
  for (const Text* text : root.GetAllBelow<Text>()) {
    if (IsShown(*text)) texts.push_back(text->PlainText());
  }
  return texts;
}

std::vector<std::string> Texts() {
  std::vector<std::string> texts;
  for (Object* root : Stage::Current().Roots()) {
    std::ranges::move(Texts(*root), std::back_inserter(texts));
  }
  return texts;
}

}  // namespace player
