/*
 * Draws the sign-in window from the task that FRBManagerServer holds, and draws it again at each
 * sign-data event. The window works on its own copy of the task and its rows, which the list's
 * callback reads when it fills a row. Presses go out to the managers and leave that copy alone, so
 * a change shows only after the next event or opening.
 */
#include "cash/sign/ui_sign_frb_server.h"

#include "cash/common/cash_toast.h"
#include "cash/common/window_steps.h"
#include "cash/managers/frb_manager_server.h"
#include "cash/managers/rb_manager.h"
#include "engine/draw/text.h"
#include "engine/widgets/scroll_view.h"
#include "framework/events/rb_event_manager.h"
#include "sdk/keys/rb_ad_type.h"
#include "sdk/keys/rb_events.h"
#include "ui/index/ui_switch_child.h"
#include "ui/windows/ui_pop_animate.h"

void UISignFRBServer::OnEnable() {
  WhileEnabled(RBEventManager::Subscribe(RBEvents::FRBServer_SignData_Dirty, *this,
                                         &UISignFRBServer::OnSignDataDirty));
}

void UISignFRBServer::Open() {
  offer_.Renew();
  PopInFront(object());
  OnSignDataDirty();
}

void UISignFRBServer::Close() {
  object().Need<UIPopAnimate>().PopEnd();
  // A reward taken here flies no coins that would make the balance show it.
  RBEventManager::Dispatcher(RBEvents::FRB_Refresh);
}

void UISignFRBServer::OnSignDataDirty() {
  const auto& task = FRBManagerServer::I().signTaskData;
  btnSwitch->object().SetActive(task.has_value());
  // With no task, the button block is hidden and the texts and rows keep what they last showed.
  if (!task) return;
  data = *task;
  isSignToday = data.todayAlreadyClockIn;
  mSignItemList = data.listData.data;

  txtSignToday->text =
      fmt::format("(观看广告{}/{})", data.alreadyViewAdCount, data.needViewAdCount);
  // With 3 of 5 videos seen, two are missing and the state is kNeedsVideos. A day already signed
  // overrides either state.
  const State unsignedState = VideosMissing() > 0 ? kNeedsVideos : kReadyToSign;
  btnSwitch->set_index(isSignToday ? kSignedToday : unsignedState);

  txtSign->text = std::to_string(mSignItemList.empty() ? 0 : mSignItemList[0].alreadyClockInDays);
  const int count = static_cast<int>(mSignItemList.size());
  // The row callback is handed over once. Later calls pass the new count and refill the rows on
  // screen, whose data may have changed though the count has not.
  if (std::exchange(isFirst, false)) {
    listView->Init(count, [this](Object& row, int index) { RefreshItem(row, index); });
  } else {
    listView->SetCount(count, false);
    listView->RefillShown();
  }
}

UISignItemFRBServer* UISignFRBServer::RefreshItem(Object& row, int index) {
  if (index < 0 || index >= std::ssize(mSignItemList)) return nullptr;
  auto& item = row.Need<UISignItemFRBServer>();
  item.SetData(mSignItemList[index], index);
  return &item;
}

void UISignFRBServer::OnBtnClick(Object& button) {
  if (button.name == "btnBack") Close();
  if (button.name == "btnAd") RBManager::I().ShowRBVideo(RBAdType::RedBag_Sign, offer_);
  if (button.name != "btnSign") return;
  if (VideosMissing() > 0) {
    return CashToast(fmt::format("还需观看{}次广告才能签到", VideosMissing()));
  }
  FRBManagerServer::I().DoSign();
}

void UISignItemFRBServer::SetData(const DorvNative::Ads::SignTaskItemData& data, int rowIndex) {
  _data = data;
  index = rowIndex;
  reward->text = data.amountDesc;
  desc->text = data.title;
  // The day that completes the count is enough: 7 of 7 can be taken, 6 of 7 cannot.
  btnSwitch->set_index(data.alreadyClockInDays >= data.needClockInDays ? kCanTake : kInProgress);
  pg->text = fmt::format("({}/{})", data.alreadyClockInDays, data.needClockInDays);
}

void UISignItemFRBServer::OnBtnClick(Object& button) {
  if (button.name == "btnGain") FRBManagerServer::I().GetSignReward(_data.day);
}
