// The red-bag manager's start, its mode and the service's settings.
#include "cash/managers/rb_manager.h"

#include <algorithm>
#include <array>

#include "cash/common/service.h"
#include "cash/stages/frb_data_manager.h"
#include "engine/platform/json.h"
#include "engine/platform/strings.h"
#include "framework/events/rb_event_manager.h"
#include "framework/settings/url_config.h"
#include "framework/tables/table_rows.h"
#include "sdk/keys/rb_ad_type.h"
#include "sdk/keys/rb_events.h"

namespace RBSDKWrapper {
namespace {

using enum RBManager::E_DensityType;

constexpr std::array<std::string_view, 8> whiteChannels{"huawei", "bes",    "oppo",     "vivo",
                                                        "s360",   "xiaomi", "facebook", "appchina"};
// The build flavours that lean to the false mode.
constexpr std::array falseIBUArr{7};

bool IsTesting() { return FRBDataManager::I().isUseTestData(); }

// With test data on, the test switch decides. Otherwise the true mode holds unless the build's
// type number is in falseIBUArr, so type 7 gives false.
bool LeansToTrueMode() {
  if (IsTesting()) return FRBDataManager::I().isTofTrue();
  return std::ranges::count(falseIBUArr, static_cast<int>(URLConfig::I().type)) == 0;
}

void LogMode(const char* step, bool isOpen) {
  Log("{}{}  isOpen = {}", step, IsTesting() ? " UseTestData" : "", BoolText(isOpen));
}

}  // namespace

void RBManager::Init() {
  if (mIsInit_) return;
  isOpenShare = URLConfig::I().isOpenShare;
  auto& service = Service();
  // Comes first because the lines below read the channel, the weights and the level from the
  // service and register callbacks with it.
  service.Init(true);
  RefreshWhitePlatformState();

  service.AddReloginCallBack([this](const std::string& errMsg) { OnReloginCallback(errMsg); });
  service.AddLoginExitCallBack([this] { OnLoginExitCallback(); });
  service.AddAppInstallRewardCallback(
      [this](const CoinsChangeData& data) { AppInstallRewardCallback(data); });
  service.AddFullScreenVideoClosed([this] {
    // Done before the event, so that listeners do not find the coins of an earlier video. Announce
    // gets no answer here, which marks the success as belonging to no request.
    ForgetLastGain();
    Announce(RBEvents::ADRBSucc);
  });
  service.AddUserUpgrade([this](int lv) { UserUpgrade(lv); });
  AdTypeQuery::Instance().isTargetAd = [this](std::string_view type) { return IsTargetAd(type); };

  // Without a configuration from the service, the default weights stay.
  if (const auto weights = service.GetRewardConfig()) rewardRateConfig_ = *weights;
  roleLv_ = service.GetUserLevel();
  mIsInit_ = true;
  // Sets a mode from local settings alone, so that isOpen has a value before ToF gets the
  // service's answer.
  InitToF();
}

void RBManager::OnReloginCallback(const std::string& errMsg) {
  Log("触发重新登陆事件******OnReloginCallback");
  // Cleared before the event, so that listeners who ask already see the player as logged out.
  set_IsWeChatLogin(false);
  RBEventManager::Dispatcher(RBEvents::Relogin_Trigger, errMsg);
}

void RBManager::OnLoginExitCallback() {
  Log("游戏登出回调******OnLoginExitCallback");
  RBEventManager::Dispatcher(RBEvents::LoginExit_Trigger);
}

void RBManager::InitToF() {
  isOpen = LeansToTrueMode();
  LogMode("InitToF", isOpen);
}

void RBManager::ToF() {
  const int answer = Service().Tof();
  // A positive answer means the true mode, a negative one the false mode, and 0 leaves it to the
  // local rule. The exchange keeps the old mode for the comparison below: -1 while isOpen is true
  // sets it to false and raises RB_Refresh.
  const bool wasOpen = std::exchange(isOpen, answer == 0 ? LeansToTrueMode() : answer > 0);
  LogMode("ToF", isOpen);
  // The service pays the true balance in either mode, and shows it only in the true one.
  if (isOpen != wasOpen) RBEventManager::Dispatcher(RBEvents::RB_Refresh);
}

void RBManager::RefreshIBUState() {
  mIsIBU_ = Service().IsIBU();
  Log("******RefreshIBUState  mIsIBU = {}", BoolText(mIsIBU_));
}

bool RBManager::IsIBU() const { return IsTesting() ? FRBDataManager::I().isEnableIBU() : mIsIBU_; }

void RBManager::RefreshWhitePlatformState() {
  const std::string channel = Service().GetChannel();
  const auto found = std::ranges::find(whiteChannels, channel);
  mIsWhitePlatform_ = found != whiteChannels.end();
  Log("index:{}  GetChannel:{}", mIsWhitePlatform_ ? found - whiteChannels.begin() : -1, channel);
}

RBManager::Densities RBManager::DefaultDensities() {
  return {{PassLv, 1}, {Gaming, 1}, {OpenRB, 3}, {PassLv_VideoAdPoint, 5}};
}

void RBManager::RefreshDensityCfg() {
  const std::string text = Service().GetGameConfig();
  Log("RefreshDensityCfg strData = {}", text);
  // An empty or unreadable configuration leaves the densities as they were, which at first are the
  // defaults.
  if (text.empty()) return;
  std::string why;
  const auto data = json::Read<DensityData>(text, &why);
  if (!data) return LogError("the game configuration is unreadable: {}", why);

  // The values are applied one by one, and the first that is not a whole number ends the loop. If
  // param3 is bad, PassLv and Gaming already have their new values, while OpenRB and
  // PassLv_VideoAdPoint keep the old ones.
  for (const auto& [type, param] : {std::pair{PassLv, data->param1},
                                    {Gaming, data->param2},
                                    {OpenRB, data->param3},
                                    {PassLv_VideoAdPoint, data->param4}}) {
    const auto density = ParseNumber<int>(param);
    if (!density) return LogError("the advert density \"{}\" is not a whole number", param);
    AdDensityCfgDirty(type, *density);
  }
}

int RBManager::GetDensityCfgByType(E_DensityType type) const {
  // The test densities are a separate table, so values from the service, which go to the normal
  // one, do not show while test data is on. A type that is absent counts as 0.
  const Densities& densities = IsTesting() ? adDensityCfgTest_ : adDensityCfg_;
  const auto found = densities.find(type);
  return found == densities.end() ? 0 : found->second;
}

void RBManager::AdDensityCfgDirty(E_DensityType type, int value, bool isTest) {
  Densities& densities = isTest ? adDensityCfgTest_ : adDensityCfg_;
  // Only types already in the table are changed; the check keeps the index operator from adding a
  // new one.
  if (densities.contains(type)) densities[type] = value;
}

void RBManager::AdDensityCurDirty(E_DensityType type, int value, bool isRelativeValue) {
  // PassLv_VideoAdPoint has no running count here, so a call for it does nothing;
  // isBiggerVideoAdPoint uses the games played instead.
  if (!adDensityCur_.contains(type)) return;
  // By default the value is added, so 1 on a count of 2 gives 3. With isRelativeValue false it
  // replaces the count, which is how a caller can reset it to 0.
  adDensityCur_[type] = isRelativeValue ? adDensityCur_[type] + value : value;
}

bool RBManager::isShowPassLvAd() const {
  // The lookup with at throws for an absent type, so PassLv must stay in the table's initial
  // entries. At the default density of 1, a count of 1 is enough.
  return adDensityCur_.at(PassLv) >= GetDensityCfgByType(PassLv);
}

bool RBManager::isBiggerVideoAdPoint() const {
  // Reaching the density is enough: at the default of 5, this is true from a count of 5 games on.
  return FRBDataManager::I().gamePlayTimes() >= GetDensityCfgByType(PassLv_VideoAdPoint);
}

}  // namespace RBSDKWrapper
