#include "cash/legacy/windows/ui_daily_board.h"

#include <fmt/core.h>

#include <algorithm>

#include "cash/legacy/redpacket_manager.h"
#include "cash/legacy/windows/claim_button.h"
#include "engine/draw/effects.h"
#include "engine/widgets/button.h"
#include "framework/events/global_event.h"
#include "sdk/analytics/analytics.h"
#include "sdk/keys/rb_events.h"
#include "ui/windows/ui_pop_animate.h"

namespace DorvNative::RedPacket {
namespace {

using Analytics::AnalyticsWrapper;

constexpr const char* kNumerals[kSignRoundDays] = {"一", "二", "三", "四", "五", "六", "七"};

}  // namespace

void UIDailyBoard::Init() {
  pop->PopStart();
  Refresh();
  AnalyticsWrapper::Instance().Report("meiriqiandao");
}

void UIDailyBoard::Refresh() {
  const RedpacketData& data = RedpacketManager::redpacketData();
  for (int day = 0; day < std::min(layout->ChildCount(), kSignRoundDays); ++day) {
    const Object& cell = layout->Child(day);
    Handle<Object>(cell.Find("Text"))->Need<Text>().text = fmt::format("第{}天", kNumerals[day]);
    Handle<Object>(cell.Find("Sign"))->SetActive(day < data.dailyDay);
  }

  const bool isSigned = data.hasDailySigned;
  ShowClaimButton(signButton->object(), isSigned ? "已签到" : "点击签到", !isSigned);
  for (ColorEffect* grey : signButton->object().GetAllBelow<ColorEffect>()) {
    grey->SetEnabled(isSigned);
  }
  signButton->interactable = !isSigned;
  signAmountText->text = fmt::format("当前已累计签到{}天", data.dailyDay);
}

void UIDailyBoard::SignDay() {
  if (!RedpacketManager::Instance().CanDailySign()) return;
  RedpacketManager::Instance().ShowMoneyVideo(WhileAlive(*this, [this](bool isPaid) {
    if (!isPaid) return;
    RedpacketManager::Instance().SignDaily();
    Refresh();
  }));
}

void UIDailyBoard::OnButtonDown(std::string_view type) {
  if (type == "sign") {
    AnalyticsWrapper::Instance().Report("qiandao");
    SignDay();
  } else if (type == "close") {
    GlobalEvent::Dispatcher(RBEvents::OnWindowClose);
    pop->PopEnd();
  }
}

}  // namespace DorvNative::RedPacket
