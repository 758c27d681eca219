#include "simulator/phone/settings.h"

#include <fmt/core.h>

#include <limits>

#include "engine/core/error.h"
#include "engine/platform/strings.h"
#include "simulator/ledger/account.h"
#include "simulator/ledger/earning.h"

namespace simulator {
namespace {

template <class T>
using Word = std::pair<std::string_view, T>;

constexpr Word<bool> kFlags[] = {{"true", true}, {"false", false}};
constexpr Word<Outcome> kOutcomes[] = {
    {"ok", Outcome::kOk}, {"fail", Outcome::kFail}, {"silent", Outcome::kSilent}};
constexpr Word<Outcome> kVideoOutcomes[] = {{"ok", Outcome::kOk},
                                            {"error", Outcome::kFail},
                                            {"skip", Outcome::kSkip},
                                            {"silent", Outcome::kSilent}};

constexpr int kHighestLevel = 9999;
constexpr float kLongestLatency = 3600;

// The text given for a key, to be read as the kind of value that the key takes.
struct Given {
  std::string_view key, text;

  [[noreturn]] void Refuse(std::string_view accepted) const {
    throw Error(fmt::format("the service value {} must be {}, not \"{}\"", key, accepted, text));
  }

  template <class T, size_t kCount>
  T OneOf(const Word<T> (&words)[kCount]) const {
    std::string names;
    for (const auto& [name, meaning] : words) {
      if (name == text) return meaning;
      names += fmt::format("{}{}", names.empty() ? "one of " : ", ", name);
    }
    Refuse(names);
  }

  template <class T>
  T Number(T least = std::numeric_limits<T>::min(), T most = std::numeric_limits<T>::max()) const {
    const std::optional<T> number = ParseNumber<T>(text);
    if (number && *number >= least && *number <= most) return *number;
    Refuse(fmt::format("a {}number from {} to {}", std::is_integral_v<T> ? "whole " : "", least,
                       most));
  }
};

template <class T>
Assignment Assign(T Settings::*field, T value) {
  return [=](Settings& settings, Account&) { settings.*field = value; };
}

Assignment Assign(Purse Ledger::*purse, int coins) {
  return [=](Settings&, Account& account) {
    account.Change([&](Ledger& ledger) { SetBalance(ledger.*purse, coins); });
  };
}

Assignment AssignLevel(int level) {
  return [=](Settings&, Account& account) {
    account.Change([&](Ledger& ledger) { ledger.level = level; });
  };
}

Assignment AssignNewUser(bool isNew) {
  return [=](Settings&, Account& account) { account.SetNew(isNew); };
}

}  // namespace

Assignment ParseAssignment(std::string_view key, std::string_view value) {
  const Given given{key, value};
  if (key == "login") return Assign(&Settings::login, given.OneOf(kOutcomes));
  if (key == "video") return Assign(&Settings::video, given.OneOf(kVideoOutcomes));
  if (key == "withdraw") return Assign(&Settings::withdraw, given.OneOf(kOutcomes));
  if (key == "tof") return Assign(&Settings::tof, given.Number<int>());
  if (key == "ibu") return Assign(&Settings::ibu, given.OneOf(kFlags));
  if (key == "channel") return Assign(&Settings::channel, std::string(value));
  if (key == "gameConfig") return Assign(&Settings::gameConfig, std::string(value));
  if (key == "latency") return Assign(&Settings::latency, given.Number(0.0f, kLongestLatency));
  if (key == "newUser") return AssignNewUser(given.OneOf(kFlags));
  if (key == "coins") return Assign(&Ledger::coins, given.Number(0, kLargestBalance));
  if (key == "redPackets") return Assign(&Ledger::redPackets, given.Number(0, kLargestBalance));
  if (key == "level") return AssignLevel(given.Number(0, kHighestLevel));
  throw Error(fmt::format(
      "the service has no value \"{}\"; it has login, video, withdraw, tof, ibu, channel, "
      "gameConfig, latency, newUser, coins, redPackets and level",
      key));
}

}  // namespace simulator
