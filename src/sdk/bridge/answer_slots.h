// Where the service's answers arrive on the main thread. Each slot holds one handler or none.
#pragma once

#include <functional>
#include <string>

namespace BVO {

using OnMoneyChanged = std::function<void(double current, double total, bool fromVideo)>;
using OnNoParamsCallback = std::function<void()>;
using OnTxTaskStateCallback = std::function<void(bool todayAlready, std::string taskJsonArrayStr)>;
using OneStrParamCallback = std::function<void(std::string resposeJson)>;
using QuestionsCallback = std::function<void(int pageIndex, std::string resposeJson)>;
using OnLoginSuccessCallBack =
    std::function<void(std::string url, std::string name, int coins, int number)>;
using SignTaskCallback =
    std::function<void(int needViewAdCount, int alreadyViewAdCount, int canCompletedCount,
                       bool todayAlreadyClockIn, std::string tasksStr)>;
using UserUpgradeCallback = std::function<void(int level)>;
using DoSignCallback = std::function<void(bool result)>;
using OnNoParamCallback = std::function<void(int type)>;

// Reached through BvoHB::Slots. A listener's answer looks up its slot only when its queued action
// runs, so a handler set after the Java call but before that frame still gets the answer. An
// answer that finds its slot empty is dropped, not kept for a later handler.
struct AnswerSlots {
  // The parameter types of a slot also become those of the function bound to the Java method, so
  // the two must change together.
  OnMoneyChanged MoneyChanged;
  OneStrParamCallback WxTxFailCallback;
  OneStrParamCallback RankingCallback;
  OneStrParamCallback CoinsChanged;
  OneStrParamCallback TxRecordCallback;
  OneStrParamCallback RedPacketWithdrawalItemsCallback;
  OneStrParamCallback RedPacketChanged;
  OnNoParamsCallback NoMoneyCallback;
  // Carries no values: the listener discards the two numbers that the service passes with a
  // success.
  OnNoParamsCallback WxTxSuccessCallback;
  OnNoParamsCallback VideoSuccessCallback;
  OneStrParamCallback VideoErrorCallback;
  OnNoParamsCallback VideoStartCallback;
  OneStrParamCallback VideoCloseCallback;
  OneStrParamCallback LoginFailCallBack;
  OnNoParamsCallback LoginExitCallBack;
  OneStrParamCallback ReLoginCallBack;
  OnTxTaskStateCallback TxTaskStateCallback;
  OnLoginSuccessCallBack LoginSuccessCallBack;
  QuestionsCallback OnQuestionsCallback;
  SignTaskCallback OnSignTaskCallback;
  UserUpgradeCallback OnUserUpgrade;
  DoSignCallback OnDoSignCallback;
  // The type needs its BVO:: because the member has the same name, which would otherwise change
  // meaning inside the struct.
  BVO::OnNoParamCallback OnNoParamCallback;
};

}  // namespace BVO
