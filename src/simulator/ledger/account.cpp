/*
 * Loads the ledger from its store or opens a new one, and writes it back whole after every change.
 * Reading turns the day first, and Change reads before it changes, so a change lands on the
 * current day. Stored text is accepted only if it parses and its numbers pass the checks here.
 */
#include "simulator/ledger/account.h"

#include <algorithm>
#include <array>

#include "engine/core/error.h"
#include "engine/platform/clock.h"
#include "engine/platform/json.h"
#include "simulator/ledger/earning.h"

namespace simulator {
namespace {

constexpr const char* kStoreName = "service";
constexpr std::string_view kLedgerKey = "ledger";
constexpr std::string_view kUnreadableKey = "ledger.unreadable";

// Follows the wall clock, so it can also go backwards; Read therefore tests for a different day,
// not a later one.
int CurrentDay() { return static_cast<int>(wallclock::Now().Midnight().ms / kMsPerDay); }

// Far beyond any player, and far enough from the ends of their types to go on counting.
constexpr int kLargestCount = 1'000'000'000;
// Bounds withdrawal times too: as milliseconds it is more than 31,000 years.
constexpr std::int64_t kLargestTotal = 1'000'000'000'000'000;

bool IsCount(int count) { return 0 <= count && count < kLargestCount; }
bool IsInRange(std::int64_t value) { return -kLargestTotal < value && value < kLargestTotal; }

bool IsPossible(const Purse& purse) {
  // The range test comes first, so that the sum in AddsUp cannot overflow: three totals below
  // 10^15 stay far inside 64 bits.
  return std::ranges::all_of(std::array{purse.earned, purse.withdrawn, purse.adjusted},
                             IsInRange) &&
         purse.AddsUp();
}

bool IsPossible(const Ledger& ledger) {
  const std::array counts{ledger.welcomePacket,     ledger.level,          ledger.videos,
                          ledger.videosAtThisLevel, ledger.loginDays,      ledger.clockInDays,
                          ledger.tomorrowCoins,     ledger.yesterdayCoins, ledger.today.videos,
                          ledger.today.paidVideos,  ledger.today.continues};
  return IsPossible(ledger.coins) && IsPossible(ledger.redPackets) &&
         std::ranges::all_of(counts, IsCount) &&
         std::ranges::all_of(ledger.withdrawals, IsInRange, &Withdrawal::time);
}

}  // namespace

Account::Account(const std::string& folder, const Rules& rules)
    : rules_(rules), store_(folder, kStoreName) {
  if (!Load()) OpenAfresh();
}

const Ledger& Account::Read() {
  if (const int day = CurrentDay(); day != ledger_.today.day) {
    TurnDay(ledger_, day);
    Save();
  }
  return ledger_;
}

void Account::SetNew(bool isNew) {
  isNew_ = isNew;
  // A packet loaded from the store was given in an earlier run, so then only the flag changes and
  // the purse is left alone.
  if (wasWelcomedBefore_) return;
  Change([&](Ledger& ledger) {
    isNew ? GrantWelcomePacket(ledger, rules_) : RevokeWelcomePacket(ledger);
  });
}

void Account::OpenAfresh() {
  ledger_ = OpenLedger(rules_, CurrentDay(), random_);
  isNew_ = true;
  wasWelcomedBefore_ = false;
  Save();
}

bool Account::Load() {
  if (!store_.Has(kLedgerKey)) return false;
  const std::string text = store_.GetString(kLedgerKey);
  // Stands as the reason when the text parses but IsPossible refuses it.
  std::string why = "it does not add up";
  const std::optional<Ledger> stored = json::Read<Ledger>(text, &why);
  if (!stored || !IsPossible(*stored)) {
    // Has to happen before returning false, because the constructor then opens a new ledger and
    // saves it over the old key.
    store_.SetString(kUnreadableKey, text);
    ReportWarning("the simulated service's ledger was set aside: " + why);
    return false;
  }
  ledger_ = *stored;
  wasWelcomedBefore_ = ledger_.welcomePacket > 0;
  return true;
}

void Account::Save() { store_.SetString(kLedgerKey, json::Write(ledger_)); }

}  // namespace simulator
