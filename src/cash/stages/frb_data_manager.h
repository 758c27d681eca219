// The false red bag's saved record. A change marks it dirty, and the cash controller then saves it.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/global.h"
#include "framework/saves/serializable_dictionary.h"

namespace RBSDKWrapper {

// Times are milliseconds since 1970 UTC.
struct FRBData {
  static constexpr const char* kFullName = "RBSDKWrapper.FRBData";
  using WithDrawList = SerializableDictionary<std::int64_t, int>;

  // While `isUseTestData` is on, the managers take these values in place of the service's.
  bool isOpenTest = false;
  bool isUseTestData = false;
  bool isOpenTestBtn = false;
  bool isEnableIBU = false;
  bool isTofTrue = false;
  int passLvDensity = 1;
  int gamingDensity = 1;
  int openRBDensity = 3;
  int videoAdPointDensity = 5;
  int loginDayTest = 0;
  int userLvTest = 0;
  int fAmountTest = 0;
  bool isOpenTrue = true;
  bool isOpenFalse = true;

  int coinsTotal = 0;      // The stage economy's balance.
  int passLvLeftNum = -1;  // Levels until the next pass-level popup.
  int adLeftNum = 0;       // Videos until the next one that pays.
  int adNum_special = 0;   // Videos watched to their end.
  int supriceRBGainState = 0;
  int loginDays = 0;
  int rbGainNums = 0;     // Red packets taken today.
  int decreaseTimes = 0;  // Videos that count against the stage's reward.
  int gamePlayTimes = 0;
  WithDrawList extraWithdrawList;                     // Coins, by end time.
  std::vector<std::int64_t> extraWithdrawChanceList;  // The end times of the lottery chances.
  int turntableCoinTimes = 0;
  int fullScreenTimes = 0;

  RECORD_FIELDS(isOpenTest, isUseTestData, isOpenTestBtn, isEnableIBU, isTofTrue, passLvDensity,
                gamingDensity, openRBDensity, videoAdPointDensity, loginDayTest, userLvTest,
                fAmountTest, isOpenTrue, isOpenFalse, coinsTotal, passLvLeftNum, adLeftNum,
                adNum_special, supriceRBGainState, loginDays, rbGainNums, decreaseTimes,
                gamePlayTimes, extraWithdrawList, extraWithdrawChanceList, turntableCoinTimes,
                fullScreenTimes)
};

class FRBDataManager {
 public:
  static constexpr const char* SAVE_KEY = "FRBData";

  static FRBDataManager& I() { return Global<FRBDataManager>(); }

  void Init() { Load(); }
  void Load();
  void Save() const;
  // Writes the record if it has changed; cheap enough for every frame.
  void CheckSave();

  // --- Lottery chances and scheduled withdrawals. Reading a list drops what has expired.

  const std::vector<std::int64_t>& extraWithdrawChanceList();
  void AddExtraWithdrawChance(std::int64_t time);
  void RemoveExtraWithdrawChance(std::int64_t time);

  const FRBData::WithDrawList& extraWithdrawList();
  // An end time that is there already keeps its amount.
  void AddExtraWithdraw(std::int64_t time, int coin);
  void RemoveExtraWithdraw(std::int64_t time);

  // --- Counters

  int rbGainNums() const { return mData_.rbGainNums; }
  // Stops at the day's quota. Reaching that counts a login day.
  void set_rbGainNums(int value);
  int passLvLeftNum() const { return mData_.passLvLeftNum; }
  void PassLvLeftNumDirty(int value) { Edit().passLvLeftNum = value; }
  int coinsTotal() const { return mData_.coinsTotal; }
  void set_coinsTotal(int value) { Edit().coinsTotal = value; }
  int adLeftNum() const { return mData_.adLeftNum; }
  void set_adLeftNum(int value) { Edit().adLeftNum = value; }
  int adNum_special() const { return mData_.adNum_special; }
  void set_adNum_special(int value) { Edit().adNum_special = value; }
  int loginDays() const { return mData_.loginDays; }
  void set_loginDays(int value) { Edit().loginDays = value; }
  int supriceRBGainState() const { return mData_.supriceRBGainState; }
  void set_supriceRBGainState(int value) { Edit().supriceRBGainState = value; }
  int turntableCoinTimes() const { return mData_.turntableCoinTimes; }
  void set_turntableCoinTimes(int value) { Edit().turntableCoinTimes = value; }
  int gamePlayTimes() const { return mData_.gamePlayTimes; }
  void set_gamePlayTimes(int value) { Edit().gamePlayTimes = value; }
  int fullScreenTimes() const { return mData_.fullScreenTimes; }
  void set_fullScreenTimes(int value) { Edit().fullScreenTimes = value; }
  int decorateTimes() const { return mData_.decreaseTimes; }
  void set_decorateTimes(int value) { Edit().decreaseTimes = value; }

  // --- Test values

  int GetLogDayExtra() const { return isUseTestData() ? loginDayTest() : 0; }
  bool isOpenTest() const { return mData_.isOpenTest; }
  void set_isOpenTest(bool value) { Edit().isOpenTest = value; }
  bool isUseTestData() const { return mData_.isUseTestData; }
  void set_isUseTestData(bool value) { Edit().isUseTestData = value; }
  bool isOpenTestBtn() const { return mData_.isOpenTestBtn; }
  void set_isOpenTestBtn(bool value) { Edit().isOpenTestBtn = value; }
  bool isEnableIBU() const { return mData_.isEnableIBU; }
  void set_isEnableIBU(bool value) { Edit().isEnableIBU = value; }
  bool isTofTrue() const { return mData_.isTofTrue; }
  void set_isTofTrue(bool value) { Edit().isTofTrue = value; }
  bool isOpenFalse() const { return mData_.isOpenFalse; }
  void set_isOpenFalse(bool value) { Edit().isOpenFalse = value; }
  bool isOpenTrue() const { return mData_.isOpenTrue; }
  void set_isOpenTrue(bool value) { Edit().isOpenTrue = value; }
  int passLvDensity() const { return mData_.passLvDensity; }
  void set_passLvDensity(int value) { Edit().passLvDensity = value; }
  int gamingDensity() const { return mData_.gamingDensity; }
  void set_gamingDensity(int value) { Edit().gamingDensity = value; }
  int openRBDensity() const { return mData_.openRBDensity; }
  void set_openRBDensity(int value) { Edit().openRBDensity = value; }
  int videoAdPointDensity() const { return mData_.videoAdPointDensity; }
  void set_videoAdPointDensity(int value) { Edit().videoAdPointDensity = value; }
  int userLvTest() const { return mData_.userLvTest; }
  void set_userLvTest(int value) { Edit().userLvTest = value; }
  int fAmountTest() const { return mData_.fAmountTest; }
  void set_fAmountTest(int value) { Edit().fAmountTest = value; }
  int loginDayTest() const { return mData_.loginDayTest; }
  void set_loginDayTest(int value) { Edit().loginDayTest = value; }

 private:
  FRBData& Edit() {
    mIsDirty_ = true;
    return mData_;
  }

  FRBData mData_;
  bool mIsDirty_ = false;
};

}  // namespace RBSDKWrapper

using RBSDKWrapper::FRBDataManager;
