/*
 * Gives the game its one reward bridge, picked by platform, and on a phone wires up the service's
 * callbacks. Requests go out through the bridge's methods, and the listeners set in Init carry the
 * service's news back.
 */
#include "sdk/bridge/reward_bridge.h"

#include "sdk/bridge/reward_bridge_android.h"

namespace BVO {

IBvoRewardBridge& BvoRewardBridge::Instance() {
  return BridgeForPlatform<BvoRewardBridge, BvoRewardBridgeAndroid>();
}

void BvoRewardBridgeAndroid::Init() {
  // One reference serves all eleven calls below, where the class's own Call helper would look the
  // service up anew each time.
  const java::Ref service = Service();
  service->Call("setMoneyChangedListener", std::make_shared<BvoHBBridgeListenerProxy>());
  service->Call("setVideoListener", std::make_shared<BvoVideoBridgeListenerProxy>());
  service->Call("setLoginCallback", std::make_shared<LoginCallbackBridgeListenerProxy>());
  service->Call("setCoinsChangeListener", std::make_shared<BvoCoinsChangeBridgeListenerProxy>());
  service->Call("setQuestionsListener", std::make_shared<QuestionsBridgeListenerProxy>());
  service->Call("setRedPacketChangeListener", std::make_shared<RedPacketChangeListenerProxy>());
  service->Call("setUserUpgradeListener", std::make_shared<UserUpgradeListenerProxy>());
  service->Call("setSignTask4KestiListner", std::make_shared<SignTasksListener4KestiProxy>());
  service->Call("setRankingListener", std::make_shared<RankingListenerProxy>());
  service->Call("setNoParamCallback", std::make_shared<NoParamListenerProxy>());
  // Comes after the setters, so that whatever it sets off finds the listeners already in place.
  service->Call("initAds");
}

}  // namespace BVO
