/*
 * Finds the stage that the balance is in and works out the rewards from it. The balance and the
 * countdowns live in the FRBDataManager record, while configCur_ is a working copy of the stage's
 * row that RefreshConfigStage replaces and ReplayDecreases then lowers. A stage without adTimes
 * draws its rewards around the row's base; one with adTimes pays nothing for a level, and for a
 * video only when the saved countdown has run out. Init has to come first, and GetPassLvCoins
 * before GetPassLvAdCoins, because it stores the floor for the video reward.
 */
#include "cash/stages/frb_manager.h"

#include <algorithm>

#include "cash/common/money.h"
#include "cash/stages/frb_data_manager.h"
#include "framework/tools/capped.h"
#include "framework/tools/my_random.h"

namespace RBSDKWrapper {
namespace {

constexpr int kPercent = 100;
// A video reward below this is not lowered any further.
constexpr int kLeastDecreasedReward = 200;
// From this balance on the surprise packet is an ordinary level reward.
constexpr int kSurpriseEnds = 1'000'000;

// Percent of the video reward, by turntable level.
constexpr std::array turntableRate{100, 70, 40};
// The turntable pays coins only this far from a limit: for certain at first, then by chance.
constexpr int kTurntableCoinStage = 1'350'000;
constexpr int kCertainCoinPrizes = 2;
constexpr float kCoinPrizeChance = 0.35f;

FRBDataManager& Saved() { return FRBDataManager::I(); }

int Around(int base, int range) { return range > 0 ? base + MyRandom::Range(-range, range) : base; }

// How far an extra withdrawal lies above the next limit.
int DrawExtraMargin(const FRBStageConfig* stage) {
  // The tests run in order, so coinsBase matters only for stages below 20,000. A stage of 10,000
  // with a base of 150 draws between 1,200,000 and 1,600,000, as if there were no stage.
  if (stage && stage->coinsStage >= 20'000) return MyRandom::Range(50'000, 300'000);
  if (stage && stage->coinsBase >= 400) return MyRandom::Range(300'000, 800'000);
  if (!stage || stage->coinsBase >= 100) return MyRandom::Range(1'200'000, 1'600'000);
  return MyRandom::Range(2'200'000, 2'600'000);
}

}  // namespace

void FRBManager::Init() {
  if (std::exchange(isInit_, true)) return;
  Saved().Init();
  FRBConfig::I().Init();
  RefreshConfigStage();
  fRBWithDrawListConfig = FRBConfig::GenerateFRBWithDrawListData();
}

int FRBManager::coinsTotal() const { return Saved().coinsTotal(); }

void FRBManager::CoinsDirty(int value) {
  const int total = AddCapped(coinsTotal(), value);
  Saved().set_coinsTotal(total);
  if (total >= configCur_.coinsStage) RefreshConfigStage();
}

float FRBManager::SwitchCoinsToMoney(std::int64_t coins) { return Yuan(coins / kCoinsPerFen); }

void FRBManager::RefreshConfigStage() {
  const int formerStage = configCur_.coinsStage;
  const FRBStageConfig* row = FRBConfig::I().Get(coinsTotal());
  // Has to be a copy: ReplayDecreases lowers adCoinsBase in it, and the table must keep the full
  // reward.
  configCur_ = row ? *row : FRBConfig::rBStageConfigOver();

  if (configCur_.passLvInterval > 0) Saved().PassLvLeftNumDirty(configCur_.passLvInterval);
  if (configCur_.adTimes > 0) Saved().set_adLeftNum(configCur_.adTimes);
  // Decreases counted in one stage must not lower the rewards of the next.
  if (configCur_.coinsStage != formerStage || configCur_.decreaseRate <= 0) {
    Saved().set_decorateTimes(0);
  }
  ReplayDecreases();
}

void FRBManager::ReplayDecreases() {
  int& reward = configCur_.adCoinsBase;
  // Starts from the table's full reward and rolls once for each counted video. The limit is tested
  // before a step, not after it: at 210 with a decreaseValue of 20, one hit leaves 190 and the
  // loop ends.
  for (int i = 0; i < Saved().decorateTimes() && reward >= kLeastDecreasedReward; ++i) {
    if (MyRandom::Range(0, kPercent) < configCur_.decreaseRate) reward -= configCur_.decreaseValue;
  }
}

void FRBManager::CheckFRBDecrease() {
  if (configCur_.decreaseRate > 0) Saved().set_decorateTimes(AddCapped(Saved().decorateTimes(), 1));
}

int FRBManager::supriceGain() {
  return coinsTotal() < kSurpriseEnds ? FRBConfig::supriceGain : GetPassLvCoins();
}

int FRBManager::CheckShowPassLvPopUp() {
  if (IsConditionVideo()) return -1;
  const int left = Saved().passLvLeftNum();
  // With an interval of 2, the saved counts 2, 1, 0 answer 0, 0, 1, and the count starts at 2
  // again. A negative count neither moves nor comes due.
  if (left >= 0) Saved().PassLvLeftNumDirty(left == 0 ? configCur_.passLvInterval : left - 1);
  return left == 0 ? 1 : 0;
}

int FRBManager::GetPassLvCoins() {
  coinsPassLv = IsConditionVideo() ? 0 : Around(configCur_.coinsBase, configCur_.coinsRange);
  return coinsPassLv;
}

int FRBManager::GetPassLvAdCoins() {
  coinsAdPassLv = IsConditionVideo() ? CheckAdCoins() : DrawVideoReward();
  return coinsAdPassLv;
}

int FRBManager::DrawVideoReward() const {
  const int base = configCur_.adCoinsBase, range = configCur_.adCoinsRange;
  const int reward = Around(base, range);
  if (range <= 0 || reward >= coinsPassLv) return reward;
  // A video must not pay less than the level did without one.
  return MyRandom::Range(coinsPassLv, base + range) + coinsPassLv;
}

int FRBManager::CheckAdCoins() {
  // With adTimes at 3, the counts 3, 2 and 1 pay nothing; the fourth video finds 0, pays and
  // restarts the count.
  if (!CountDownUnpaidVideo()) return 0;
  Saved().set_adLeftNum(configCur_.adTimes);
  return configCur_.adCoinsBase;
}

// Asking takes a step, so a second call for the same video counts it twice. A count of 0 stays
// there until CheckAdCoins pays and restarts it.
bool FRBManager::IsCanGetCoin() { return !IsConditionVideo() || CountDownUnpaidVideo(); }

bool FRBManager::CountDownUnpaidVideo() {
  const int left = Saved().adLeftNum();
  if (left > 0) Saved().set_adLeftNum(left - 1);
  return left == 0;
}

bool FRBManager::CheckGainFreeFRB() {
  if (mFreeFRBTimes_ <= 0) return false;
  --mFreeFRBTimes_;
  return true;
}

int FRBManager::GetTurntableValue(int lv) {
  if (IsConditionVideo()) return CheckAdCoins();
  GetPassLvCoins();  // The floor under the video reward.
  // Only the returned value is scaled; coinsAdPassLv keeps the full reward. Of 333 coins, level 1
  // returns 333 * 70 / 100 = 233.
  return GetPassLvAdCoins() * turntableRate.at(lv) / kPercent;
}

FRBManager::E_TurntableTargetType FRBManager::GetTurntableTargetType() {
  const FRBStageConfig* stage = FRBConfig::I().Get(coinsTotal());
  const int prizes = Saved().turntableCoinTimes();
  const bool paysCoins =
      stage && stage->coinsStage >= kTurntableCoinStage &&
      (prizes < kCertainCoinPrizes || MyRandom::Range(0.0f, 1.0f) < kCoinPrizeChance);
  if (!paysCoins) return E_TurntableTargetType::WithdrawChance;
  Saved().set_turntableCoinTimes(AddCapped(prizes, 1));
  return E_TurntableTargetType::Coin;
}

ChanceCountdown FRBManager::GetExtraWithdrawNeedGameTimes() const {
  return FRBConfig::GetExtraWithdrawNeedGameTimes(Saved().gamePlayTimes());
}

int FRBManager::GetExtraWithdrawAmout() const {
  const FRBStageConfig* stage = FRBConfig::I().Get(coinsTotal());
  const int from = stage ? FRBConfig::GetCoinState(coinsTotal()) : coinsTotal();
  return (from + DrawExtraMargin(stage)) / kCoinsPerFen * kCoinsPerFen;
}

std::vector<FRBStageWithdrawConfig> FRBManager::fRBStageWithdrawConfig() const {
  std::vector<FRBStageWithdrawConfig> rows;
  // The special row shifts the others by one, so an index from GetFRBStageWithdrawIndex fits the
  // table but not this list.
  if (isSpecial) rows.push_back(FRBConfig::fRBStageWithdrawSpecialConfig);
  std::ranges::copy(FRBConfig::fRBStageWithdrawConfigs, std::back_inserter(rows));
  return rows;
}

FRBManager::StageInfo FRBManager::GetStageInfo(int coinsWithdraw) const {
  const int index = FRBConfig::GetFRBStageWithdrawIndex(coinsWithdraw);
  if (index < 0) return {StageInfo::kNoStage, FRBConfig::fRBStageWithdrawSpecialConfig};
  const FRBStageWithdrawConfig& row = FRBConfig::fRBStageWithdrawConfigs[index];
  const bool needsDays = Saved().loginDays() < row.loginDays;
  return {needsDays ? StageInfo::kNeedsLoginDays : StageInfo::kHasLoginDays, row};
}

bool FRBManager::HasEarnedSpecialWithdrawal(std::int64_t coins) const {
  if (coinsTotal() < coins) return false;
  // The balance is an int and at least `coins` here, so the cast cannot overflow upwards.
  const auto [state, row] = GetStageInfo(static_cast<int>(coins));
  return state == StageInfo::kNoStage && Saved().adNum_special() >= row.rbGainEveryDay;
}

bool FRBManager::IsMinimumWithdrawMoney(int cents) const {
  // Cheaper tiers with any other status do not count: with 30 at status 2 and 50 at status 1, 50
  // is the minimum. An empty list makes every amount the minimum.
  return std::ranges::none_of(fRBWithDrawList, [cents](const auto& tier) {
    return tier.curMoney < cents && (tier.status == -1 || tier.status == 1);
  });
}

}  // namespace RBSDKWrapper
