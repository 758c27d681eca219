// What must hold after every frame, whatever the player and the world have done. It watches across
// restarts, so progress that a restart loses breaks a rule like any other loss.
#pragma once

#include <array>
#include <optional>
#include <string>

#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "framework/saves/game_save.h"

class GameManager;
class UIGameMain;

namespace soak {

class Referee {
 public:
  using Game = GameSave::SaveData;

  struct Tally {
    long long merges = 0, purchases = 0, sales = 0, chests = 0;
  };

  // Raises an Error that says what is wrong. `wasRelease`: the finger was lifted in this frame.
  void Inspect(bool wasRelease);

  // What a restart would find.
  const Game& saved() const { return saved_; }
  const Tally& tally() const { return tally_; }

 private:
  void Account(const Game& before, const Game& after, bool wasRelease);
  int CountPurchases();
  void CheckScreen(const UIGameMain& screen);

  std::string savedText_;
  Game saved_;
  // As of the frame before. A gift is not saved when it comes.
  std::vector<int> liveCells_;
  // As the frame before left it, which is what a finger lifted in this one is judged on: the bin
  // grows while a fish is held over it and shrinks back in the frame that drops one.
  Rect binShown_;
  Handle<GameManager> manager_;
  int purchasesSeen_ = 0;
  // By cell: the game time when its fish was last at rest, or swimming where it can be seen.
  std::array<double, kCellCount> lastAtRest_{};
  // The game time when the counter was last right.
  double lastCounted_ = 0;
  int framesToCensus_ = 0;
  Tally tally_;
};

}  // namespace soak
