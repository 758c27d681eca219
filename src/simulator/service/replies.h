// The ledger in the shapes in which the game reads it: JSON, but for the offered app.
#pragma once

#include "simulator/ledger/earning.h"

namespace simulator {

// The game routes a coin change by these numbers.
enum class Cause {
  kTask = 0,
  kVideo = 1,
  kInstall = 2,
  kBehavior = 3,
  kYesterday = 4,
  kFullScreenClosed = 5,
};

namespace replies {

// `ledger` already holds the gain.
std::string CoinChange(const Ledger& ledger, const Rules& rules, Cause cause, Gain gain);
std::string PacketChange(const Ledger& ledger, int coins);

std::string Tiers(const Ledger& ledger, const Rules& rules, bool withStarterTier);
std::string PacketTiers(const Ledger& ledger, const Rules& rules);
// Newest first.
std::string Records(const Ledger& ledger);
std::string SignTiers(const Ledger& ledger, const Rules& rules);

std::string Apps(const Ledger& ledger, const Rules& rules);
// As "name_icon_state"; empty when there is no offer.
std::string AppOffer(const Ledger& ledger, const Rules& rules);
// The player is alone on this service.
std::string Ranking(const Ledger& ledger, const Rules& rules, int places);
std::string GameData(const Ledger& ledger);

// The picture's file in Base64.
std::string Picture(std::string_view sprite);

}  // namespace replies
}  // namespace simulator
