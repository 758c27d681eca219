/*
 * Runs the spin from the click to the prize popup. Run settles the prize first and then a slot to
 * match it, so the moving light only leads to a result already drawn. OnUpdate steps the light
 * while tweens from SeqSpeed change the length of a step, and HandleReward follows when the light
 * stops on the target. Spins are counted in mTurntableLeftTimes while the window is open, and
 * Close takes the spent chances out of the saved record.
 */
#include "cash/lottery/ui_frb_turntable.h"

#include "cash/common/cash_toast.h"
#include "cash/lottery/turntable_prizes.h"
#include "cash/stages/frb_data_manager.h"
#include "engine/core/time.h"
#include "engine/draw/text.h"
#include "engine/widgets/button.h"
#include "framework/events/rb_event_manager.h"
#include "framework/tools/my_random.h"
#include "sdk/keys/rb_events.h"
#include "ui/pools/bhv_particle.h"
#include "ui/widgets/gray.h"
#include "ui/widgets/ui_dot_move.h"
#include "ui/windows/ui_manager.h"

namespace {

constexpr float kSpinSeconds = 5;
// The length of a step at the start, at full speed and at the end.
constexpr float kFirstStep = 100, kFastStep = 8, kLastStep = 35;
// Step lengths are in hundredths of a second: the first step lasts 1 s, a fast one 0.08 s and a
// last one 0.35 s.
constexpr float kStepUnitsPerSecond = 100;

}  // namespace

void UIFRBTurntable::OnCreate() {
  RBPopup::OnCreate();
  // Sibling indices are stored because LightSlot and HandleReward find a slot by its place among
  // the children. A slot with neither name is still lit in passing, but is not put up as a target.
  for (const Object& slot : trsItemRoot->ChildView()) {
    if (slot.name.find("coin") != std::string::npos) {
      coinArr.push_back(slot.SiblingIndex());
    } else if (slot.name.find("extraWithdraw") != std::string::npos) {
      extraWithdrawArr.push_back(slot.SiblingIndex());
    }
  }
}

void UIFRBTurntable::Open() {
  // Counting afresh while it is open would hand back the spins that are not yet paid for.
  if (IsOpen()) return;
  mTurntableLeftTimes = static_cast<int>(FRBDataManager::I().extraWithdrawChanceList().size());
  ps_btnNormal->object().SetActive(true);
  SetSpinButtonGray(false);
  PopIn();
  mIsRun = false;
  trsBtnClose->SetActive(true);
  RefreshTurntableTimes();
}

void UIFRBTurntable::RefreshTurntableTimes() {
  txtTurntableTimes->text = fmt::format("(<color=red>{}次</color>)", mTurntableLeftTimes);
}

void UIFRBTurntable::OnBtnClick(Object& button) {
  if (button.name == "btnClose") return Close();
  if (button.name != "btnClick" || mIsRun) return;
  if (mTurntableLeftTimes <= 0) return CashToast("抽奖次数不足，请多多游戏增加抽奖次数!");
  ps_btnClick->Play();
  ps_btnNormal->object().SetActive(false);
  SetSpinButtonGray(true);
  Run();
}

void UIFRBTurntable::Run() {
  if (mIsRun) return;
  mType = FRBManager::I().GetTurntableTargetType();
  // If there is no slot to choose, slot 0 becomes the target. The popup still follows mType, not
  // the slot.
  mTargetIndex =
      DorvUtils::MyRandom::List(mType == Prize::Coin ? coinArr : extraWithdrawArr).value_or(0);
  mIsRun = true;
  mInterval = kFirstStep;
  mTimeCur = mInterval / kStepUnitsPerSecond;
  mRunTime = kSpinSeconds;
  // Reads mRunTime as the length of the whole spin and starts from mInterval, so both must be set
  // before this call.
  SeqSpeed();
  trsDotRoot->Run(mRunTime);
  LightSlot(0);
  PlayCashSound(E_RBAudioType::Spinning_01);
  trsBtnClose->SetActive(false);
  --mTurntableLeftTimes;
  RefreshTurntableTimes();
}

void UIFRBTurntable::SeqSpeed() {
  // Speeds up for a quarter of the time, holds for half and slows down for a quarter: 1.25 s, 2.5
  // s and 1.25 s of a 5 s spin.
  Sequence(*this)
      .Append(tween::Value(*this, mInterval, kFastStep, mRunTime / 4))
      .AppendInterval(mRunTime / 2)
      .Append(tween::Value(*this, mInterval, kLastStep, mRunTime / 4));
}

void UIFRBTurntable::OnUpdate() {
  if (!mIsRun) return;
  mRunTime -= FrameTime();
  mTimeCur -= FrameTime();
  if (mTimeCur <= 0) {
    // The tweened interval is read only here, so a change of speed takes effect from the next
    // step.
    mTimeCur = mInterval / kStepUnitsPerSecond;
    LightSlot((mOnIndex + 1) % trsItemRoot->ChildCount());
  }
  // Time running out is not enough: the light walks on at the slow pace until it reaches the
  // target. With 8 slots that can take 7 more steps of 0.35 s, about 2.5 s.
  if (mRunTime <= 0 && mOnIndex == mTargetIndex) {
    mIsRun = false;
    HandleReward();
  }
}

void UIFRBTurntable::HandleReward() {
  PlayCashSound(E_RBAudioType::Reward_Point);
  ps_end->object().SetPosition(trsItemRoot->Child(mTargetIndex).Position());
  ps_end->Play();
  Sequence(*this).AppendCallback([this] {
    trsBtnClose->SetActive(true);
    SetSpinButtonGray(false);
    if (mType == Prize::Coin) {
      UIManager::Instance().GetWindow<UIFRBExtraGainRB>()->Open();
    } else {
      UIManager::Instance().GetWindow<UIFRBWithdrawNotice>()->Open();
    }
  });
}

void UIFRBTurntable::Close(bool /*isRun*/) {
  PopOut();
  // A copy, because the loop removes entries from the record while it still reads the list.
  std::vector<std::int64_t> chances = FRBDataManager::I().extraWithdrawChanceList();
  // Cuts the list to the spins left. After 2 spins out of 5 chances, 3 are left, so the fifth and
  // then the fourth are removed. If the list is already that short, nothing is removed.
  for (; std::ssize(chances) > std::max(mTurntableLeftTimes, 0); chances.pop_back()) {
    RBEventManager::Dispatcher(RBEvents::FRBExtrawTurntableClose, chances.back());
    FRBDataManager::I().RemoveExtraWithdrawChance(chances.back());
  }
}

void UIFRBTurntable::LightSlot(int index) {
  mOnIndex = index;
  trsItemRoot->Child(index).Need<Toggle>().SetOn(true);
}

void UIFRBTurntable::SetSpinButtonGray(bool isGray) {
  trsBtnClick->Need<UIImageGray>().set_isGray(isGray);
}
