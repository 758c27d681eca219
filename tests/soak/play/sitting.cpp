#include "soak/play/sitting.h"

#include <fmt/core.h>

#include <algorithm>
#include <glm/common.hpp>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "driver/script.h"
#include "engine/core/object.h"
#include "engine/input/input.h"
#include "engine/platform/strings.h"
#include "soak/play/sight.h"

namespace soak {
namespace {

// Small, so that drawing is cheap. The game sees the same screen.
constexpr int kWindowWidth = 270;
constexpr float kLongestFrame = 0.333f;

// Where a press line puts the finger down.
std::optional<Vec2> PressPoint(std::string_view line) {
  const std::vector<std::string> words = Split(line, " ");
  if (words.size() != 3 || words[0] != "press") return std::nullopt;
  const auto x = ParseNumber<float>(words[1]), y = ParseNumber<float>(words[2]);
  return x && y ? std::optional(Vec2(*x, *y)) : std::nullopt;
}

std::string PathAt(Vec2 position) {
  const Object* touched = input::HitTest(position);
  return touched ? touched->Path() : "";
}

}  // namespace

Sitting::Sitting(std::uint64_t seed, int windowHeight, std::ostream& script)
    : driver_({.seed = seed,
               .window = {.width = kWindowWidth, .height = windowHeight, .offscreen = true},
               .beforeLaunch = [this] { money_.Launched(); }}),
      script_(script) {
  Note(fmt::format("zelmora-drive --seed {} --size {}x{}", seed, kWindowWidth, windowHeight));
  Do("clock 2026-03-01T10:00:00");
}

void Sitting::Do(const std::string& line) {
  // Flushed, because a sanitizer ends the process where it stands.
  script_ << line << std::endl;
  ++lines_;
  // A touch acts on what it pressed: a click needs the finger lifted over that, and a money button
  // acts wherever the finger is lifted. So the control that a lift asks by is found at the press,
  // before the frame that takes it.
  if (const std::optional<Vec2> point = PressPoint(line); point && driver_.IsRunning()) {
    pressed_ = PathAt(*point);
  }
  if (line == "release" && driver_.IsRunning()) money_.Touching(std::exchange(pressed_, {}));
  RunLine(driver_, line, script_);
  money_.SetByHand(line);
  money_.Look(driver_.IsRunning(), driver_.Calls());
  for (const std::string& fault : money_.TakeFaults()) Note(fault);
  for (const std::string& stale : money_.TakeStale()) Note("stale: " + stale);
  driver_.TakeLog();
  if (driver_.IsRunning()) referee_.Inspect(line == "release");
}

void Sitting::Note(const std::string& comment) { script_ << "# " << comment << std::endl; }

void Sitting::DoIfRunning(const std::string& line) {
  if (driver_.IsRunning()) Do(line);
}

void Sitting::Press(Vec2 position) {
  DoIfRunning(fmt::format("press {:.0f} {:.0f}", position.x, position.y));
}

void Sitting::Move(Vec2 position) {
  DoIfRunning(fmt::format("move {:.0f} {:.0f}", position.x, position.y));
}

void Sitting::Release() { DoIfRunning("release"); }

void Sitting::Frame(float seconds) { DoIfRunning(fmt::format("frame {:.3f}", seconds)); }

void Sitting::Tap(Vec2 position) {
  Press(position);
  Release();
}

void Sitting::Drag(Vec2 from, Vec2 to) {
  Press(from);
  Move(glm::mix(from, to, 0.5f));
  Move(to);
  Release();
}

bool Sitting::TryTap(std::string_view target) {
  const std::optional<Vec2> place = driver_.IsRunning() ? PlaceOf(target) : std::nullopt;
  if (place) Tap(*place);
  return place.has_value();
}

bool Sitting::TryDrag(std::string_view from, std::string_view to) {
  if (!driver_.IsRunning()) return false;
  const std::optional<Vec2> start = PlaceOf(from), end = PlaceOf(to);
  if (start && end) Drag(*start, *end);
  return start && end;
}

void Sitting::Wait(float seconds) {
  for (; seconds > 0; seconds -= kLongestFrame) Frame(std::min(seconds, kLongestFrame));
}

}  // namespace soak
