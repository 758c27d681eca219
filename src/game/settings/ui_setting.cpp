/*
 * Runs the settings window. OnStart wires the two sound buttons and fills in the player's name and
 * id once, while Init brings the switches, the support group and the level up to date. The audio
 * manager holds the on and off flags: a tap flips the flag there and the picture is then set from
 * it, so the two stay in step.
 */
#include "game/settings/ui_setting.h"

#include <algorithm>

#include "cash/managers/rb_manager.h"
#include "cash/managers/wechat_data_manager.h"
#include "engine/core/log.h"
#include "engine/draw/text.h"
#include "engine/platform/device.h"
#include "engine/widgets/button.h"
#include "framework/audio/audio_manager.h"
#include "framework/events/global_event.h"
#include "framework/settings/url_config.h"
#include "game/settings/ui_test.h"
#include "game/start/pages.h"
#include "sdk/ads/ad_manager.h"
#include "ui/index/ui_frame_index.h"
#include "ui/windows/ui_manager.h"
#include "ui/windows/ui_pop_animate.h"

using DorvNative::Ads::RPAdManagerWrapper;

namespace {

constexpr int kTapsToTuningPanel = 4;

// A single withdrawal has to reach 100 fen. Two of 60 and 50 do not add up to one, and an empty
// list gives false.
bool HasWithdrawnAYuan() {
  constexpr int kFenPerYuan = 100;
  return std::ranges::any_of(WeChatDataManager::Instance().txRecordmissionData.data,
                             [](const auto& record) { return record.money >= kFenPerYuan; });
}

}  // namespace

void UISetting::OnStart() {
  musicBtn->onClick.Add(*this, [this] { OnMusicSliderChange(); });
  soundBtn->onClick.Add(*this, [this] { OnSoundSliderChange(); });
  const std::string& name = WeChatDataManager::Instance().weChatData.wechatname;
  // Without a stored name the label keeps the text that it was laid out with.
  if (!name.empty()) userName->text = name;
  const std::string uid = RPAdManagerWrapper::Instance().GetUid();
  userId->text = uid.empty() ? "" : "ID:" + uid;
}

void UISetting::Init() {
  pop->PopStart();
  // Taps from an earlier opening do not count towards the tuning panel.
  num = 0;
  musicFram->set_index(AudioManager::Instance().canPlayMusic);
  soundFram->set_index(AudioManager::Instance().canPlaySound);
  qqStr = RPAdManagerWrapper::Instance().GetQQ();
  qqTex->text = "客服QQ社群号：" + qqStr;
  // The group shows when there is a number to give and the player has withdrawn enough.
  qqGrid->SetActive(!qqStr.empty() && HasWithdrawnAYuan());
  txtRoleLv->text = std::to_string(RBManager::I().roleLv());
}

void UISetting::OnMusicSliderChange() {
  AudioManager& audio = AudioManager::Instance();
  audio.canPlayMusic = !audio.canPlayMusic;
  musicFram->set_index(audio.canPlayMusic);
  if (audio.canPlayMusic) {
    audio.RemuseBGM();
    Log("继续BGM");
  } else {
    Log("暂停BGM");
    audio.PauseBGM();
  }
}

void UISetting::OnSoundSliderChange() {
  AudioManager& audio = AudioManager::Instance();
  audio.canPlaySound = !audio.canPlaySound;
  soundFram->set_index(audio.canPlaySound);
}

void UISetting::ClickCopyBtn() {
  if (!qqStr.empty()) Device::Current().CopyToClipboard(qqStr);
  GlobalEvent::Dispatcher(GlobalEvents::NoticeTip, "已复制到剪贴板");
}

void UISetting::ClickYinsizhengceBtn() { ShowPage(URLConfig::I().userPrivacy); }

void UISetting::ClickyonghuxieyiBtn() { ShowPage(URLConfig::I().userAgreement); }

// The notice goes out through the global dispatcher and captures nothing of this window, so it can
// still be given after the window has closed.
void UISetting::ShowPage(const std::string& address) {
  OpenPage(address,
           [](const std::string& told) { GlobalEvent::Dispatcher(GlobalEvents::NoticeTip, told); });
}

void UISetting::ClickTestBtn() {
  // The first three taps return here, and the fourth opens the panel and closes this window. The
  // count goes back to 0 in Init.
  if (++num < kTapsToTuningPanel) return;
  UIManager::Instance().OpenWindow<UITest>()->Init();
  Close();
}

void UISetting::Close() {
  AudioManager::Instance().Play("click");
  pop->PopEnd();
}
