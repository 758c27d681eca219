/*
 * Stands between the money service and the windows. Requests go out without a result; most answers
 * reach the listeners registered in Init, which store the data and then raise an event without it,
 * so windows read the fields here. Storing must therefore come before raising. Signing in is the
 * exception, as its answer only shows a toast. The totals are copies, taken in Init and again
 * whenever a red packet arrives.
 */
#include "cash/managers/frb_manager_server.h"

#include <algorithm>

#include "cash/common/cash_toast.h"
#include "cash/common/money.h"
#include "cash/common/service.h"
#include "cash/stages/frb_data_manager.h"
#include "framework/events/rb_event_manager.h"
#include "framework/tools/capped.h"
#include "sdk/keys/rb_events.h"

namespace RBSDKWrapper {
namespace {

// Leaves room for the sums that the windows make of a total.
std::int64_t Bounded(std::int64_t total) {
  // Nearly a ten-thousandth of the largest 64-bit number, so adding or subtracting int-sized
  // amounts cannot overflow. Negative totals are kept, down to the same bound.
  constexpr std::int64_t kLargestTotal = 1'000'000'000'000'000;
  return std::clamp(total, -kLargestTotal, kLargestTotal);
}

int TestCoins() {
  const FRBDataManager& record = FRBDataManager::I();
  return record.isUseTestData() ? record.fAmountTest() : 0;
}

}  // namespace

void FRBManagerServer::Init() {
  // The exchange lets the listeners be added once only; added again, they would handle each answer
  // twice.
  if (!std::exchange(isInit_, true)) {
    auto& service = Service();
    if (service.IsNew()) {
      // Kept at 0 or above because the packet is subtracted from the balance, where a negative one
      // would raise it. For a player who is not new it stays 0.
      mNewUserRedPacket_ = std::max(Capped(service.GetNewUserRedPacket()), 0);
    }
    service.AddRedPackerChanged([this](const auto& data) { RedPacketChanged(data); });
    service.AddRedPacketWithdrawalItemsCallbackOfFalse(
        [this](const auto& data) { RedPacketWithdrawalItemsCallback(data); });
    service.AddSignTaskCallback([this](const auto& data) { SignTaskCallback(data); });
    service.AddDoSignCallback(
        [](bool succeeded) { CashToast(succeeded ? "打卡成功!" : "打卡失败，请稍后重试"); });
  }
  RefreshTotals();
}

void FRBManagerServer::RefreshTotals() {
  redPacketAmount = Bounded(Service().GetRedPacketAmount());
  redPacketNumber = Bounded(Service().GetRedPacketNumber());
}

std::int64_t FRBManagerServer::coinsTotal() const {
  // With 5000 coins at the service and an unopened packet of 3000, this gives 2000. After
  // ClearNewUserRedPacket it gives 5000, with no change at the service.
  return redPacketNumber - mNewUserRedPacket_ + TestCoins();
}

std::int64_t FRBManagerServer::moneyTotal() const {
  // The service's amount is already in fen, so only the packet and the test coins, which are in
  // coins, are divided.
  return redPacketAmount - mNewUserRedPacket_ / kCoinsPerFen + TestCoins() / kCoinsPerFen;
}

void FRBManagerServer::GetRedPacketReward() {
  // Set before the call: if the service answered during it, setting the flag afterwards would
  // leave a request pending that is already answered.
  mRequestRedPacketRewardState_ = true;
  Service().GetRedPacketReward();
}

void FRBManagerServer::GetRedPacketWithdrawalItems() { Service().GetRedPacketWithdrawalItems(); }
void FRBManagerServer::GetSignTask4Kesti() { Service().GetSignTask4Kesti(); }
void FRBManagerServer::DoSign() { Service().DoSign(); }
void FRBManagerServer::GetSignReward(int day) { Service().GetSignReward(day); }

bool FRBManagerServer::IsMinimumWithdrawMoney(int cents) const {
  // True when no item is smaller than cents. With items of 30 and 50, 30 passes and 50 does not;
  // an empty list passes any amount.
  return std::ranges::none_of(withDrawMissionData.amountList,
                              [cents](const auto& item) { return item.amount < cents; });
}

void FRBManagerServer::RecordWithdrawData_false(const WithDrawJsonMissionData& item) {
  withdrawData_ = WithDrawJsonMissionFalseData{
      .amount = item.curMoney, .number = item.totalCount, .adWatchedCount = kVideosForFalseTier};
}

void FRBManagerServer::RedPacketChanged(const CoinChangeFalseData& data) {
  RefreshTotals();
  coinChangeData = data;
  mRequestRedPacketRewardState_ = false;
  // When closed, the packet and the totals are still stored; only the event is held back.
  if (isOpen) RBEventManager::Dispatcher(RBEvents::FRBServer_RedPackerReward_Dirty);
}

void FRBManagerServer::RedPacketWithdrawalItemsCallback(const WithDrawMissionFalseData& data) {
  withDrawMissionData = data;
  isOpenNewRewardFalse = withdrawData_.has_value();
  auto& items = withDrawMissionData.amountList;
  // The tier leads every list until ClearWithdrawData. It does not pile up, because each answer
  // has just replaced the whole list.
  if (withdrawData_) items.insert(items.begin(), *withdrawData_);
  RBEventManager::Dispatcher(RBEvents::FRBServer_RedPacketWithdrawalItems_Dirty);
}

void FRBManagerServer::SignTaskCallback(const SignTaskData& data) {
  signTaskData = data;
  RBEventManager::Dispatcher(RBEvents::FRBServer_SignData_Dirty);
}

}  // namespace RBSDKWrapper
