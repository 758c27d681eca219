#include "simulator/ledger/account.h"

#include "engine/core/error.h"
#include "engine/platform/clock.h"
#include "engine/platform/json.h"
#include "simulator/ledger/earning.h"

namespace simulator {
namespace {

constexpr const char* kStoreName = "service";
constexpr std::string_view kLedgerKey = "ledger";
constexpr std::string_view kUnreadableKey = "ledger.unreadable";

int CurrentDay() { return static_cast<int>(wallclock::Now().Midnight().ms / kMsPerDay); }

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
  std::string why = "it does not add up";
  const std::optional<Ledger> stored = json::Read<Ledger>(text, &why);
  if (!stored || !stored->coins.AddsUp() || !stored->redPackets.AddsUp()) {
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
