// What the live ad manager does with each of the service's answers.
#include "engine/core/log.h"
#include "framework/events/rb_event_manager.h"
#include "sdk/ads/answer_text.h"
#include "sdk/ads/live_ad_manager.h"
#include "sdk/keys/rb_events.h"

namespace DorvNative::Ads {
namespace {

// Forgets the callback before it runs, so that it can make a new request of its own kind.
template <class Callback, class... Args>
void CallOnce(Callback& pending, const Args&... arguments) {
  // The slot is emptied before the old callback starts; clearing it afterwards would wipe out a
  // callback stored during the call. An answer that finds the slot empty is dropped.
  if (pending) std::exchange(pending, nullptr)(arguments...);
}

template <Record T>
std::string Describe(const std::optional<T>& part) {
  return part ? json::Write(*part) : "";
}

}  // namespace

// These callbacks stay registered after an answer, so a later login, logout or relogin message
// reaches the same one again until it is replaced.
void BVOGetHBManager::HearAccount(BVO::AnswerSlots& slots) {
  slots.LoginSuccessCallBack = WhileAlive(
      *this, [this](const std::string& url, const std::string& name, int coins, int number) {
        CallIfSet(onWxLoginCallBack, true, url, name, coins, number);
      });
  slots.LoginFailCallBack = WhileAlive(*this, [this](const std::string& message) {
    Log("BvoHB.LoginFailCallBack");
    // The message travels in the place of the url and the rest is blank, so a listener has to look
    // at the flag first.
    CallIfSet(onWxLoginCallBack, false, message, "", 0, 0);
  });
  slots.LoginExitCallBack = WhileAlive(*this, [this] {
    Log("BvoHB.LoginExitCallBack");
    CallIfSet(onLoginExitCallBack);
  });
  slots.ReLoginCallBack = WhileAlive(*this, [this](const std::string& message) {
    Log("BvoHB.ReLoginCallBack");
    CallIfSet(onReloginCallBack, message);
  });
  slots.OnUserUpgrade = WhileAlive(*this, [this](int level) {
    Log("服务器返回数据：OnUserUpgrade:  lv ={}", level);
    onUserUpgrade(level);
  });
}

// Success here completes only a plain video. A coin or money request stays owed through it, and is
// completed by the change of balance that pays it.
void BVOGetHBManager::HearVideos(BVO::AnswerSlots& slots) {
  slots.VideoStartCallback = WhileAlive(*this, [this] {
    if (video_.Started()) Log("视频播放回调 onVideoStartCallback");
  });
  slots.VideoSuccessCallback = WhileAlive(*this, [this] { video_.Watched(); });
  slots.VideoErrorCallback =
      WhileAlive(*this, [this](const std::string& message) { video_.Failed(message); });
}

void BVOGetHBManager::HearBalances(BVO::AnswerSlots& slots) {
  slots.MoneyChanged = WhileAlive(*this, [this](double current, double total, bool fromVideo) {
    const MoneyChangeData change(current, total);
    // The flag tells whose money this is: the owed money video's, or the pending GetRedpacket
    // request's. If neither is waiting, the general listener below still hears of the change.
    if (fromVideo) {
      video_.MoneyPaid(change);
    } else {
      CallOnce(onGetRedpacket, true, change);
    }
    onAnyMoneyChanged(change.money, change.total);
  });
  // Fails whichever kind of video is owed, with no reason given; a money callback has no place for
  // one anyway.
  slots.NoMoneyCallback = WhileAlive(*this, [this] { video_.Failed(""); });
  slots.CoinsChanged = WhileAlive(*this, [this](const std::string& text) { OnCoinsChanged(text); });
  slots.RedPacketChanged = WhileAlive(*this, [this](const std::string& text) {
    Log("服务器返回数据：RedPacketChanged: data = {}", text);
    if (text.empty()) return;
    if (const auto change = ReadAnswer<CoinChangeFalseData>(text)) {
      onRedPacketChangeOfFalse(*change);
    }
  });
}

void BVOGetHBManager::OnCoinsChanged(const std::string& text) {
  // Only the log sees the text: the clipboard is the player's, and holds what they copied.
  Log("从sdk获取的CoinsChangeData回调信息(string) {}", text);
  if (text.empty()) return;
  const auto change = ReadAnswer<CoinChangeBaseData>(text);
  if (!change) return;
  // The names bind by position, so they must follow the order of the record's fields: red packets
  // first, then coins.
  const auto& [redPackets, coins] = *change;
  Log("从sdk获取的CoinsChangeData回调信息(序列化)  coinsReward {}", Describe(coins));
  Log("从sdk获取的CoinsChangeData回调信息(序列化)  redReward {}", Describe(redPackets));

  if (redPackets) onRedPacketChangeOfFalse(*redPackets);
  // A change of red packets alone ends here: it has reached its own listener, and neither
  // refreshes the adverts nor counts as a change of coins.
  if (!coins) return;
  // Routing comes first, so the callback that asked for the coins runs before the refresh event
  // and the general listener.
  const bool videoPaid = RouteCoins(*coins);
  // A task reward of 100 coins alone sends no event, but the same reward with 3 red packets does,
  // as does a video that paid 100 coins.
  if (videoPaid || (redPackets && redPackets->number > 0)) {
    RBEventManager::Dispatcher(RBEvents::RefreshAd);
  }
  onAnyCoinsChanged(*coins);
}

// Hands the coins to whoever waits for their cause, and returns true only when a video paid more
// than zero.
bool BVOGetHBManager::RouteCoins(const CoinsChangeData& coins) {
  using enum CoinsChangeData::Cause;
  // Cause 2 has two meanings: with isMulti set it settles the owed coin video, and without it goes
  // to the install listener below.
  if (coins.actionType == kCoinVideo || (coins.actionType == kAppInstall && coins.isMulti)) {
    // Paid for a video that no request is owed: no window flies its coins to the balance, so
    // the balance shows them at once.
    if (!video_.Paid(coins) && coins.number > 0) RBEventManager::Dispatcher(RBEvents::RB_Refresh);
    // The result depends on the amount and not on whether a request was owed. A video paying 0
    // coins still completes its request, but returns false.
    return coins.number > 0;
  }
  // A cause with no case, such as 3, reaches no listener here; OnCoinsChanged still passes it to
  // the general one. Task rewards and yesterday's coins answer a request and use up its callback,
  // while the other two go to standing listeners.
  switch (coins.actionType) {
    case kTaskReward:
      CallOnce(onTaskRewardCallback, coins);
      break;
    case kAppInstall:
      Log("安装奖励");
      onAppInstallReward(coins);
      break;
    case kYesterdayCoins:
      CallOnce(onReceiveAllYesterdayCallback, true, coins);
      break;
    case kFullScreenClosed:
      onFullScreenVideoClosed();
      break;
  }
  return false;
}

void BVOGetHBManager::HearWithdrawals(BVO::AnswerSlots& slots) {
  slots.WxTxSuccessCallback = WhileAlive(*this, [this] { Withdrawn(true, ""); });
  slots.WxTxFailCallback =
      WhileAlive(*this, [this](const std::string& message) { Withdrawn(false, message); });
  slots.TxTaskStateCallback =
      WhileAlive(*this, [this](bool todayAlready, const std::string& array) {
        // The key has to match the field of the record being read: datas for the tiers, data for
        // the records and sign-in tasks.
        const std::string text = Framed("datas", array);
        Log("获取提现项:   {}", text);
        const auto tiers = ReadAnswer<WithDrawMissionData>(text);
        if (!tiers) return;
        Log("GetTxTaskState 提现项数据为{}", Describe(tiers));
        // This callback is kept, so further answers reach it too. The one for withdrawal records
        // below is used up by its first readable answer.
        CallIfSet(onWdTaskStateCallBack, todayAlready, *tiers);
      });
  slots.TxRecordCallback = WhileAlive(*this, [this](const std::string& array) {
    const std::string text = Framed("data", array);
    Log("从SDK获取的提现记录: {}", text);
    if (const auto records = ReadAnswer<TxRecordMissionData>(text)) {
      CallOnce(onTxRecordCallback, *records);
    }
  });
  slots.RedPacketWithdrawalItemsCallback = WhileAlive(*this, [this](const std::string& text) {
    Log("服务器返回数据：RedPacketWithdrawalItemsCallback:  data ={}", text);
    if (const auto items = ReadAnswer<WithDrawMissionFalseData>(text)) {
      onRedPacketWithdrawalItemsCallbackOfFalse(*items);
    }
  });
}

void BVOGetHBManager::HearSignIn(BVO::AnswerSlots& slots) {
  slots.OnSignTaskCallback = WhileAlive(*this, [this](int needed, int viewed, int completable,
                                                      bool signedToday, const std::string& array) {
    Log("服务器返回数据： OnSignTaskCallback: needViewAdCount: {0}, alreadyViewAdCount: {1}, "
        "canCompletedCount{2}, todayAlreadyClockIn: {3}, tasksStr: {4}",
        needed, viewed, completable, BoolText(signedToday), array);
    if (const auto tiers = ReadAnswer<SignTaskListData>(Framed("data", array))) {
      // The braces fill SignTaskData by position. The first three values are all ints, so swapping
      // them would compile and give wrong counts.
      onSignTaskCallback({needed, viewed, completable, signedToday, *tiers});
    }
  });
  slots.OnDoSignCallback = WhileAlive(*this, [this](bool result) {
    Log("服务器返回数据：OnDoSignCallback:  result ={}", BoolText(result));
    onDoSignCallback(result);
  });
}

// An answer names no withdrawal, so it belongs to the one owed, once.
void BVOGetHBManager::Withdrawn(bool succeeded, const std::string& message) {
  // A request made with a null callback is owed an answer as well, so having one owed does not
  // mean there is something to call. A second answer finds nothing owed and is dropped.
  if (const auto owed = withdrawal_.Take()) CallIfSet(*owed, succeeded, message);
}

}  // namespace DorvNative::Ads
