// What the player's moves do to the saved game. A move says what the player saw, and is checked
// against the saved board as it is applied: a stale one changes nothing.
#pragma once

#include <optional>
#include <utility>

#include "framework/saves/game_save.h"

namespace board {

using Game = GameSave::SaveData;

// A cell as the player saw it. An empty one has the level kEmptyCell.
struct Seen {
  int cell;
  int level;
};

struct DropResult {
  enum class Kind { kRefused, kMoved, kSwapped, kMerged };

  Kind kind = Kind::kRefused;
  // What a merge has brought with it.
  bool earnsRedPacket = false;
  std::optional<int> unlockedLevel = {};
  // Already counted in the saved game, so that UIUnlock::InitDragon(k) has only to show it.
  std::optional<int> dragon = {};

  bool operator==(const DropResult&) const = default;
};

// A merge is whole when this returns, with its count, its unlock and its dragon, and the popup
// that these owe the player, so that no save can hold half of one.
DropResult Drop(Game& game, Seen fish, Seen target);

// What an unlock popup stands for in the list of those owed: a fish level, or a dragon's row.
constexpr int OwedDragon(int dragon) { return kFirstDragonId + dragon; }
// The player has answered the popup of `owed`. Nothing when it is not owed.
void SettleUnlock(Game& game, int owed);

// Which dragon comes next: a new kind until three are owned, then one of those.
int RandomDragon(const Game& game);
// Draws one, counts it and returns it.
int GrantDragon(Game& game);

enum class Purchase { kPossible, kTooDear, kNoRoom };
Purchase CheckPurchase(const Game& game, double price);
// Into the lowest empty cell, which it returns.
std::optional<int> Buy(Game& game, int level, double price);
// For half the price.
bool Sell(Game& game, Seen fish, double price);
// What the buy button offers.
int BuyLevel(const Game& game);

bool IsPondFull(const Game& game);
bool SendToPond(Game& game, Seen fish);
bool TakeFromPond(Game& game, Seen fish);
// Into the cell that it names or, when that is taken, the lowest empty one. Returns the cell.
std::optional<int> GiveFish(Game& game, Seen fish);

// Takes an empty cell at random for the chest or the coin fish.
std::optional<int> PlaceGift(Game& game);
// Leaves `contents` in the gift's cell: a fish's level, or kEmptyCell.
bool OpenGift(Game& game, int cell, int contents);
int RandomChestLevel(const Game& game);

// The last cell that has a partner, and its lowest partner; or (-1, -1).
std::pair<int, int> FindPair(const Game& game);

// Coins a second from all the fish in the pond, without the speed-up.
double PondIncome(const Game& game);
double LapIncome(int level);
// A lap also adds a little to the red-packet balance.
void PayLap(Game& game, double income);

double PriceOf(int level);
float LapSeconds(int level);

}  // namespace board
