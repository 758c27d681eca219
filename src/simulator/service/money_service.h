// The money and ads service as the game calls it. A query answers at once; a request changes the
// ledger after the latency and then answers through a listener. One source file to a topic.
#pragma once

#include "simulator/ledger/withdrawing.h"
#include "simulator/phone/phone.h"
#include "simulator/service/replies.h"

namespace simulator {

class MoneyService : public java::Instance {
 public:
  explicit MoneyService(Phone& phone);

  // The class, whose getInstance() answers `service`.
  static java::Ref StaticSide(java::Ref service);

  void AskForRelogin();
  void LogOut();
  // `coins` have just been paid. With 0 the game only reads the total again.
  void AnnouncePackets(int coins);
  void AnnounceLevel();

 private:
  struct Listeners {
    java::Ref money, video, login, coins, questions, packets, level, signTasks, ranking, pages;
  };

  // money_service.cpp
  void DefineListeners();
  void DefineAccount();
  void DefineConfiguration();
  void DefineSideFeatures();
  void LogIn();
  void SetLoggedOut(bool loggedOut);

  // money_service_adverts.cpp
  void DefineAdverts();
  void DefineVideos();
  void PlayGameVideo(int kind, int entrance);
  void PlayMoneyVideo();
  void PlayFullScreenVideo();
  // Exactly one of `reward` and `onNoReward` runs, unless the video is silent or replaced.
  void PlayRewarded(Video video, std::function<void(Gain)> reward, Action onNoReward = nullptr);
  void CountVideo(Video video, const std::function<void(Gain)>& reward);

  // money_service_rewards.cpp
  void DefineBalances();
  void DefineRewards();
  void DefineSignIn();
  void DefineApps();
  void PayCoinsLater(Cause cause, std::function<int(Ledger&)> earn);
  int PayPacket();
  void InstallLater(const std::string& package);
  void AnnounceCoins(Cause cause, Gain gain);
  void AnnounceMoney(int coins, bool fromVideo);
  void AnnounceSignTasks();

  // money_service_withdrawals.cpp
  using Withdrawer = Refusal (*)(Ledger&, const Rules&, const Withdrawal&);
  void DefineWithdrawals();
  void Withdraw(Withdrawer withdraw, Source source, int fen, const java::Ref& listener);

  const Ledger& ledger() { return account_.Read(); }

  Phone& phone_;
  const Rules& rules_ = phone_.rules;
  Account& account_ = phone_.account;
  Courier& courier_ = phone_.courier;
  Listeners listeners_;
  std::string adPlatform_ = "simulator";
  int lastVideoCoins_ = 0;
  int videosAsked_ = 0;
};

}  // namespace simulator
