// A sealed red packet, which the player opens, for free or for a video, or gives up.
#pragma once

#include <string>

#include "cash/legacy/redpacket_manager.h"
#include "engine/core/component.h"
#include "sdk/video/video_offer.h"

class Text;
class UIPopAnimate;

namespace DorvNative::RedPacket {

class UIGetRedpacket : public Component {
 public:
  Handle<UIPopAnimate> pop;
  // The close button. It comes after a wait, and only for a player with money enough.
  Handle<Object> Xobj;
  Handle<Text> redpacketNameText;
  bool showNativeAd = true;

  void Init(PaidCallback callback, const std::string& redPacketName, bool isFreeOpen);

  void OnClickOpenHB();
  void OnClickX();
  void GiveUpRedpacket();

  // By the player's choice, which is reported to the service.
  void Close();
  // After a video that failed.
  void AutoClose();
  void HideWindow();
  void SetUITxWinodow(bool /*isShown*/) {}

 private:
  static constexpr float kCloseButtonDelay = 3;

  void OnUpdate() override;

  void CloseNativeAd() const;
  void FinishOpening();
  void TellOpener(bool isPaid) const;

  float timer_ = kCloseButtonDelay;
  VideoOffer offer_;  // The video, either/or with giving the packet up.
  PaidCallback onWindowClose_;
  bool isFreeOpen_ = false;
};

}  // namespace DorvNative::RedPacket
