/*
 * Fills the three progress windows from the saved game. In the fish map and the dragon window,
 * OnStart prepares what need not be read again, while Init starts the opening animation and reads
 * the progress afresh on each call, so it has to run whenever the numbers may have changed. The
 * rules functions do the counting; the code here turns their results into texts, bar fills and
 * greyed pictures.
 */
#include "game/collections/collections.h"

#include <fmt/core.h>

#include <cmath>

#include "cash/managers/frb_manager_server.h"
#include "engine/draw/effects.h"
#include "engine/draw/image.h"
#include "engine/draw/text.h"
#include "framework/audio/audio_manager.h"
#include "framework/events/global_event.h"
#include "framework/settings/url_config.h"
#include "framework/tables/config_manager.h"
#include "game/board/fish_item.h"
#include "game/game_manager.h"
#include "game/popups/popup_rules.h"
#include "sdk/ads/ad_manager.h"
#include "ui/index/ui_frame_index.h"
#include "ui/windows/ui_pop_animate.h"

using DorvNative::Ads::RPAdManagerWrapper;

namespace {

constexpr Vec2 kMapAbovePrize{860, 766}, kMapAlone{860, 940};

// A factor of 0 is for what the player has and 1 for what is still missing. It is set both ways,
// so a picture recovers once its entry is collected.
void GreyUnless(bool isCollected, const Object& picture) {
  picture.Need<ColorEffect>().factor = isCollected ? 0 : 1;
}

}  // namespace

void UIFishMap::OnStart() {
  for (int fishId = 0; fishId < contentGrid->ChildCount(); ++fishId) {
    const fishItem& entry = contentGrid->Child(fishId).Need<fishItem>();
    entry.levelNumTex->text = ConfigManager::Instance().GetFishDataForIndex(fishId).name;
    entry.icon->sprite = GameManager::Instance().GetSpriteFromIndex(fishId);
    entry.icon->SetNativeSize();
  }
  // Read once, so the map keeps this size even if `isOpen` changes later.
  const bool hasPrize = FRBManagerServer::I().isOpen;
  fakeBg->SetActive(hasPrize);
  mapTran->SetSize(hasPrize ? kMapAbovePrize : kMapAlone);
}

void UIFishMap::Init() {
  pop->PopStart();
  AudioManager::Instance().Play("fishMap");
  const rules::Game& game = GameSave::Data();
  for (int fishId = 0; fishId < contentGrid->ChildCount(); ++fishId) {
    GreyUnless(rules::IsCollected(game, fishId),
               contentGrid->Child(fishId).Need<fishItem>().icon->object());
  }
  const int count = rules::CollectedCount(game);
  // The cast keeps the fraction; dividing whole numbers would give 0 until the map is full.
  slider->fillAmount = static_cast<float>(count) / rules::kMapEntries;
  sliderTex->text = fmt::format("{}/{}", count, rules::kMapEntries);
}

void UIFishMap::ClickTXBtn() {
  GlobalEvent::Dispatcher(GlobalEvents::NoticeTip, "清先解锁所有图鉴");
}

void UIFishMap::Close() { pop->PopEnd(); }

void UIDragonActivity::OnStart() {
  // A reference into the saved game, so the assignment below changes the save itself. The start is
  // written only when none can be read, and later runs go on counting from the same moment.
  std::string& start = GameSave::Data().dragonActivityTimer;
  if (!LocalTime::Parse(start)) {
    start = wallclock::Now().Text();
    GameSave::Save();
  }
  RefreshTimer(start);
}

void UIDragonActivity::RefreshTimer(const std::string& time) {
  activityTimerTex->text =
      "活动时间：" + rules::DragonPeriodText(LocalTime::Parse(time).value_or(wallclock::Now()));
}

void UIDragonActivity::Init() {
  RPAdManagerWrapper::Instance().CloseBanner();
  pop->PopStart();
  AudioManager::Instance().Play("dragonActivity");
  for (int dragon = 0; dragon < kDragonCount; ++dragon) {
    const Object& card = dragonGrid->Child(dragon);
    const int count = GameSave::Data().dragonNumList[dragon];
    // The bool serves as the index: frame 1 for a dragon the player owns, frame 0 otherwise.
    card.Need<UIFrameIndex>().set_index(count > 0);
    GreyUnless(count > 0, card.Child(0));
    card.Child(1).SetActive(count > 0);
    card.Child(1).Need<Text>().text = fmt::format("x{}", count);
  }
  const float percent = rules::DragonPercent(GameSave::Data());
  // The text is rounded but the bar is not: 99.5 reads "100%" while the bar stands at 0.995.
  progressTex->text = fmt::format("{}%", std::lround(percent));
  slider->fillAmount = percent / 100;
  if (ruleTxt) ruleTxt->text = URLConfig::I().gameRule;
}

void UIDragonActivity::ClickCompleteBtn() {
  GlobalEvent::Dispatcher(GlobalEvents::NoticeTip, "您还未集齐全部神龙");
}

// Brings back the banner that Init closed, so each Init needs its Close.
void UIDragonActivity::Close() {
  pop->PopEnd();
  RPAdManagerWrapper::Instance().ShowBanner();
}

void UILevelUpAward::Init() {
  AudioManager::Instance().Play("levelupAward");
  pop->PopStart();
  sliderImage->fillAmount = rules::LevelAwardFill(GameSave::Data().unLockLevel);
}

void UILevelUpAward::Close() { pop->PopEnd(); }
