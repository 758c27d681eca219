// The driver: the world round the game, and starting and stopping it.
#include <algorithm>
#include <cmath>

#include "app/launch.h"
#include "driver/driver_state.h"
#include "engine/core/error.h"
#include "engine/draw/viewport.h"
#include "engine/platform/device.h"
#include "engine/platform/store.h"
#include "framework/settings/url_config.h"
#include "simulator/simulator.h"
#include "support/player.h"

// Without an application this does nothing, so a second call can't overwrite the kept time. The
// time is read before the application goes, and the next Start resumes from it.
void Driver::State::Drop() {
  if (!app) return;
  clock = wallclock::Now();
  app.reset();
}

Driver::Driver(Options options) : state_(std::make_unique<State>()) {
  // The folder belongs to the state, so it lasts across restarts until the driver itself goes.
  if (options.dataDir.empty()) options.dataDir = state_->tempFolder.emplace().Path();
  state_->options = std::move(options);
}

// Defined here because destroying the unique_ptr needs the full State, which the header only
// declares.
Driver::~Driver() = default;

const std::string& Driver::DataDir() const { return state_->options.dataDir; }

// An application that has quit stays in place until it is dropped, so its presence alone does not
// mean a running game.
bool Driver::IsRunning() const { return state_->app && !state_->app->HasQuit(); }

void Driver::NeedRunning() const {
  if (!IsRunning()) throw Error("the game is not running");
}

// A game that quit by itself is cleared away here, which keeps its time before its stored data is
// touched or a new one starts.
void Driver::NeedStopped() const {
  if (IsRunning()) throw Error("the game is running");
  state_->Drop();
}

void Driver::Store(std::string_view key, std::string_view text) {
  NeedStopped();
  ::Store(DataDir(), ::Store::kGameName).SetString(key, text);
}

void Driver::StoreInt(std::string_view key, int value) {
  NeedStopped();
  ::Store(DataDir(), ::Store::kGameName).SetInt(key, value);
}

std::string Driver::Saved(std::string_view key) const {
  // While an application is in place, even one that has quit, its own store answers; after that
  // the folder is opened afresh. A missing key gives the JSON word null.
  if (state_->app) return ::Store::Game().Describe(key).value_or("null");
  return ::Store(DataDir(), ::Store::kGameName).Describe(key).value_or("null");
}

void Driver::Setting(std::string name, std::string value) {
  if (!state_->app) {
    // Finds a mistake now rather than at the start.
    const Application trial;
    // Raises before the setting is recorded below, so a bad one is not kept.
    URLConfig::Override(name, value);
  }
  state_->settings[name] = value;
}

void Driver::Service(std::string key, std::string value) {
  simulator::Validate(key, value);
  if (IsRunning()) simulator::Set(key, value);
  // A ledger value set on a running game is not remembered, since a later start would put it back
  // over what the game has made of it. One set while stopped waits for the next start.
  if (!IsRunning() || !simulator::IsKeptInLedger(key)) state_->serviceValues[key] = value;
}

void Driver::Clock(std::string_view time) {
  const std::optional<LocalTime> parsed = LocalTime::Parse(time);
  if (!parsed) throw Error("a time is written as 2026-03-01T10:00:00");
  state_->clock = parsed;
  if (state_->app) wallclock::Drive(*parsed);
}

void Driver::SendRelogin() {
  NeedRunning();
  simulator::SendRelogin();
}

void Driver::SendLogout() {
  NeedRunning();
  simulator::SendLogout();
}

void Driver::SendKitMessage(int code) {
  NeedRunning();
  simulator::SendKitMessage(code);
}

void Driver::Start() {
  NeedStopped();
  State& state = *state_;
  const auto observe = [&state](LogLevel level, std::string_view line) {
    (level == LogLevel::kReportedError ? state.errors : state.log).emplace_back(line);
  };
  // The application comes first, as the clock, screen and settings below are applied to it. All of
  // them must be in place before Launch.
  state.app.emplace(ApplicationOptions{DataDir(), state.options.seed, observe});
  if (state.options.beforeLaunch) state.options.beforeLaunch();
  wallclock::Drive(state.clock.value_or(wallclock::Now()));
  Device::Current().screen =
      ScreenSizeFor({state.options.window.width, state.options.window.height});
  state.calls.Attach();
  for (const auto& [name, value] : state.settings) URLConfig::Override(name, value);

  Launch({.service = {state.serviceValues.begin(), state.serviceValues.end()},
          .answers = simulator::Answers::kInFrames});
  // Launch has handed the ledger values over, so they are forgotten here and later starts go on
  // from the ledger.
  std::erase_if(state.serviceValues,
                [](const auto& entry) { return simulator::IsKeptInLedger(entry.first); });
  Frames();
}

void Driver::Quit() {
  if (state_->app) state_->app->Quit();
  state_->Drop();
}

void Driver::Kill() { state_->Drop(); }

void Driver::Wait(double seconds) {
  if (seconds < 0) throw Error("time does not run backwards");
  // Rounds to the nearest whole frame, so a wait shorter than half a frame runs none.
  Frames(std::llround(seconds / player::kFrame));
}

// When the game quits partway, the frames left over still move the clock. If ten are asked for and
// it quits in the fourth, count stands at 6, Drop keeps the time reached, and six frames' worth is
// added.
void Driver::Frames(long long count) {
  for (; count > 0 && IsRunning(); --count) state_->app->Frame(player::kFrame);
  if (IsRunning()) return;
  state_->Drop();
  if (auto& clock = state_->clock) {
    clock = clock->PlusSeconds(static_cast<double>(count) * player::kFrame);
  }
}

void Driver::LongFrame(float seconds) {
  NeedRunning();
  state_->app->Frame(seconds);
}

std::vector<std::string> Driver::Calls() { return state_->calls.Take(); }

// The exchange empties the list as it hands it over, so an error is returned once.
std::vector<std::string> Driver::TakeErrors() { return std::exchange(state_->errors, {}); }

std::vector<std::string> Driver::TakeLog() { return std::exchange(state_->log, {}); }
