// All that the service knows of the player: plain data, saved whole.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/platform/record.h"

namespace simulator {

inline constexpr int kCoinsPerFen = 100;

// A balance in coins with its running totals: balance == earned + adjusted - withdrawn.
struct Purse {
  int balance = 0;
  std::int64_t earned = 0;
  std::int64_t withdrawn = 0;
  // What setting the balance by hand has added or taken away.
  std::int64_t adjusted = 0;

  int Fen() const { return balance / kCoinsPerFen; }
  bool AddsUp() const { return balance >= 0 && balance == earned + adjusted - withdrawn; }

  RECORD_FIELDS(balance, earned, withdrawn, adjusted)
};

// The numbers are those that a withdrawal request carries.
enum class Source { kCoins = 1, kRedPackets = 2 };

struct Withdrawal {
  Source source = Source::kCoins;
  int fen = 0;
  // Local time, in milliseconds.
  std::int64_t time = 0;

  RECORD_FIELDS(source, fen, time)
};

// What starts afresh at local midnight.
struct Today {
  // Days since 1970-01-01.
  int day = 0;
  int videos = 0;
  int paidVideos = 0;
  // Paid videos that were watched straight after another, to add to its reward.
  int continues = 0;
  bool clockedIn = false;
  // One for each try of a tier.
  std::vector<Withdrawal> tries;

  RECORD_FIELDS(day, videos, paidVideos, continues, clockedIn, tries)
};

struct GameDatum {
  std::string key, value;

  RECORD_FIELDS(key, value)
};

struct Ledger {
  std::string uid;
  // Set by a logout, a relogin or a failed login, and cleared by the next login.
  bool loggedOut = false;

  Purse coins;
  Purse redPackets;
  // In coins; 0 when the account had none.
  int welcomePacket = 0;
  // Oldest first.
  std::vector<Withdrawal> withdrawals;

  int level = 1;
  int videos = 0;
  int videosAtThisLevel = 0;
  int loginDays = 0;
  Today today;

  int clockInDays = 0;
  std::vector<int> signRewardsTaken;

  // A share of each video's coins is put by, to be collected on the next day.
  int tomorrowCoins = 0;
  int yesterdayCoins = 0;

  // Package names. The downloaded app is waiting to be installed.
  std::string downloadedApp;
  std::vector<std::string> installedApps;

  // What the game has asked the service to keep for it.
  std::vector<GameDatum> gameData;

  RECORD_FIELDS(uid, loggedOut, coins, redPackets, welcomePacket, withdrawals, level, videos,
                videosAtThisLevel, loginDays, today, clockInDays, signRewardsTaken, tomorrowCoins,
                yesterdayCoins, downloadedApp, installedApps, gameData)
};

}  // namespace simulator
