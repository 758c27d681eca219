// The game's side of the service's listener interfaces. The service calls them on its own threads,
// so all they do is queue the answer for its slot.
#pragma once

#include "engine/platform/java.h"

namespace BVO {

// --- Registered once, when the service starts

struct BvoHBBridgeListenerProxy : java::Proxy {
  BvoHBBridgeListenerProxy();
};

struct BvoVideoBridgeListenerProxy : java::Proxy {
  BvoVideoBridgeListenerProxy();
};

struct LoginCallbackBridgeListenerProxy : java::Proxy {
  LoginCallbackBridgeListenerProxy();
};

struct BvoCoinsChangeBridgeListenerProxy : java::Proxy {
  BvoCoinsChangeBridgeListenerProxy();
};

struct QuestionsBridgeListenerProxy : java::Proxy {
  QuestionsBridgeListenerProxy();
};

struct RedPacketChangeListenerProxy : java::Proxy {
  RedPacketChangeListenerProxy();
};

struct UserUpgradeListenerProxy : java::Proxy {
  UserUpgradeListenerProxy();
};

struct SignTasksListener4KestiProxy : java::Proxy {
  SignTasksListener4KestiProxy();
};

struct RankingListenerProxy : java::Proxy {
  RankingListenerProxy();
};

struct NoParamListenerProxy : java::Proxy {
  NoParamListenerProxy();
};

// --- Made for one request

struct TxTaskBridgeListenerProxy : java::Proxy {
  TxTaskBridgeListenerProxy();
};

struct WxTxBridgeListenerProxy : java::Proxy {
  WxTxBridgeListenerProxy();
};

struct TxRecordBridgeListenerProxy : java::Proxy {
  TxRecordBridgeListenerProxy();
};

struct RedPacketWithdrawItemsListenerProxy : java::Proxy {
  RedPacketWithdrawItemsListenerProxy();
};

struct DoSignListenerProxy : java::Proxy {
  DoSignListenerProxy();
};

}  // namespace BVO
