// Which withdrawals the service allows, and what they do to a ledger.
#pragma once

#include <optional>

#include "simulator/ledger/ledger.h"
#include "simulator/ledger/rules.h"

namespace simulator {

// The reason, in the player's words; nothing when the withdrawal is allowed.
using Refusal = std::optional<std::string>;

inline constexpr const char* kLoginExpired = "登录已失效，请重新登录";

int TriesLeft(const Ledger& ledger, Source source, const Tier& tier);
Refusal CheckTier(const Ledger& ledger, Source source, const Tier& tier);
// The cheapest with a try left today, or null.
const Tier* NextStarterTier(const Ledger& ledger, const Rules& rules);

// A refused withdrawal changes nothing.
Refusal WithdrawTier(Ledger& ledger, const Rules& rules, const Withdrawal& request);
// Any amount from the least up. It uses no tier's try.
Refusal WithdrawAmount(Ledger& ledger, const Rules& rules, const Withdrawal& request);

// As "0.3元".
std::string YuanText(int fen);

}  // namespace simulator
