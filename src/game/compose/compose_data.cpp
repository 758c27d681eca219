/*
 * Answers questions about a board's slots, prices an item by its level and totals what an absence
 * earned, without keeping any state.
 */
#include "game/compose/compose_data.h"

#include <algorithm>
#include <cmath>

namespace ComposeSystem {
namespace {

constexpr double kCostPerLevel = 10;
constexpr int kColorCycle = 10;
constexpr double kLongestPaidAbsence = 6 * 60 * 60;

}  // namespace

bool BoardData::IsFull() const { return std::ranges::count(slots, kEmptySlot) == 0; }

bool BoardData::HasChest() const {
  return std::ranges::any_of(slots, [](int slot) { return slot < kEmptySlot; });
}

CSVCompose ComposeConfig::GetComposeData(int level) {
  const double cost = kCostPerLevel * level;
  return {.level = level, .carId = 1, .second = cost, .reward = 1, .cost = cost};
}

// The second addition and remainder bring a negative level into 0 to 9: -3 leaves -3, then 7, so a
// chest's id also finds a colour.
Color ComposeConfig::GetCommposeSlotColor(int level) {
  return SlotColors[(level % kColorCycle + kColorCycle) % kColorCycle];
}

double OfflineIncome(const BoardData& board, double secondsAway) {
  const double boosted = std::max(std::nearbyint(double{board.speedUpTime}), 0.0);
  const double away = std::min(std::nearbyint(secondsAway), kLongestPaidAbsence);
  // Boosted seconds count three times: 100 seconds away with 20 boosted pay for 80 + 60 = 140.
  const double paid = std::max(away - boosted, 0.0) + boosted * ComposeConfig::ProduceSpeedUpMult;
  double income = 0;
  for (const int level : board.slots) {
    if (level != kEmptySlot) income += ComposeConfig::GetComposeIdleReward(level) * paid;
  }
  return income;
}

}  // namespace ComposeSystem
