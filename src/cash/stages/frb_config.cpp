/*
 * Turns a coin balance into its place in the stage economy: the next withdrawal limit, and the
 * reward row for the distance to it. It also builds the list of tiers from the limits and counts
 * down the games to the next lottery chance. The stage rows are copied into a table that
 * InitDataCfg must fill before Get can find them.
 */
#include "cash/stages/frb_config.h"

#include <algorithm>

#include "cash/common/money.h"
#include "cash/managers/rb_manager.h"

namespace RBSDKWrapper {
namespace {

constexpr int no = FRBStageConfig::kNone;

// clang-format off
constexpr FRBStageConfig kStages[] = {
//    distance   level reward    video reward   popup   decrease    unpaid
//                base   range    base  range   every  value    %   videos
    {1'900'000, 60'000, 10'000, 77'500, 27'500,    no,    no,  no,  no},
    {1'600'000, 50'000, 10'000, 65'000, 25'000,    no,    no,  no,  no},
    {1'350'000, 40'000, 10'000, 52'500, 22'500,    no,    no,  no,  no},
    {1'150'000, 30'000, 10'000, 40'000, 20'000,     5,    no,  no,  no},
    {1'050'000, 20'000,  5'000, 33'750, 18'750,     5,    no,  no,  no},
    {  975'000, 15'000,  5'000, 20'000, 10'000,     5,    no,  no,  no},
    {  920'000, 11'000,  3'000, 18'000, 10'000,     5,    no,  no,  no},
    {  720'000, 10'000,  2'000, 16'000,  8'000,     4,    no,  no,  no},
    {  640'000,  8'000,  2'000, 15'500,  9'500,     4,    no,  no,  no},
    {  460'000,  5'000,  2'000, 15'500, 12'500,     3,    no,  no,  no},
    {  240'000,  4'000,  2'000, 14'000, 10'000,     3,    no,  no,  no},
    {  220'000,  2'000,  1'000,  7'500,  4'500,     1,    no,  no,  no},
    {  200'000,    750,    250,  3'250,  1'750,     1,    no,  no,  no},

    {  100'000,    100,     no, 15'000,    500,     1, 1'000, 100,  no},
    {   60'000,    100,     no,  3'200,    200,     1,   100, 100,  no},
    {   50'000,    100,     no,  2'500,    100,     1,   100, 100,  no},
    {    2'000,    100,     no,  1'500,      0,     1,   100,  20,  no},

    {    1'800,     no,     no,    100,      0,     1,    no,  no,   2},
    {    1'600,     no,     no,    100,      0,     1,    no,  no,   3},
    {    1'200,     no,     no,    100,      0,     1,    no,  no,   4},
    {      400,     no,     no,    100,      0,     1,    no,  no,   5},
    {      100,     no,     no,    100,      0,     1,    no,  no,   6},
    {        0,     no,     no,    100,      0,     1,    no,  no,  10},

    // For when no row applies.
    {  200'000,    750,    250,  3'250,  1'750,     1,    no,  no,  no},
};
// clang-format on

constexpr const FRBStageConfig& mRBStageConfigOver = *std::rbegin(kStages);

}  // namespace

void FRBConfig::InitDataCfg() { fRBConfig_.assign(std::begin(kStages), std::end(kStages)); }

const FRBStageConfig& FRBConfig::rBStageConfigOver() { return mRBStageConfigOver; }

// The first row that fits wins, so rows must run from the largest distance to the smallest. A
// balance of 2'950'000 is 50'000 short of 3'000'000 and gets the 50'000 row. Once the built-in
// rows are loaded, the row of 0 catches what the others leave.
const FRBStageConfig* FRBConfig::Get(int coinTotal) const {
  const std::int64_t limit = GetCoinState(coinTotal);
  // Past the last limit the distance is taken as 20'000'000, which selects the first built-in row.
  // The 64-bit type keeps the subtraction from overflowing on a very negative balance.
  const std::int64_t distance = limit < 0 ? frbWithdrawLimitArr.back() : limit - coinTotal;
  for (const FRBStageConfig& row : fRBConfig_) {
    if (row.coinsStage <= distance) return &row;
  }
  return nullptr;
}

int FRBConfig::GetCoinState(int coinTotal) {
  // Strictly above: a balance of exactly 3'000'000 already aims at 5'000'000, and from 20'000'000
  // on there is no next limit.
  const auto next = std::ranges::upper_bound(frbWithdrawLimitArr, coinTotal);
  return next == frbWithdrawLimitArr.end() ? -1 : *next;
}

int FRBConfig::GetFRBStageWithdrawIndex(int coinsWithdraw) {
  const auto& limits = frbWithdrawLimitArr;
  const auto found = std::ranges::find(limits, coinsWithdraw);
  return found == limits.end() ? -1 : static_cast<int>(found - limits.begin());
}

std::vector<WithDrawJsonMissionData> FRBConfig::GenerateFRBWithDrawListData() {
  std::vector<WithDrawJsonMissionData> tiers;
  tiers.reserve(frbWithdrawLimitArr.size());
  for (const int limit : frbWithdrawLimitArr) {
    // The amount is divided down for curMoney, while totalCount keeps the limit in coins.
    tiers.push_back({.curMoney = limit / kCoinsPerFen,
                     .status = -1,
                     .taskType = DorvNative::Ads::WxWithDrawType::OnlyOnce,
                     .itemType = kFalseTier,
                     .remainTimes = 1,
                     .totalCount = limit});
  }
  return tiers;
}

// Uses up the intervals in turn. After 4 games the first 3 are spent and 1 counts toward the next
// 3, so 2 are left. After exactly 3 games a full interval of 3 is left and the boundary flag is
// set, as it is at 0.
ChanceCountdown FRBConfig::GetExtraWithdrawNeedGameTimes(int playTimes) {
  int played = std::max(playTimes, 0);
  for (const int interval : extraWithdrawIntervalList) {
    if (played < interval) return {interval - played, interval, played == 0};
    played -= interval;
  }
  // The list covers 52 games, and its last interval then repeats: 54 games leave 2 played of 5, so
  // 3 to go.
  const int interval = extraWithdrawIntervalList.back();
  played %= interval;
  return {interval - played, interval, played == 0};
}

}  // namespace RBSDKWrapper
