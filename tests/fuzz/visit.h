// A short visit to the real game, steered by the lines of a fuzzer's input:
//
//   open WINDOW, tap TARGET, drag FROM TO    as for the driver; skipped when they cannot be done
//   wait SECONDS                             at most ten
//   poke SEED                                taps a few controls at random
//   roam SEED                                opens a window at random, and pokes
#pragma once

#include <string_view>

#include "driver/driver.h"

class Random;

namespace fuzz {

// Takes the first word off a line, with the space after it.
std::string_view TakeWord(std::string_view& line);

// Its player is signed in and has had the welcome packet, and its game has not started yet.
class Visit : public Driver {
 public:
  Visit();

  // Raises an error when the main screen does not come.
  void FinishLoading();
  // False when the line is not one of the steps above.
  bool Step(std::string_view line);
  // Quits. Raises an error when one has reached the engine's boundary, or when the game has left
  // a save that it would have to repair.
  void End();

 private:
  void Pass(float seconds);
  void Settle();
  void OpenIfPossible(const std::string& window);
  void Poke(Random& random);
  bool HasMainScreen() const;
};

}  // namespace fuzz
