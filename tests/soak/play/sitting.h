// One player's time with the game, from an empty data folder. Every move is a line of a driver
// script, which is written down before it is run, and after which the referee looks at the game.
#pragma once

#include <cstdint>
#include <iosfwd>
#include <string>

#include "driver/driver.h"
#include "soak/money/money_watch.h"
#include "soak/play/referee.h"

namespace soak {

// A move that the game fails at, or that the referee objects to, raises an Error. A payment that no
// source explains is written into the script where it happened, and counted.
class Sitting {
 public:
  Sitting(std::uint64_t seed, int windowHeight, std::ostream& script);

  void Do(const std::string& line);
  void Note(const std::string& comment);

  // Each takes one frame, and does nothing once the game has quit.
  void Press(Vec2 position);
  void Move(Vec2 position);
  void Release();
  void Frame(float seconds);

  void Tap(Vec2 position);
  void Drag(Vec2 from, Vec2 to);
  // False when a target is missing or covered.
  bool TryTap(std::string_view target);
  bool TryDrag(std::string_view from, std::string_view to);
  // In the longest frames that the game takes whole.
  void Wait(float seconds);

  // For looking only: a move made on it would be missing from the script.
  const Driver& driver() const { return driver_; }
  const Referee& referee() const { return referee_; }
  MoneyTally money() const { return money_.tally(); }
  long long lines() const { return lines_; }

 private:
  void DoIfRunning(const std::string& line);

  MoneyWatch money_;
  Driver driver_;
  Referee referee_;
  std::ostream& script_;
  long long lines_ = 0;
  // The path of what the finger went down on, until it is lifted.
  std::string pressed_;
};

}  // namespace soak
