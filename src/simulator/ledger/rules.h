// The service's terms, read from config/service.json. Amounts are coins unless named fen.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/platform/record.h"

namespace simulator {

// Both ends included.
struct Span {
  int min = 0, max = 0;

  RECORD_FIELDS(min, max)
};

struct VideoRules {
  float seconds = 0;
  Span coins, packet;
  // Videos that pay nothing are never refused: the game needs them to withdraw.
  int paidPerDay = 0;
  int continuesPerDay = 0;
  int tomorrowPercent = 0;
  int perLevel = 0;
  int perAppOffer = 0;

  RECORD_FIELDS(seconds, coins, packet, paidPerDay, continuesPerDay, tomorrowPercent, perLevel,
                perAppOffer)
};

struct RewardWeights {
  int coins = 0, red = 0, hybrid = 0;

  RECORD_FIELDS(coins, red, hybrid)
};

struct Tier {
  int fen = 0;
  int triesPerDay = 0;
  int level = 0;
  int loginDays = 0;

  RECORD_FIELDS(fen, triesPerDay, level, loginDays)
};

struct SignTier {
  int days = 0, fen = 0;

  RECORD_FIELDS(days, fen)
};

struct App {
  std::string package, name, slogan;
  // A sprite's name.
  std::string icon;

  RECORD_FIELDS(package, name, slogan, icon)
};

struct Rules {
  // Both raise an error that says what is wrong with the file.
  static Rules Load();
  static Rules Parse(std::string_view text);

  const App* FindApp(std::string_view package) const;

  int welcomePacket = 0;
  // For merges and level awards.
  Span packet;
  int taskCoins = 0;

  VideoRules video;
  RewardWeights rewardWeights;

  int leastWithdrawalFen = 0;
  // Each list runs from the cheapest up. The last two are paid from the red packets; the starter
  // tiers are those that the game's false mode lets a player take.
  std::vector<Tier> coinTiers, starterTiers, packetTiers;

  int videosToClockIn = 0;
  std::vector<SignTier> signTiers;

  float installSeconds = 0;
  int installCoins = 0;
  std::vector<App> apps;

  std::string playerName, avatar, supportGroup;

  RECORD_FIELDS(welcomePacket, packet, taskCoins, video, rewardWeights, leastWithdrawalFen,
                coinTiers, starterTiers, packetTiers, videosToClockIn, signTiers, installSeconds,
                installCoins, apps, playerName, avatar, supportGroup)
};

}  // namespace simulator
