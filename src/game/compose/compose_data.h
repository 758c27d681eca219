// The record, the numbers and the interfaces of the reusable merge board.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "framework/tables/table_rows.h"

namespace ComposeSystem {

inline constexpr int kSlotCount = 12;
// A slot holds this, an item's level above it or a chest's id below it.
inline constexpr int kEmptySlot = 0;

struct BoardData {
  int buyNextItemRank = 1;
  std::vector<int> slots = std::vector<int>(kSlotCount);
  std::vector<float> timers = std::vector<float>(kSlotCount);
  float speedUpTime = 0;           // Seconds of boosted production.
  std::int64_t exitTimeStamp = 0;  // By the local clock; 0 when the board was never left.

  bool IsFull() const;
  bool HasChest() const;
  bool IsProduceSpeedUp() const { return speedUpTime > 0; }

  RECORD_FIELDS(buyNextItemRank, slots, timers, speedUpTime, exitTimeStamp)
};

struct ComposeConfig {
  static constexpr int ChestNormalID = -1, ChestGoodID = -2, ChestBestID = -3;
  static constexpr int ProduceSpeedUpMult = 3;
  static constexpr int ComposeMaxLevel = 40;
  static constexpr int LimitChestGetMaxLevel = 30;
  static constexpr std::array ChestGetItemLevelOffsetRange{5, 7};
  static constexpr std::array SlotColors{
      Color::Hex(0xF56D21), Color::Hex(0x63DBAD), Color::Hex(0xCB85FF), Color::Hex(0x00FFEC),
      Color::Hex(0xFCD731), Color::Hex(0x00FF40), Color::Hex(0xFF2800), Color::Hex(0xF853F5),
      Color::Hex(0x6700FF), Color::Hex(0xD2FF00), Color::Hex(0x3F70F1)};

  static CSVCompose GetComposeData(int level);
  static double GetComposeIdleReward(int level) { return GetComposeData(level).reward; }
  // The colours repeat every ten levels.
  static Color GetCommposeSlotColor(int level);
};

// What the board pays for an absence, before any multiplier.
double OfflineIncome(const BoardData& board, double secondsAway);

enum class ComposeMessage {
  NO_GOLD,
  NO_SPACE,
  MAX_COMPOSE_LEVEL,
  LIMIT_COMPOSE_LEVEL,
  BUY_COMPOSE_ITEM_SUCCESS,
};

// Keys of the general bus.
struct ComposeEvents {
  static constexpr const char* OnGetOfflineIncome = "OnGetOfflineIncome";
  static constexpr const char* OnUpgradeWeapon = "OnUpgradeWeapon";  // int: the new highest level
  static constexpr const char* OnComposeMessage = "OnComposeMessage";
  static constexpr const char* OnComposeShowGold = "OnComposeShowGold";
  static constexpr const char* OnAnyItemCompose = "OnAnyItemCompose";
};

// Where a board keeps what outlasts it.
class IComposeSave {
 public:
  virtual ~IComposeSave() = default;

  virtual int HighestComposeLevel() const = 0;
  virtual void set_HighestComposeLevel(int level) = 0;
  virtual double Gold() const = 0;
  virtual void set_Gold(double gold) = 0;
  virtual std::string ComposeBoardJson() const = 0;
  virtual void set_ComposeBoardJson(std::string text) = 0;
};

// What draws a slot's content.
class IComposeSlotIcon : public Component {
 public:
  virtual void Init(int level) = 0;
  virtual void SetIconTips() = 0;
};

}  // namespace ComposeSystem
