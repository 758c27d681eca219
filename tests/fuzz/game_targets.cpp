// The targets that run the whole game. Beside a Visit's steps, an input has lines that say what is
// stored, or what the service says:
//
//   store KEY TEXT, store-int KEY N, ledger TEXT
//   QUERY RESULT             as "getCoins 500": the service's answer from then on
//   CALLBACK ARGUMENTS...    as "onUpgrade 3": sent through the game's own listener
#include <algorithm>

#include "engine/platform/store.h"
#include "engine/platform/strings.h"
#include "fuzz/targets.h"
#include "fuzz/visit.h"
#include "sdk/bridge/java_side.h"
#include "sdk/bridge/proxies.h"

namespace fuzz {
namespace {

using namespace BVO;

// Keeps the longest input well within a fuzzer's patience, so that only a real hang exceeds it.
constexpr size_t kMostLines = 60;

// Java's letters for types: Z boolean, I int, J long, D double; and S for a String.
struct Query {
  std::string_view method;
  char result;
};

// clang-format off
constexpr Query kQueries[] = {
    {"getGameConfig", 'S'}, {"getRewardConfig", 'S'}, {"getApkInfo4Kesti", 'S'},
    {"getDLApksInfo4Kesti", 'S'}, {"getUid", 'S'}, {"getQQ", 'S'}, {"getChannel", 'S'},
    {"getCoins", 'I'}, {"getAmount", 'I'}, {"getUserLevel", 'I'}, {"tof", 'I'},
    {"getMinTxAmount", 'I'}, {"getContinueNum", 'I'}, {"getDirectNum", 'I'},
    {"getYesterdayRewardCoins", 'I'}, {"getTomorrowCoins", 'I'}, {"getTomorrowAmount", 'I'},
    {"getRedPacketNumber", 'J'}, {"getRedPacketAmount", 'J'}, {"getNewUserRedPacket", 'J'},
    {"getTotalMoney", 'D'},
    {"getIBU", 'Z'}, {"isNew", 'Z'}, {"isFake", 'Z'}, {"isBeyondMax", 'Z'}};
// clang-format on

template <class Listener>
java::Ref Make() {
  return std::make_shared<Listener>();
}

struct Callback {
  std::string_view name;
  java::Ref (*listener)();
  std::string_view method, parameters;
};

constexpr Callback kCallbacks[] = {
    {"onCoins", Make<BvoCoinsChangeBridgeListenerProxy>, "onCoinsChange", "S"},
    {"onRedPacket", Make<RedPacketChangeListenerProxy>, "onRedPacketChange", "S"},
    {"onMoney", Make<BvoHBBridgeListenerProxy>, "onMoneyChanged", "DDZ"},
    {"onNoMoney", Make<BvoHBBridgeListenerProxy>, "onNoMoneyClose", ""},
    {"onVideoStart", Make<BvoVideoBridgeListenerProxy>, "onStart", ""},
    {"onVideoSuccess", Make<BvoVideoBridgeListenerProxy>, "onSuccess", ""},
    {"onVideoError", Make<BvoVideoBridgeListenerProxy>, "onError", "S"},
    {"onLogin", Make<LoginCallbackBridgeListenerProxy>, "onSuccess", "SSII"},
    {"onLoginFail", Make<LoginCallbackBridgeListenerProxy>, "onFail", "S"},
    {"onLogout", Make<LoginCallbackBridgeListenerProxy>, "onExit", ""},
    {"onRelogin", Make<LoginCallbackBridgeListenerProxy>, "onReLogin", "S"},
    {"onUpgrade", Make<UserUpgradeListenerProxy>, "onUpgrade", "I"},
    {"onSignTasks", Make<SignTasksListener4KestiProxy>, "onCallback", "IIIZS"},
    {"onSigned", Make<DoSignListenerProxy>, "onResult", "Z"},
    {"onTiers", Make<TxTaskBridgeListenerProxy>, "onTaskCallBack", "ZS"},
    {"onItems", Make<RedPacketWithdrawItemsListenerProxy>, "onCallback", "S"},
    {"onRecords", Make<TxRecordBridgeListenerProxy>, "onCallBack", "S"},
    {"onWithdrawn", Make<WxTxBridgeListenerProxy>, "onSuccess", "JJ"},
    {"onWithdrawFail", Make<WxTxBridgeListenerProxy>, "onFail", "S"},
};

// Quotes round a text are left off; they are there to have it mutated as one.
java::Value ValueOf(char type, std::string_view text) {
  if (type == 'Z') return text == "true";
  if (type == 'I') return ParseNumber<int>(text).value_or(0);
  if (type == 'J') return ParseNumber<std::int64_t>(text).value_or(0);
  if (type == 'D') return std::strtod(std::string(text).c_str(), nullptr);
  const bool isQuoted = text.size() >= 2 && text.starts_with('"') && text.ends_with('"');
  return std::string(isQuoted ? text.substr(1, text.size() - 2) : text);
}

bool AnswerQuery(std::string_view line) {
  const auto* query = std::ranges::find(kQueries, TakeWord(line), &Query::method);
  if (query == std::end(kQueries)) return false;
  const auto service = java::FindClass(kMoneyAdsClass)->Call<java::Ref>("getInstance");
  std::visit(
      [&](auto result) {
        service->Define(std::string(query->method), [result] { return result; });
      },
      ValueOf(query->result, line));
  return true;
}

// The last argument is the rest of the line.
void CallBack(std::string_view line) {
  const auto* callback = std::ranges::find(kCallbacks, TakeWord(line), &Callback::name);
  if (callback == std::end(kCallbacks)) return;
  std::vector<java::Value> arguments;
  for (const char type : callback->parameters) {
    const bool isLast = arguments.size() + 1 == callback->parameters.size();
    arguments.push_back(ValueOf(type, isLast ? line : TakeWord(line)));
  }
  callback->listener()->Invoke(callback->method, arguments);
}

void Plant(Visit& visit, std::string_view line) {
  const std::string_view verb = TakeWord(line);
  if (verb == "ledger") {
    Store(visit.DataDir(), "service").SetString("ledger", line);
    return;
  }
  const std::string_view key = TakeWord(line);
  if (key == "Signin") return;
  if (verb == "store") visit.Store(key, line);
  if (verb == "store-int") visit.StoreInt(key, ParseNumber<int>(line).value_or(0));
}

std::vector<std::string> LinesOf(std::string_view input) {
  std::vector<std::string> lines = Split(input, "\n");
  lines.resize(std::min(lines.size(), kMostLines));
  return lines;
}

}  // namespace

void Records(std::string_view input) {
  const std::vector<std::string> lines = LinesOf(input);
  Visit visit;
  for (const std::string& line : lines) Plant(visit, line);
  visit.Start();
  visit.FinishLoading();
  for (const std::string& line : lines) visit.Step(line);
  visit.End();
}

// The queries that an input begins with are in place before the game's scene asks them.
void Answers(std::string_view input) {
  const std::vector<std::string> lines = LinesOf(input);
  Visit visit;
  Plant(visit, R"(store gameGameSave+SaveData {"isTutorial":true,"levelNowList":[0,0,1,1,2,2,)"
               R"(-1,-1],"unLockLevel":6,"mixCount":7})");
  visit.Start();
  auto line = std::ranges::find_if_not(lines, AnswerQuery);
  visit.FinishLoading();
  for (; line != lines.end() && visit.IsRunning(); ++line) {
    if (AnswerQuery(*line) || visit.Step(*line)) continue;
    CallBack(*line);
    visit.Frames();
  }
  visit.End();
}

}  // namespace fuzz
