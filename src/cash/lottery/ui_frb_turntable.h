// The turntable: each lottery chance sends a light round its slots, to coins or to a withdrawal.
#pragma once

#include <vector>

#include "cash/common/rb_popup.h"
#include "cash/stages/frb_manager.h"

class BhvParticle;
class Text;
class UIDotMove;

class UIFRBTurntable : public RBPopup {
 public:
  // Its children are toggles, each with "coin" or "extraWithdraw" in its name.
  Handle<Object> trsItemRoot;
  Handle<UIDotMove> trsDotRoot;
  Handle<Text> txtTurntableTimes;
  Handle<Object> trsBtnClick, trsBtnClose;
  Handle<BhvParticle> ps_btnClick, ps_btnNormal, ps_end;
  // No rule reads these two.
  float mLastTime = 120;
  int timeLfet = 0;

  void Open();
  // Pays for the spins with the newest chances.
  void Close(bool isRun = false);
  void Run();
  void SeqSpeed();
  void HandleReward();
  void RefreshTurntableTimes();
  void OnBtnClick(Object& button) override;

 private:
  using Prize = FRBManager::E_TurntableTargetType;

  void OnCreate() override;
  void OnUpdate() override;

  void LightSlot(int index);
  void SetSpinButtonGray(bool isGray);

  std::vector<int> extraWithdrawArr, coinArr;
  bool mIsRun = false;
  Prize mType = Prize::Coin;
  float mTimeCur = 0;   // Seconds to the next step.
  float mInterval = 0;  // The length of a step, in hundredths of a second.
  float mRunTime = 0;   // Seconds until the light may stop.
  int mOnIndex = 0, mTargetIndex = 0;
  int mTurntableLeftTimes = 0;
};
