// Which withdrawal may go ahead, and what the player is told when it may not.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "sdk/ads/records.h"

namespace withdraw {

using Tier = DorvNative::Ads::WithDrawJsonMissionData;
using Item = DorvNative::Ads::WithDrawJsonMissionFalseData;
using Record = DorvNative::Ads::TxRecordData;

// What a press of a withdraw button leads to.
struct Verdict {
  enum Step { kVideo, kTipDialog, kToast };

  Step step;
  std::string toast = {};

  bool operator==(const Verdict&) const = default;
};

Verdict Refuse(std::string toast);

// The tries that are left today, also when that is none.
std::string TriesText(int tries);
// The same, or an invitation for tomorrow.
std::string TriesText(const Tier& tier);

// --- Tiers of the true red bag

// `isCheapest` says that no cheaper tier is still open.
Verdict JudgeTier(const Tier& tier, bool isCheapest, int coins);
// No try is left, and the records show that amount.
bool IsUsedUp(const Tier& tier, const std::vector<Record>& records);

// --- Items of the false red bag

struct FalseStanding {
  std::int64_t fen = 0;
  int extraLoginDays = 0;
  int videosWatched = 0;
  // The list begins with an item that asks only for videos.
  bool isNewReward = false;
};

enum class Condition { kNone, kBalance, kLoginDays, kLevel };

Verdict JudgeItem(const Item& item, bool isCheapest, const FalseStanding& standing);
// The first condition that stands between the player and the item.
Condition NextCondition(const Item& item, const FalseStanding& standing);
// Asks for the missing login days, or else for the level.
std::string DaysOrLevelText(const Item& item, int extraLoginDays);

// --- The share of the balance that a user level may withdraw

struct RateStep {
  int roleLvLimit;
  int rateLimit;  // Percent.
};
inline constexpr std::array<RateStep, 4> kRateSteps{{{1, 1}, {26, 5}, {30, 20}, {35, 100}}};

// The rate of the highest step that the level has reached.
int RateAtLevel(int level);
Verdict JudgeRateStep(int step, int coins, int minimumFen);

}  // namespace withdraw
