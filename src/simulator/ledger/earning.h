// How a ledger grows: days, videos, packets, sign-in and app installs.
#pragma once

#include "simulator/ledger/ledger.h"
#include "simulator/ledger/rules.h"

class Random;

namespace simulator {

// No balance grows beyond this, so that every sum fits the answers' 32 bits.
inline constexpr int kLargestBalance = 2'000'000'000;

// What a change has put into the two purses, in coins.
struct Gain {
  int coins = 0;
  int redPackets = 0;
  int tomorrow = 0;
};

// Returns what fitted in.
int Earn(Purse& purse, int coins);
void SetBalance(Purse& purse, int coins);

Ledger OpenLedger(const Rules& rules, int day, Random& random);
// Each does nothing when repeated.
void GrantWelcomePacket(Ledger& ledger, const Rules& rules);
void RevokeWelcomePacket(Ledger& ledger);
// Only a later day counts as a login day, but any other day starts afresh, so that a clock that
// was once wrong does not lock the player out.
void TurnDay(Ledger& ledger, int day);

enum class VideoPays { kNothing, kCoins, kPacket, kCoinsAndPacket };

struct Video {
  VideoPays pays = VideoPays::kNothing;
  bool isContinue = false;
};

int PaidVideosLeft(const Ledger& ledger, const Rules& rules);
int ContinuesLeft(const Ledger& ledger, const Rules& rules);
Gain WatchVideo(Ledger& ledger, const Rules& rules, Video video, Random& random);

int EarnPacket(Ledger& ledger, const Rules& rules, Random& random);
int CollectYesterday(Ledger& ledger);

// False when it is done for today, or too few videos were watched.
bool ClockIn(Ledger& ledger, const Rules& rules);
bool HasTaken(const Ledger& ledger, const SignTier& tier);
bool MayTake(const Ledger& ledger, const SignTier& tier);
// The red packets paid; 0 when that tier is unknown, not reached or already taken.
int TakeSignReward(Ledger& ledger, const Rules& rules, int days);

bool IsInstalled(const Ledger& ledger, std::string_view package);
// The app that the latest video has downloaded, or null.
const App* OfferedApp(const Ledger& ledger, const Rules& rules);
// The coins paid; 0 for an app that is unknown or already installed.
int InstallApp(Ledger& ledger, const Rules& rules, const std::string& package);

}  // namespace simulator
