/*
 * Plays the real game through the driver by short commands. A visit is constructed, brought to the
 * main screen by FinishLoading, given lines through Step, and closed by End, which looks at the
 * errors and at the save left on disk. Steps that cannot be done are passed over, since a fuzzer's
 * lines often name things that are not there. Time moves only through Pass and the driver's own
 * frames, in long strides to keep a visit quick.
 */
#include "fuzz/visit.h"

#include <algorithm>
#include <cstdlib>

#include "engine/core/error.h"
#include "engine/draw/draw_list.h"
#include "engine/platform/random.h"
#include "engine/platform/strings.h"
#include "framework/saves/save_repair.h"
#include "framework/saves/stored_record.h"
#include "support/player.h"

namespace fuzz {
namespace {

constexpr float kStride = 1.0f / 3;
constexpr float kLoadingSeconds = 4, kPopSeconds = 0.6f, kLongestWait = 10;
constexpr int kTapsPerPoke = 3;
// Small, since it is the geometry that is on trial and not the art.
constexpr Vec2 kWindow{54, 96};

template <class T>
const T& OneOf(const std::vector<T>& items, Random& random) {
  return items[random.Range(0, static_cast<int>(items.size()))];
}

// An avatar's address may become anyone's, so downloads go to a port where nobody listens.
void StayOffTheNetwork() {
  // The last argument overwrites a proxy that is already set. The exceptions are cleared below, or
  // a host listed there would go round the proxy.
  for (const char* name : {"http_proxy", "https_proxy"}) setenv(name, "http://127.0.0.1:1", 1);
  for (const char* name : {"no_proxy", "NO_PROXY"}) unsetenv(name);
}

}  // namespace

std::string_view TakeWord(std::string_view& line) {
  const std::string_view word = line.substr(0, line.find(' '));
  // For the last word, size plus one would go past the end, so min stops it and leaves the line
  // empty. From "drag A B" the first call takes "drag" and leaves "A B".
  line.remove_prefix(std::min(word.size() + 1, line.size()));
  return word;
}

Visit::Visit() : Driver({.seed = 1}) {
  StayOffTheNetwork();
  Clock("2026-03-01T10:00:00");
  StoreInt("Signin", 1);
  Service("newUser", "false");
}

void Visit::FinishLoading() {
  // Time is counted even when the game has quit and Pass does nothing, so the loop still ends.
  for (float time = 0; time < kLoadingSeconds && !HasMainScreen(); time += kStride) Pass(kStride);
  if (!HasMainScreen()) throw Error("the main screen does not come");
}

bool Visit::Step(std::string_view line) {
  const std::string_view verb = TakeWord(line);
  // Made from the rest of the line for every verb, but used only by poke and roam. A rest that is
  // not a number gives seed 0.
  Random random(ParseNumber<int>(line).value_or(0));
  if (verb == "wait") {
    Pass(std::min(ParseNumber<float>(line).value_or(0), kLongestWait));
  } else if (verb == "open") {
    OpenIfPossible(std::string(line));
  } else if (verb == "tap") {
    Settle();
    TryTap(line);
  } else if (verb == "drag") {
    Settle();
    const std::string_view from = TakeWord(line);
    TryDrag(from, line);
  } else if (verb == "poke" || verb == "roam") {
    // The same generator picks the window and then the taps, so one seed fixes the whole roam.
    if (verb == "roam") OpenIfPossible(OneOf(Catalog(), random));
    Poke(random);
  } else {
    return false;
  }
  return true;
}

void Visit::End() {
  Settle();
  if (IsRunning()) DrawList().Build(kWindow);
  // Quitting comes before both checks, so that errors raised on the way out are counted and the
  // store holds what the game finally wrote.
  Quit();
  if (const auto errors = TakeErrors(); !errors.empty()) throw Error(errors.front());

  const ::Store store(DataDir(), ::Store::kGameName);
  const auto save =
      json::Read<GameSave::SaveData>(store.GetString(RecordKey<GameSave::SaveData>("game")));
  // A save that is absent or unreadable fails as well.
  if (!save || Repaired(*save) != *save) throw Error("the game has left an impossible save");
}

void Visit::Pass(float seconds) {
  // Whole strides only, so the wait may overshoot: 0.6 seconds takes two strides of a third. Zero
  // or a negative time does nothing.
  for (; seconds > 0 && IsRunning(); seconds -= kStride) LongFrame(kStride);
}

void Visit::Settle() {
  Pass(kPopSeconds);
  if (TryTap("Adverts/card/closeCard")) Frames();
}

void Visit::OpenIfPossible(const std::string& window) {
  if (HasMainScreen() && std::ranges::count(Catalog(), window) > 0) Open(window);
}

void Visit::Poke(Random& random) {
  for (int tap = 0; tap < kTapsPerPoke; ++tap) {
    Settle();
    // Listed afresh for every tap, because the last one may have opened or closed a window and
    // left old pointers behind.
    const std::vector<Object*> controls = TouchableControls();
    if (!controls.empty()) player::Tap(*OneOf(controls, random));
  }
}

bool Visit::HasMainScreen() const { return std::ranges::count(Windows(), "UIGameMain") > 0; }

}  // namespace fuzz
