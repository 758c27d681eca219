// The places where data from outside enters the game. Each target takes any bytes at all, and
// raises an error when the game mishandles them.
#pragma once

#include <string_view>

namespace fuzz {

// What the store and the ledger hold at a start; see game_targets.cpp.
void Records(std::string_view input);
// What the service says to a running game; see game_targets.cpp.
void Answers(std::string_view input);
// The readers alone, with no game behind them, so that it runs far more often.
void Json(std::string_view input);
// A table, which must also survive being written and read again.
void Csv(std::string_view input);
// A text with markup, to be laid out, drawn and typed.
void Markup(std::string_view input);

}  // namespace fuzz
