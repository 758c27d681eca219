// Plays the real game with no display, as fast as the machine allows.
//
// A command that cannot be carried out raises an Error. Targets are as in support/player.h.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/application.h"
#include "engine/draw/display.h"

class Object;

class Driver {
 public:
  struct Options {
    // Empty uses a temporary folder.
    std::string dataDir;
    std::optional<std::uint64_t> seed;
    // Gives the screen its shape and a shot its size.
    Display::Options window{.width = 540, .height = 960, .offscreen = true};
    // Runs at each start, in the new application, before anything else has.
    std::function<void()> beforeLaunch;
  };

  explicit Driver(Options options);
  // Kills a game that is still running.
  ~Driver();

  // --- The world round the game. What is set here holds for later starts too.

  // Only while the game is not running.
  void Store(std::string_view key, std::string_view text);
  void StoreInt(std::string_view key, int value);
  // A URLConfig setting, from the next start on.
  void Setting(std::string name, std::string value);
  // A value of the simulator. A balance or the level is set once and then left to the game.
  void Service(std::string key, std::string value);
  // The local time, as "2026-03-01T10:00:00". The clock advances with the frames.
  void Clock(std::string_view time);

  void SendRelogin();
  void SendLogout();
  void SendKitMessage(int code);

  // --- Running

  // Launches the game and runs its first frame.
  void Start();
  void Quit();
  // Drops the application with no further write.
  void Kill();
  // False too once the game has quit by itself.
  bool IsRunning() const;

  // While the game is not running, only the clock moves.
  void Wait(double seconds);
  void Frames(long long count = 1);
  // One frame of that length, as after a stall.
  void LongFrame(float seconds);

  // --- Playing

  void Tap(std::string_view target);
  void Drag(std::string_view from, std::string_view to);
  // False, with no frame run, when a target is missing or covered.
  bool TryTap(std::string_view target);
  bool TryDrag(std::string_view from, std::string_view to);
  // Replaces the field's text and ends the edit.
  void Type(std::string_view target, std::string_view text);
  // On the game's screen, from its bottom left. Each takes one frame.
  void Press(Vec2 position);
  void Move(Vec2 position);
  void Release();
  // Ends a touch as when another program comes to the front.
  void LoseFocus();
  // One of Catalog, with sample arguments. Takes one frame.
  void Open(std::string_view window);

  // --- Looking

  Object& Find(std::string_view target) const;
  std::vector<Object*> TouchableControls() const;
  // Bottom first.
  std::vector<std::string> Windows() const;
  std::vector<std::string> Texts() const;
  std::vector<std::string> Texts(std::string_view target) const;
  // As JSON: a string, a number or null.
  std::string Saved(std::string_view key) const;
  // The Java calls since the last time, each as the JSON array [method, arguments...].
  std::vector<std::string> Calls();
  static std::vector<std::string> Catalog();
  Application::Stats Stats() const;
  // Works out all that a shot would draw, and draws nothing.
  void Draw();
  void Shot(const std::string& pngFile);

  // Since the last time: the errors that reached the engine's boundary, and the other lines of the
  // log, whether it is on or not.
  std::vector<std::string> TakeErrors();
  std::vector<std::string> TakeLog();

  const std::string& DataDir() const;

 private:
  void NeedRunning() const;
  void NeedStopped() const;

  struct State;
  std::unique_ptr<State> state_;
};
