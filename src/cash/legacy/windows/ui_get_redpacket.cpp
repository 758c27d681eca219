#include "cash/legacy/windows/ui_get_redpacket.h"

#include "cash/common/service.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/time.h"
#include "engine/draw/text.h"
#include "framework/events/global_event.h"
#include "framework/tools/capped.h"
#include "sdk/analytics/analytics.h"
#include "sdk/keys/rb_events.h"
#include "ui/windows/ui_pop_animate.h"

namespace DorvNative::RedPacket {

using Analytics::AnalyticsWrapper;

void UIGetRedpacket::Init(PaidCallback callback, const std::string& redPacketName,
                          bool isFreeOpen) {
  offer_.Renew();
  onWindowClose_ = std::move(callback);
  isFreeOpen_ = isFreeOpen;
  RedpacketManager::Instance().IsRedpacketShow = true;
  object().MoveToFront();
  Xobj->SetActive(false);
  timer_ = kCloseButtonDelay;
  redpacketNameText->text = redPacketName;
  pop->PopStart();
}

void UIGetRedpacket::OnUpdate() {
  if (timer_ <= 0) return;
  timer_ -= FrameTime();
  if (timer_ <= 0 && Service().GetTotal() > RedpacketConfig::MoneyFirstCheck) {
    Xobj->SetActive(true);
  }
}

void UIGetRedpacket::OnClickOpenHB() {
  CloseNativeAd();
  RedpacketManager& manager = RedpacketManager::Instance();
  // The service pays the money itself; only this opening of the window acts on it.
  const VideoOffer::Ticket ticket = offer_.Ask();
  const Action hide = WhileAlive(*this, [this, ticket] {
    if (ticket.IsCurrent()) HideWindow();
  });
  if (isFreeOpen_) {
    const Action finish = WhileAlive(*this, [this] { FinishOpening(); });
    return manager.ShowMoneyGet(finish, hide, /*showCardAd=*/false);
  }
  const PaidCallback finish = WhileAlive(*this, [this, ticket](bool isPaid) {
    if (!isPaid) {
      if (ticket.IsCurrent()) AutoClose();
      return;
    }
    if (!ticket.Redeem()) return;
    Log("红包-看视频得钱");
    FinishOpening();
  });
  manager.ShowMoneyVideo(finish, hide, /*fromRedpacket=*/true);
}

void UIGetRedpacket::FinishOpening() {
  AnalyticsWrapper::Instance().Report("openhb");
  RedpacketData& data = RedpacketManager::redpacketData();
  data.hasGetFirstBigRedpacket = true;
  CountUp(data.todayOpenRedpacket);
  RedpacketManager::Instance().SaveData();
  TellOpener(true);
}

void UIGetRedpacket::OnClickX() {
  offer_.Renew();
  CloseNativeAd();
  RedpacketManager::redpacketData().hasGetFirstBigRedpacket = true;
  GiveUpRedpacket();
  Close();
}

void UIGetRedpacket::GiveUpRedpacket() {
  CountUp(RedpacketManager::redpacketData().redpacketCount);
  GlobalEvent::Dispatcher(RBEvents::ClickCloseHb);
}

void UIGetRedpacket::Close() {
  AnalyticsWrapper::Instance().Report("closehb");
  AutoClose();
  Service().SendHbCloseMessage();
}

void UIGetRedpacket::AutoClose() {
  GlobalEvent::Dispatcher(RBEvents::GiveUpRedpacket);
  HideWindow();
  TellOpener(false);
}

void UIGetRedpacket::HideWindow() {
  RedpacketManager::Instance().IsRedpacketShow = false;
  pop->PopEnd();
}

void UIGetRedpacket::CloseNativeAd() const {
  if (showNativeAd) Service().CloseHbNativeAd();
}

void UIGetRedpacket::TellOpener(bool isPaid) const {
  // A copy, because the opener may answer by offering the next packet.
  if (const PaidCallback callback = onWindowClose_) callback(isPaid);
}

}  // namespace DorvNative::RedPacket
