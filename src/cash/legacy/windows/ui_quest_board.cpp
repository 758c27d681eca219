#include "cash/legacy/windows/ui_quest_board.h"

#include <algorithm>

#include "cash/common/rb_audio_type.h"
#include "cash/legacy/redpacket_manager.h"
#include "cash/legacy/windows/claim_button.h"
#include "engine/core/log.h"
#include "engine/draw/image.h"
#include "engine/platform/strings.h"
#include "engine/widgets/button.h"
#include "framework/events/global_event.h"
#include "framework/tools/capped.h"
#include "sdk/analytics/analytics.h"
#include "sdk/keys/rb_events.h"
#include "ui/index/ui_frame_index.h"
#include "ui/windows/ui_pop_animate.h"

namespace DorvNative::RedPacket {
namespace {

using Analytics::AnalyticsWrapper;

enum ButtonFrame { kPlainFrame, kClaimFrame };

template <class T>
T& PartOf(const Object& row, std::string_view name) {
  return Handle<Object>(row.Find(name))->Need<T>();
}

const char* CaptionFor(const QuestProgress& progress) {
  if (!progress.IsReached()) return "去完成";
  return progress.isComplete ? "已完成" : "领取";
}

void ShowQuest(const Object& row, const QuestData& quest) {
  const QuestProgress progress = ProgressOf(RedpacketManager::redpacketData(), quest.id);
  PartOf<Text>(row, "TextTitle").text =
      ReplaceAll(quest.description, "{x}", std::to_string(progress.target));
  PartOf<Text>(row, "TextProgress").text = fmt::format("{}/{}", progress.value, progress.target);
  PartOf<Text>(row, "TextReward").text = quest.rewardString;
  PartOf<Image>(row, "BarProgress").fillAmount =
      std::clamp(static_cast<float>(progress.value) / progress.target, 0.0f, 1.0f);

  auto& frame = PartOf<UIFrameIndex>(row, "Button");
  frame.set_index(progress.CanClaim() ? kClaimFrame : kPlainFrame);
  ShowClaimButton(frame.object(), CaptionFor(progress), progress.CanClaim());
}

}  // namespace

void UIQuestBoard::Init() {
  pop->PopStart();
  Refresh();
  AnalyticsWrapper::Instance().Report("renwu");
}

void UIQuestBoard::FillChildren(int total) {
  for (int index = layout->ChildCount(); index < total; ++index) {
    Object& row = layoutCell->Clone(*layout);
    row.name = fmt::format("quest{}", index);
    row.SetScale(1);
    PartOf<BhvSine>(row, "Button").SetEnabled(false);
    PartOf<Button>(row, "Button").onClick.Add(*this, [this, index] { OnTouchCell(index); });
  }
}

void UIQuestBoard::Refresh() {
  FillChildren(kQuestCount);
  for (int id = 0; id < layout->ChildCount(); ++id) {
    Object& row = layout->Child(id);
    row.SetActive(IsQuest(id) && RedpacketConfig::Quests[id].enableQuest);
    if (row.IsActive()) ShowQuest(row, RedpacketConfig::Quests[id]);
  }
  GlobalEvent::Dispatcher(RBEvents::OnQuestRefresh);
}

void UIQuestBoard::OnTouchCell(int index) {
  PlayCashClick();
  if (!IsQuest(index)) return;
  const QuestProgress progress = ProgressOf(RedpacketManager::redpacketData(), index);
  if (!progress.IsReached()) {
    GoTo(index);
  } else if (progress.isComplete) {
    return;
  } else {
    Claim(index);
  }
  GlobalEvent::Dispatcher(RBEvents::OnQuestRefresh);
  RedpacketManager::Instance().SaveData();
}

void UIQuestBoard::GoTo(int questId) {
  PlayCashClick();
  Close();
  if (questId == kWithdrawQuest) RedpacketManager::Instance().ShowWithdraw(nullptr);
  if (questId == kSignQuest) RedpacketManager::Instance().ShowDailyBoard();
}

void UIQuestBoard::Claim(int questId) {
  AnalyticsWrapper::Instance().Report("lingqu");
  RedpacketManager::Instance().ShowMoneyVideo(WhileAlive(*this, [this, questId](bool isPaid) {
    if (!isPaid) return;
    RedpacketManager& manager = RedpacketManager::Instance();
    if (!manager.CompleteQuest(questId)) return Log("已经无法领取奖励了");
    manager.SaveData();
    Refresh();
  }));
}

void UIQuestBoard::Close() { pop->PopEnd(); }

void UIQuestBoard::OnButtonDown(std::string_view type) {
  if (type != "close") return;
  PlayCashClick();
  Close();
}

void UIQuestBoard::OnDisable() { RedpacketManager::Instance().SaveData(); }

void UIQuestBoard::TestIII() {
  RedpacketData& data = RedpacketManager::redpacketData();
  CountUp(data.todayPlaySeconds, kSecondsPerMinute);
  CountUp(data.todayPassLevel);
  CountUp(data.todayOpenRedpacket);
  CountUp(data.todayBuyItem);
  Refresh();
}

}  // namespace DorvNative::RedPacket
