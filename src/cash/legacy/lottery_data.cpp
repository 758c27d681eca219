/*
 * Builds the four stage lists from the percentage tables. Init stores them in one global struct,
 * and the accessors return references into it, so running Init again changes what those references
 * show.
 */
#include "cash/legacy/lottery_data.h"

#include "engine/core/global.h"

namespace DorvNative::RedPacket {
namespace {

struct StageLists {
  LotteryData::Stages init, phone60, phone95, cash90;
};

LotteryData::Stages StagesOf(const LotteryData::Odds& odds) {
  LotteryData::Stages stages;
  for (int i = 0; i < LotteryData::kPrizeCount; ++i) {
    // The index serves as ID, prize and place in the odds: in the initial table, 2 gives MassCoin
    // at 27 percent.
    stages.push_back({i, LotteryData::IntConvertToEnum(i), odds[i]});
  }
  return stages;
}

}  // namespace

void LotteryData::Init() {
  Global<StageLists>() = {StagesOf(InitProbility), StagesOf(Phone60Probility),
                          StagesOf(Phone95Probility), StagesOf(Cash90Probility)};
}

const LotteryData::Stages& LotteryData::LotteryStageCache_Init() {
  return Global<StageLists>().init;
}

const LotteryData::Stages& LotteryData::LotteryStageCache_Phone60() {
  return Global<StageLists>().phone60;
}

const LotteryData::Stages& LotteryData::LotteryStageCache_Phone95() {
  return Global<StageLists>().phone95;
}

const LotteryData::Stages& LotteryData::LotteryStageCache_Cash90() {
  return Global<StageLists>().cash90;
}

PropKind LotteryData::IntConvertToEnum(int value) {
  // Numbers outside the table, such as -1 or 8, become None.
  return value >= 0 && value < kPrizeCount ? static_cast<PropKind>(value) : PropKind::None;
}

}  // namespace DorvNative::RedPacket
