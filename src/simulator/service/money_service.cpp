#include "simulator/service/money_service.h"

#include <algorithm>

#include "engine/platform/device.h"
#include "engine/platform/json.h"

namespace simulator {
namespace {

constexpr const char* kClassName = "com.yelt.MoneyAdsManager";
constexpr int kUnzipRefused = -1;

// A page's place in this list is the number with which its closing is reported.
constexpr const char* kPages[] = {"gotoCoinsMarket", "gotoCashPage", "showNewRed",
                                  "show1000Entrance", "showDLDialog"};

void Keep(std::vector<GameDatum>& data, const GameDatum& datum) {
  std::erase_if(data, [&](const GameDatum& old) { return old.key == datum.key; });
  data.push_back(datum);
}

}  // namespace

MoneyService::MoneyService(Phone& phone) : Instance(kClassName), phone_(phone) {
  DefineListeners();
  DefineAccount();
  DefineConfiguration();
  DefineSideFeatures();
  DefineAdverts();
  DefineVideos();
  DefineBalances();
  DefineRewards();
  DefineSignIn();
  DefineApps();
  DefineWithdrawals();
}

java::Ref MoneyService::StaticSide(java::Ref service) {
  auto staticSide = std::make_shared<java::Instance>(kClassName);
  staticSide->Define("getInstance", [service] { return service; });
  return staticSide;
}

void MoneyService::DefineListeners() {
  const auto setter = [this](const char* method, java::Ref& slot) {
    Define(method, [&slot](java::Ref listener) { slot = std::move(listener); });
  };
  setter("setMoneyChangedListener", listeners_.money);
  setter("setVideoListener", listeners_.video);
  setter("setLoginCallback", listeners_.login);
  setter("setCoinsChangeListener", listeners_.coins);
  setter("setQuestionsListener", listeners_.questions);
  setter("setRedPacketChangeListener", listeners_.packets);
  setter("setUserUpgradeListener", listeners_.level);
  setter("setSignTask4KestiListner", listeners_.signTasks);
  setter("setRankingListener", listeners_.ranking);
  setter("setNoParamCallback", listeners_.pages);
}

void MoneyService::DefineAccount() {
  Define("login", [this] { LogIn(); });
  Define("getUid", [this] { return ledger().uid; });
  Define("getDeviceID", [this] { return "device-" + ledger().uid; });
  Define("getTk", [this] { return ledger().loggedOut ? "" : "session-" + ledger().uid; });
  Define("isNew", [this] { return account_.IsNew(); });
  Define("getUserLevel", [this] { return ledger().level; });
  Define("getVDLevel", [this] { return ledger().level; });
  Define("resetUserData", [this] { account_.OpenAfresh(); });
  Define("getGameData", [this] { return replies::GameData(ledger()); });
  Define("pushGameData", [this](std::string key, std::string value) {
    account_.Change([&](Ledger& ledger) { Keep(ledger.gameData, {key, value}); });
  });
}

void MoneyService::DefineConfiguration() {
  const Settings& settings = phone_.settings;
  Define("tof", [&settings] { return settings.tof; });
  Define("isFake", [&settings] { return settings.tof < 0; });
  Define("hbModel", [&settings] { return settings.tof < 0 ? 0 : 1; });
  Define("getIBU", [&settings] { return settings.ibu; });
  Define("getChannel", [&settings] { return settings.channel; });
  Define("getGameConfig", [&settings] { return settings.gameConfig; });
  Define("getRewardConfig", [this] { return json::Write(rules_.rewardWeights); });
  Define("getQQ", [this] { return rules_.supportGroup; });
  Define("getBrand", [] { return Device::Current().model; });
  Define("getIP", [] { return std::string("127.0.0.1"); });
  Define("getTokenGroup", [] { return std::string("default"); });
  // The service sets no play-time limit of its own, and flags no player as being of low value.
  Define("getYsdkSwitch", [] { return 0; });
  Define("isLow", [] { return false; });
}

void MoneyService::DefineSideFeatures() {
  phone_.DefineNoted(*this, "requestPermissions");
  phone_.DefineNoted(*this, "requestCalendarPermission");
  phone_.DefineNoted<std::string, int>(*this, "share");
  phone_.DefineNoted<std::string, std::string>(*this, "funReprt");
  phone_.DefineNoted<std::string>(*this, "onTargetClicked");

  // A phone would open a page of the service's; here it closes again at once.
  for (int page = 0; page < std::ssize(kPages); ++page) {
    Define(kPages[page], [this, page] {
      phone_.Note(kPages[page]);
      phone_.TellLater(listeners_.pages, "onCallback", page);
    });
  }
  Define("queryQuestions",
         [this](int page) { phone_.TellLater(listeners_.questions, "onCallback", page, "[]"); });
  Define("getRanking", [this](int places) {
    phone_.TellLater(listeners_.ranking, "onCallback", replies::Ranking(ledger(), rules_, places));
  });
  Define("getZxingImage", [](int /*size*/) { return replies::Picture("icon/app"); });
  // The simulator touches no file but its ledger.
  Define("unZipFile", [this](std::string file, std::string target) {
    phone_.Note("unZipFile", file, target);
    return kUnzipRefused;
  });
}

void MoneyService::LogIn() {
  const Outcome outcome = phone_.settings.login;
  if (outcome == Outcome::kSilent) return;
  phone_.Later([this, outcome] {
    SetLoggedOut(outcome != Outcome::kOk);
    if (ledger().loggedOut) {
      return courier_.Tell(listeners_.login, "onFail", "登录失败，请稍后重试");
    }
    const std::string avatar = "data:image/svg+xml;base64," + replies::Picture(rules_.avatar);
    const Purse& coins = ledger().coins;
    courier_.Tell(listeners_.login, "onSuccess", avatar, rules_.playerName, coins.balance,
                  coins.Fen());
  });
}

void MoneyService::AskForRelogin() {
  SetLoggedOut(true);
  phone_.TellLater(listeners_.login, "onReLogin", kLoginExpired);
}

void MoneyService::LogOut() {
  SetLoggedOut(true);
  phone_.TellLater(listeners_.login, "onExit");
}

void MoneyService::SetLoggedOut(bool loggedOut) {
  account_.Change([&](Ledger& ledger) { ledger.loggedOut = loggedOut; });
}

void MoneyService::AnnounceLevel() { courier_.Tell(listeners_.level, "onUpgrade", ledger().level); }

}  // namespace simulator
