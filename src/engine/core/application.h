// One run of the program. Destroying it and making another on the same data folder is a restart.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <thread>

#include "engine/core/global.h"
#include "engine/core/handle.h"
#include "engine/core/log.h"

struct ApplicationOptions {
  // Where the stores live. Empty keeps them in memory.
  std::string dataDir;
  // Makes every random draw repeatable.
  std::optional<std::uint64_t> seed;
  LogObserver logObserver;
};

class Application {
 public:
  explicit Application(ApplicationOptions options = {});
  Application(const Application&) = delete;
  // Without a Quit first this is a kill: no callback runs and nothing more is written.
  ~Application();

  static bool Exists();
  static Application& Current();

  const ApplicationOptions& Options() const { return options_; }
  // True on the thread that made the application, which runs its frames.
  bool IsMainThread() const { return std::this_thread::get_id() == mainThread_; }

  // Runs everything but the drawing, which is the host's.
  void Frame(float seconds);

  // Quits at the end of this frame.
  void RequestQuit() { quitRequested_ = true; }
  // Tells every component, disables them, then destroys them. Not from inside a frame.
  void Quit();
  bool HasQuit() const { return hasQuit_; }

  // The player has turned to another program: ends the touch and tells every live component at
  // once, since a kill may come before the next frame. Not from inside a frame.
  void LoseFocus();

  // Runs at the start of every frame, before input: the place for what stands outside the game.
  void BeforeEachFrame(Action step);
  // Runs first in the destructor, while all state still exists: the place to join threads.
  void AtShutdown(Action step);

  // The frames a second that the host aims for; 0 follows the display.
  int targetFrameRate = 0;

  struct Stats {
    int objects, tweens, routines, listeners;
    bool operator==(const Stats&) const = default;
  };
  Stats CountLive() const;

  struct State;

 private:
  ApplicationOptions options_;
  std::unique_ptr<State> state_;
  std::thread::id mainThread_ = std::this_thread::get_id();
  bool quitRequested_ = false;
  bool hasQuit_ = false;
};
