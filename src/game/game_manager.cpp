/*
 * Brings up the game scene from the save and the service's configuration, and asks for the red
 * packets that level awards earn. OnCreate publishes the instance first, then loads the save, then
 * opens the windows that draw from both. OnStart follows with the avatar, the permissions and the
 * awards that were owed. AwardUnlock can run with no instance alive, so it queues levels in
 * OwedRewards, and the next OnStart empties that queue. OnDisable writes the save.
 */
#include "game/game_manager.h"

#include <algorithm>
#include <utility>

#include "cash/managers/frb_manager_server.h"
#include "cash/managers/wechat_data_manager.h"
#include "engine/core/log.h"
#include "engine/platform/download.h"
#include "engine/platform/json.h"
#include "engine/platform/store.h"
#include "engine/platform/strings.h"
#include "framework/saves/game_save.h"
#include "framework/tables/table_rows.h"
#include "game/main_screen/ui_game_main.h"
#include "game/owed_rewards.h"
#include "game/popups/coin_gifts.h"
#include "game/quit_time_keeper.h"
#include "sdk/ads/ad_manager.h"
#include "ui/windows/ui_manager.h"
#include "ui/windows/ui_notice.h"
#include "ui/windows/ui_tips.h"

using DorvNative::Ads::RedpacketCardAdType;
using DorvNative::Ads::RPAdManagerWrapper;

namespace {

constexpr const char* kLostGameNotice =
    "之前的游戏进度无法读取，\n已原样另存，不会被覆盖。\n现在为你开始新的游戏。";

// The tuning panel can overrule the service.
bool ReadIbuFlag() {
  // The stored "ibu" value counts only while "debug" is above 0; otherwise the service's answer
  // stands.
  const Store& store = Store::Game();
  if (store.GetInt("debug") > 0) return store.GetInt("ibu") != 0;
  return RPAdManagerWrapper::Instance().IsIBU();
}

// Text that is no number leaves the count as it was, so the header's default survives a bad field.
void ReadCount(const std::string& text, int& count) {
  count = ParseNumber<int>(text).value_or(count);
}

// Zero is accepted, while a negative number is ignored like unreadable text, since these values
// are compared with running timers.
void ReadSeconds(const std::string& text, float& seconds) {
  if (const auto read = ParseNumber<float>(text); read && *read >= 0) seconds = *read;
}

// An absence pays only if a fish was left in the pond and a sign time was saved.
bool HasEarnedOffline(const GameSave::SaveData& game) {
  return std::ranges::any_of(game.fishInPoorList, IsFishLevel) && !game.signTime.empty();
}

// The address is taken by value because the routine goes on after OnStart has returned; a
// reference could outlive its string. A failed download is logged and leaves the cached picture
// alone.
Routine DownloadAvatar(std::string address) {
  const Download download(std::move(address));
  co_await Until([&download] { return download.IsDone(); });
  if (!download.Failure().empty()) {
    LogError("{}", download.Failure());
  } else if (const Sprite avatar = Sprite::Decode(download.Bytes())) {
    WeChatDataManager::Instance().CacheHeadTexture = avatar;
  }
}

}  // namespace

GameManager& GameManager::Instance() {
  const auto& instance = Global<Handle<GameManager>>();
  if (!instance) throw Error("the scene has no GameManager");
  return *instance;
}

void GameManager::OnCreate() {
  // This must come before the windows open, since the main screen's code reaches the manager
  // through Instance(), which throws while the handle is empty.
  Global<Handle<GameManager>>() = *this;
  Install(*this);
  if (useGameSave) GameSave::Load();

  UIManager& windows = UIManager::Instance();
  windows.OpenWindow<UIGameMain>()->Init();
  windows.OpenWindow<UITips>();
  isIbu = ReadIbuFlag();
  ReadGameConfig();
  if (HasEarnedOffline(GameSave::Data())) {
    windows.OpenWindow<UIOffline>()->Init();
  } else {
    QuitTimeKeeper::Instance().Keep(0);
  }
  if (GameSave::LostOldGame()) windows.OpenWindow<UINotice>()->Init(kLostGameNotice);
}

void GameManager::OnStart() {
  const std::string& avatar = WeChatDataManager::Instance().weChatData.iconURL;
  if (!avatar.empty()) Start(DownloadAvatar(avatar));
  RPAdManagerWrapper::Instance().RequestPermissions();
  // The exchange empties the queue before the loop, so an owed level is asked for once and the
  // loop walks a list that nobody else holds.
  for (const int level : std::exchange(OwedRewards::I().awardLevels, {})) {
    CheckLevelUpToAward(level);
  }
}

// The save notes the quit time, which then stands until the next main screen pays from it.
void GameManager::OnDisable() {
  GameSave::Save();
  QuitTimeKeeper::Instance().Stop();
}

void GameManager::ReadGameConfig() {
  const std::string text = RPAdManagerWrapper::Instance().GetGameConfig();
  Log("GetGameConfig configStr = {}", text);
  const auto config = json::Read<DensityData>(text);
  // A configuration that can't be read keeps all four defaults.
  if (!config) return;
  ReadCount(config->param1, buyFishShowADCoe);
  ReadSeconds(config->param2, qipaoTimer);
  ReadSeconds(config->param3, coinFishTimer);
  ReadCount(config->param4, FullAdNum);
}

void GameManager::CheckLevelUpToAward(int levelNow) {
  // The list holds levels as shown, from 1, while levelNow counts from 0: level 5 is looked up as
  // 6 and earns an award.
  if (std::ranges::count(awardLevelList, levelNow + 1) == 0) return;
  RequestRedPacket();
  isReawd = true;
}

void GameManager::AwardUnlock(int levelNow) {
  if (const auto& instance = Global<Handle<GameManager>>())
    return instance->CheckLevelUpToAward(levelNow);
  OwedRewards::I().awardLevels.push_back(levelNow);
}

void GameManager::RequestRedPacket() {
  FRBManagerServer::I().rewardState = E_FRBServerState::None;
  FRBManagerServer::I().GetRedPacketReward();
}

void GameManager::DelayToShowCard() { Start(ShowCardLater()); }

Routine GameManager::ShowCardLater() {
  co_await Seconds(1);
  RPAdManagerWrapper::Instance().ShowCardAd(RedpacketCardAdType::Other);
}

// Counts in units of ten thousand, so 12345 becomes "1.23".
std::string GameManager::ChangeCoinNumToBigUnit(int num) {
  return fmt::format("{:.2f}", num / 10000.0);
}
