// The prize tables of the legacy lottery.
#pragma once

#include <array>
#include <vector>

namespace DorvNative::RedPacket {

enum class PropKind { None = -1, HB_03, Phone_5, MassCoin, HB_10, Phone_1, HB_5, HB_1, Phone_3 };

struct LotteryStage {
  int ID = 0;
  PropKind propKind = PropKind::None;
  int probability = 0;  // In percent.
};

struct LotteryData {
  static constexpr int kPrizeCount = static_cast<int>(PropKind::Phone_3) + 1;
  // In percent, in the order of PropKind.
  using Odds = std::array<int, kPrizeCount>;
  using Stages = std::vector<LotteryStage>;

  static constexpr Odds InitProbility{23, 5, 27, 1, 23, 5, 9, 7};
  static constexpr Odds Phone60Probility{27, 2, 30, 1, 23, 5, 9, 3};
  static constexpr Odds Phone95Probility{42, 0, 43, 1, 0, 5, 9, 0};
  static constexpr Odds Cash90Probility{0, 5, 68, 0, 20, 0, 0, 7};

  // The load hook. The stage lists are empty until it has run.
  static void Init();
  static const Stages& LotteryStageCache_Init();
  static const Stages& LotteryStageCache_Phone60();
  static const Stages& LotteryStageCache_Phone95();
  static const Stages& LotteryStageCache_Cash90();

  static PropKind IntConvertToEnum(int value);
};

}  // namespace DorvNative::RedPacket
