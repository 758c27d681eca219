/*
 * Prepares the simulated service first, then the registrations and load hooks, and asks for the
 * first scene last, so that all of them are in place by the time it is loaded.
 */
#include "app/launch.h"

#include "cash/legacy/lottery_data.h"
#include "cash/legacy/redpacket_manager.h"
#include "cash/managers/wechat_data_manager.h"
#include "engine/core/scene.h"
#include "framework/i18n/i18n_config.h"
#include "scenes/scenes.h"
#include "sdk/analytics/analytics.h"

void Launch(const LaunchOptions& options) {
  simulator::Install(options.answers);
  for (const auto& [key, value] : options.service) simulator::Set(key, value);

  DorvUtils::I18n::RegisterI18nConfig();
  RegisterScenes();

  // The hooks are added before the Load below, which could not otherwise count on them.
  scenes::AddLoadHook(WeChatDataManager::Init);
  scenes::AddLoadHook(DorvNative::Analytics::LoadAnalyticsCaches);
  scenes::AddLoadHook(DorvNative::RedPacket::RedpacketManager::AutoInitData);
  scenes::AddLoadHook(DorvNative::RedPacket::LotteryData::Init);

  scenes::Load("Loading");
}
