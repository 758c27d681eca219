/*
 * Turns calls on the service's listener interfaces into handler calls on the main thread. Each
 * constructor names a Java interface and binds its methods to members of AnswerSlots, mostly
 * through To. The bound function passes its arguments to Queue, which leaves an action with Loom,
 * and a later frame runs that action and calls the handler. Interface and method names are plain
 * strings, so the compiler cannot notice a wrong one.
 */
#include "sdk/bridge/proxies.h"

#include "sdk/bridge/bvo_hb.h"
#include "sdk/bridge/loom.h"

namespace BVO {
namespace {

// A pointer to a member names a slot without touching the AnswerSlots object, so a service thread
// can carry it while only the main thread reads the handler.
template <class... Args>
using Slot = std::function<void(Args...)> AnswerSlots::*;

// Args is deduced from both the slot and the values, so values of other types than the slot's do
// not compile. They are taken by value because the action outlives the Java call.
template <class... Args>
void Queue(Slot<Args...> slot, Args... args) {
  // Actions run in the order they were queued, so a video's onStart stays ahead of its onClose
  // even within one frame. While Loom has no queue, the answer is dropped.
  Loom::QueueOnMainThread([slot, ... args = std::move(args)] {
    // A copy, because a handler may replace itself.
    if (const auto handler = BvoHB::Slots().*slot) handler(args...);
  });
}

// A Java method that takes what the slot takes.
template <class... Args>
auto To(Slot<Args...> slot) {
  // For MoneyChanged this gives a function that takes (double, double, bool).
  return [slot](Args... args) { Queue(slot, std::move(args)...); };
}

}  // namespace

BvoHBBridgeListenerProxy::BvoHBBridgeListenerProxy() : Proxy("com.yelt.IMoneyChangedListener") {
  Define("onMoneyChanged", To(&AnswerSlots::MoneyChanged));
  Define("onNoMoneyClose", To(&AnswerSlots::NoMoneyCallback));
}

BvoVideoBridgeListenerProxy::BvoVideoBridgeListenerProxy() : Proxy("com.yelt.IVideoAdListener") {
  Define("onSuccess", To(&AnswerSlots::VideoSuccessCallback));
  Define("onError", To(&AnswerSlots::VideoErrorCallback));
  Define("onStart", To(&AnswerSlots::VideoStartCallback));
  Define("onClose", To(&AnswerSlots::VideoCloseCallback));
}

LoginCallbackBridgeListenerProxy::LoginCallbackBridgeListenerProxy()
    : Proxy("com.yelt.ILoginCallBack") {
  // Three interfaces here have an onSuccess. Each proxy binds its own, so they never share a slot.
  Define("onSuccess", To(&AnswerSlots::LoginSuccessCallBack));
  Define("onFail", To(&AnswerSlots::LoginFailCallBack));
  Define("onExit", To(&AnswerSlots::LoginExitCallBack));
  Define("onReLogin", To(&AnswerSlots::ReLoginCallBack));
}

BvoCoinsChangeBridgeListenerProxy::BvoCoinsChangeBridgeListenerProxy()
    : Proxy("com.yelt.ICoinsChangeListener") {
  Define("onCoinsChange", To(&AnswerSlots::CoinsChanged));
}

QuestionsBridgeListenerProxy::QuestionsBridgeListenerProxy()
    : Proxy("com.yelt.QuestionsCallbackListener") {
  Define("onCallback", To(&AnswerSlots::OnQuestionsCallback));
}

RedPacketChangeListenerProxy::RedPacketChangeListenerProxy()
    : Proxy("com.yelt.listeners.IRedPacketChangeListener") {
  Define("onRedPacketChange", To(&AnswerSlots::RedPacketChanged));
}

UserUpgradeListenerProxy::UserUpgradeListenerProxy()
    : Proxy("com.yelt.listeners.UserUpgradeListener") {
  Define("onUpgrade", To(&AnswerSlots::OnUserUpgrade));
}

SignTasksListener4KestiProxy::SignTasksListener4KestiProxy()
    : Proxy("com.yelt.listeners.SignTasksListener4Kesti") {
  Define("onCallback", To(&AnswerSlots::OnSignTaskCallback));
}

RankingListenerProxy::RankingListenerProxy() : Proxy("com.yelt.listeners.IOneStrParamListener") {
  Define("onCallback", To(&AnswerSlots::RankingCallback));
}

NoParamListenerProxy::NoParamListenerProxy() : Proxy("com.yelt.listeners.NoParamCallback") {
  // The slot takes an int, so the bound method does too, whatever the interface's name suggests.
  Define("onCallback", To(&AnswerSlots::OnNoParamCallback));
}

TxTaskBridgeListenerProxy::TxTaskBridgeListenerProxy() : Proxy("com.yelt.ITaskCallBack4Kesti") {
  Define("onTaskCallBack", To(&AnswerSlots::TxTaskStateCallback));
}

WxTxBridgeListenerProxy::WxTxBridgeListenerProxy() : Proxy("com.yelt.IWxtxCallBack") {
  // To would give a function without parameters, as the slot has none. This lambda accepts the
  // method's two numbers and queues the slot alone.
  Define("onSuccess", [](std::int64_t /*number*/, std::int64_t /*amount*/) {
    Queue(&AnswerSlots::WxTxSuccessCallback);
  });
  Define("onFail", To(&AnswerSlots::WxTxFailCallback));
}

TxRecordBridgeListenerProxy::TxRecordBridgeListenerProxy()
    : Proxy("com.yelt.ITxRecordCallBack4Kesti") {
  // Java names are case-sensitive: this one has a capital B, unlike the onCallback of the next
  // listener.
  Define("onCallBack", To(&AnswerSlots::TxRecordCallback));
}

RedPacketWithdrawItemsListenerProxy::RedPacketWithdrawItemsListenerProxy()
    : Proxy("com.yelt.listeners.WithdrawItemsListener4Kesti") {
  Define("onCallback", To(&AnswerSlots::RedPacketWithdrawalItemsCallback));
}

DoSignListenerProxy::DoSignListenerProxy() : Proxy("com.yelt.listeners.DoSignListener") {
  Define("onResult", To(&AnswerSlots::OnDoSignCallback));
}

}  // namespace BVO
