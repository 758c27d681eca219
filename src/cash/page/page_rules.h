// What the withdraw page allows and what it says, apart from any window.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "cash/withdraw/withdraw_rules.h"

namespace page {

using withdraw::Record, withdraw::Tier, withdraw::Verdict;

// --- Withdrawing

// Nothing when there is no such tier, or its status is one that the page does not know.
std::optional<Verdict> JudgeTier(const std::vector<Tier>& tiers, int index);
Verdict JudgeWholeBalance(int coins, int minimumFen);

// --- Amounts and texts

// To the nearest fen, and a half to the even one.
float RoundedYuan(int coins);
std::string StateText(const Record& record);
// Names whole fen only, since the service pays no part of one.
std::string SuccessText(int coins);
std::string BalanceTipText(float yuan, bool isEnough);

// --- The list of records

inline constexpr float kRecordPitch = 200;
// The grid is stretched over a track of this height, and is never shorter than that many rows.
inline constexpr float kRecordTrackHeight = 1900;
inline constexpr int kFewestRecordRows = 8;

// By how much the grid is higher than its track.
float RecordGridOverhang(int rows);

// --- The bonus of a coupon video

// In coins, without `max`.
struct BonusRange {
  int min, max;

  bool operator==(const BonusRange&) const = default;
};

// The richer the player is in the game's currency, the less.
BonusRange BonusFor(double gameCoins);
}  // namespace page
