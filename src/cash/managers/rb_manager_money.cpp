// The red-bag manager's balances, tiers, records and withdrawals.
#include <algorithm>

#include "cash/common/cash_toast.h"
#include "cash/common/money.h"
#include "cash/common/service.h"
#include "cash/managers/frb_manager_server.h"
#include "cash/managers/rb_manager.h"
#include "cash/managers/wechat_data_manager.h"
#include "cash/stages/frb_manager.h"
#include "engine/platform/strings.h"
#include "framework/events/rb_event_manager.h"
#include "sdk/keys/rb_events.h"
#include "ui/windows/ui_manager.h"

namespace RBSDKWrapper {
namespace {

using Tiers = std::vector<WithDrawJsonMissionData>;

constexpr int kMinimumWithoutTiersFen = 50;
constexpr float kCollectTouchLock = 0.1f;

// Works on its own copy, so the stored list stays whole, and the order of the tiers is kept.
Tiers OfType(Tiers tiers, int itemType) {
  std::erase_if(tiers, [itemType](const auto& tier) { return tier.itemType != itemType; });
  return tiers;
}

}  // namespace

int RBManager::coins() const { return Service().GetCoins(); }
int RBManager::money() const { return Service().GetCoinsTotal(); }
float RBManager::moneyWithdraw() const { return Yuan(money()); }
int RBManager::GetTomorrowCoins() const { return Service().GetTomorrowCoins(); }
int RBManager::GetYesterdayRewardCoins() const { return Service().GetYesterdayRewardCoins(); }
int RBManager::GetMinTxAmount() const { return Service().GetMinTxAmount(); }

float RBManager::tomorrowMoney() const { return Yuan(Service().GetTomorrowAmount()); }

// The change is stored before the callback runs, so the callback can read it from the manager too.
// On failure the player sees a toast, the callback is not called and the earlier change stays.
void RBManager::ReceiveAllYesterdayCoins(std::function<void(const CoinsChangeData&)> callback) {
  UIManager::Instance().LockUserTouch(kCollectTouchLock);
  Service().ReceiveAllYesterdayCoins(
      [this, callback = std::move(callback)](bool succeeded, const CoinsChangeData& change) {
        if (!succeeded) return CashToast("数据异常，请稍后重试~");
        coinsChangeData = change;
        if (callback) callback(change);
      });
}

// The format is a letter followed by the number of decimals: "F2" turns 1234 fen into "12.34".
// Coins short of a whole fen are dropped by the integer division. A format without a usable number
// gets the short text instead.
std::string RBManager::SwitchCoinsToMoney(std::int64_t coins, std::string_view format) {
  const std::int64_t fen = coins / kCoinsPerFen;
  // The empty case must be caught first, because substr(1) throws on an empty view.
  const auto decimals = format.empty() ? std::nullopt : ParseNumber<int>(format.substr(1));
  if (!decimals || *decimals < 0) return ShortYuanText(fen);
  return fmt::format("{:.{}f}", static_cast<double>(fen) / kFenPerYuan, *decimals);
}

std::string RBManager::SwitchCentsToMoney(std::int64_t cents) { return YuanText(cents); }

// The requests run one after the other, and the false tiers are handed over last because they are
// read from the list that the second answer stores. The callback therefore finds records, tiers
// and the false server's state up to date.
void RBManager::FristRequestWithdrawData(Action callback) {
  RequestTxRecord([this, callback = std::move(callback)] {
    RequestWithDrawTaskState([this, callback] {
      HandOverFalseTiers(isOpen);
      if (callback) callback();
    });
  });
}

// Callers that ask while a request is under way share the queue, and the first answer to arrive
// serves them all.
void RBManager::RequestTxRecord(Action callback) {
  if (callback) recordWaiters_.push_back(std::move(callback));
  Service().GetTxRecord([this](const auto& records) {
    WeChatDataManager::Instance().txRecordmissionData = records;
    CheckShowQQInfo();
    // The queue is emptied before the waiters run, so one that asks again joins a fresh queue
    // instead of changing the list being walked.
    for (const Action& waiter : std::exchange(recordWaiters_, {})) waiter();
  });
}

void RBManager::RequestWithDrawTaskState(Action callback) {
  Service().GetWithDrawTaskState([callback = std::move(callback)](bool, const auto& tiers) {
    WeChatDataManager::Instance().withDrawMissionData = tiers;
    if (callback) callback();
  });
}

// Refers to the shared store, whose content the next answer replaces; copy what has to last
// longer.
const std::vector<TxRecordData>& RBManager::GetTxRecordData() const {
  return WeChatDataManager::Instance().txRecordmissionData.data;
}

const Tiers& RBManager::GetWithDrawListData() const {
  return WeChatDataManager::Instance().withDrawMissionData.datas;
}

Tiers RBManager::GetWithDrawListDataTrue() const {
  return OfType(GetWithDrawListData(), kTrueTier);
}

Tiers RBManager::GetWithDrawListDataFalse() const {
  return OfType(GetWithDrawListData(), kFalseTier);
}

// In true mode the list is taken as empty, which also clears isSpecial. Otherwise the last false
// tier, in the order the service sent them, is the one recorded.
void RBManager::HandOverFalseTiers(bool isTrueMode) {
  const Tiers tiers = isTrueMode ? Tiers() : GetWithDrawListDataFalse();
  FRBManager::I().isSpecial = !tiers.empty();
  if (!tiers.empty()) FRBManagerServer::I().RecordWithdrawData_false(tiers.back());
}

// Amounts are in fen, so without true tiers the answer is half a yuan. The search starts from the
// first tier's amount, which is also the result when no tier has any times left.
int RBManager::GetMinimumWithdrawMoney() const {
  const Tiers tiers = GetWithDrawListDataTrue();
  if (tiers.empty()) return kMinimumWithoutTiersFen;
  int least = tiers.front().curMoney;
  for (const auto& tier : tiers) {
    if (tier.remainTimes > 0) least = std::min(least, tier.curMoney);
  }
  return least;
}

// Asks whether no cheaper true tier is still open. With open tiers of 100 and 300, 100 passes and
// 300 does not. An empty list passes any amount, and the amount itself need not be a tier.
bool RBManager::IsMinimumWithdrawMoney(int cents) const {
  return std::ranges::none_of(GetWithDrawListDataTrue(), [cents](const auto& tier) {
    return tier.remainTimes > 0 && tier.curMoney < cents;
  });
}

bool RBManager::IsWithdrawTargetMoney(int cents) const {
  return std::ranges::count(GetTxRecordData(), cents, &TxRecordData::money) > 0;
}

void RBManager::CheckShowQQInfo() {
  // One record of at least a yuan is enough, and the flag is never cleared here, even if later
  // records no longer hold it.
  isShowQQ |= std::ranges::any_of(GetTxRecordData(),
                                  [](const auto& record) { return record.money >= kFenPerYuan; });
}

void RBManager::TxAll(Action callback) {
  // Noted before the request, while the balance still includes what is being withdrawn.
  txAllRecord = money();
  Service().TxAll([this, callback = std::move(callback)](bool succeeded, const std::string& msg) {
    OnWithdrawn(succeeded, msg, callback);
  });
}

void RBManager::WxWithDraw(Action callback, int moneyFen, int type) {
  const auto answer = [this, callback](bool succeeded, const std::string& msg) {
    OnWithdrawn(succeeded, msg, callback);
  };
  Service().WxWithDraw(answer, moneyFen, type);
}

// Both withdrawals end here. A failure shows a toast and stops, so neither the event nor the
// callback follows.
void RBManager::OnWithdrawn(bool succeeded, const std::string& msg, const Action& callback) {
  if (!succeeded) return CashToast(msg.empty() ? DorvNative::Ads::kWithdrawalQueuedText : msg);
  // Brings the totals of the last gain in line with the balance after the withdrawal, before
  // listeners hear of it.
  if (coinsChangeData) {
    coinsChangeData->totalNumber = coins();
    coinsChangeData->totalAmount = money();
  }
  RBEventManager::Dispatcher(RBEvents::WithDrawSucc);
  if (callback) callback();
}

}  // namespace RBSDKWrapper
