/*
 * Owns the clocks, the globals and the frame loop of one run. Frame advances the clocks, then
 * takes the stage through its steps in a fixed order, while the free functions for time and
 * globals reach the same state through a file-wide pointer. That pointer is set by the constructor
 * and cleared at the very end of the destructor, so code that runs during shutdown can still use
 * them.
 */
#include "engine/core/application.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <deque>
#include <mutex>
#include <vector>

#include "engine/core/error.h"
#include "engine/core/scene.h"
#include "engine/core/stage.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/motion/trigger.h"
#include "engine/tween/player.h"
#include "engine/widgets/layout_step.h"

struct Application::State {
  static constexpr int kMaxGlobals = 512;

  // Read without the lock; `owned` holds the same objects in the order in which they were
  // finished.
  std::array<std::atomic<void*>, kMaxGlobals> globals{};
  std::vector<std::pair<int, std::shared_ptr<void>>> owned;
  // Recursive, because making one global may ask for another on the same thread.
  std::recursive_mutex making;

  float frameTime = 0;
  std::atomic<double> gameTime = 0;
  std::atomic<double> realTime = 0;
  long long frameCount = 0;

  // Deques, because a step may add another while it runs, and push_back must not move the one that
  // is running.
  std::deque<Action> beforeFrame, atShutdown;
};

namespace {

// Caps game time but not real time: after a stall of 2 seconds the game moves on by a third of a
// second, the real clock by 2.
constexpr float kLongestFrame = 1.0f / 3;

Application* current = nullptr;
Application::State* currentState = nullptr;

Application::State& CurrentState() {
  if (!currentState) throw Error("no application is running");
  return *currentState;
}

}  // namespace

int detail::NewGlobalSlot() {
  // Counts for the whole process, so a slot keeps its number when one application follows another.
  static std::atomic<int> next = 0;
  return next++;
}

void* detail::FindGlobal(int slot) { return CurrentState().globals.at(slot); }

void* detail::MakeGlobal(int slot, std::shared_ptr<void> (*make)()) {
  Application::State& state = CurrentState();
  const std::lock_guard lock(state.making);
  // Looked at again under the lock, since another thread may have made it in the meantime.
  if (!state.globals[slot]) {
    std::shared_ptr<void> made = make();
    // Added after make returns, so whatever it asked for stands earlier in the list and is
    // destroyed later.
    state.globals[slot] = state.owned.emplace_back(slot, std::move(made)).second.get();
  }
  return state.globals[slot];
}

float FrameTime() { return CurrentState().frameTime; }
double GameTime() { return CurrentState().gameTime; }
double RealTime() { return CurrentState().realTime; }
long long FrameCount() { return CurrentState().frameCount; }

Application::Application(ApplicationOptions options)
    : options_(std::move(options)), state_(std::make_unique<State>()) {
  if (current) throw Error("an application is already running");
  current = this;
  currentState = state_.get();
}

Application::~Application() {
  for (const Action& step : state_->atShutdown | std::views::reverse) AtBoundary(step);
  Stage::Current().Drop();
  // Newest first, so that each can still use those it was made from.
  while (!state_->owned.empty()) {
    // Taken off the list before it is destroyed, as its destructor may make further globals, which
    // the loop then also clears. Its slot is emptied last, so it can still be found until then.
    auto [slot, global] = std::move(state_->owned.back());
    state_->owned.pop_back();
    global.reset();
    state_->globals[slot] = nullptr;
  }
  current = nullptr;
  currentState = nullptr;
}

bool Application::Exists() { return current != nullptr; }

Application& Application::Current() {
  CurrentState();
  return *current;
}

void Application::Frame(float seconds) {
  if (hasQuit_) return;
  state_->frameTime = std::clamp(seconds, 0.0f, kLongestFrame);
  state_->gameTime = state_->gameTime + state_->frameTime;
  state_->realTime = state_->realTime + std::max(seconds, 0.0f);
  ++state_->frameCount;

  // By index, with the size read afresh, so a step added during this loop runs in the same frame.
  for (size_t i = 0; i < state_->beforeFrame.size(); ++i) AtBoundary(state_->beforeFrame[i]);
  scenes::FinishPendingLoad();

  Stage& stage = Stage::Current();
  input::DeliverPending();

  stage.StartPending();
  stage.Update();
  stage.scheduler.RunDue();
  Tweens::Current().Advance(state_->frameTime);

  stage.Animate();
  TriggerVisitor::FollowAll();

  // What woke during this frame must not be drawn before it has started.
  stage.StartPending();
  stage.LateUpdate();
  layout::UpdateAll();

  stage.DestroyDoomed();

  // At the end, when the frame's work on the stage is done and Quit may destroy it.
  if (quitRequested_) Quit();
}

void Application::Quit() {
  // The flag is set first, so a callback that calls Quit again does nothing.
  if (!std::exchange(hasQuit_, true)) Stage::Current().Quit();
}

void Application::LoseFocus() {
  input::LoseFocus();
  if (!hasQuit_) Stage::Current().LoseFocus();
}

void Application::BeforeEachFrame(Action step) { state_->beforeFrame.push_back(std::move(step)); }

void Application::AtShutdown(Action step) { state_->atShutdown.push_back(std::move(step)); }

Application::Stats Application::CountLive() const {
  const Stage& stage = Stage::Current();
  return {.objects = stage.ObjectCount(),
          .tweens = Tweens::Current().Count(),
          .routines = stage.scheduler.Count(),
          .listeners = ListenerTally::Count()};
}
