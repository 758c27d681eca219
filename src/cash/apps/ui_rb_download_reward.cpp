#include "cash/apps/ui_rb_download_reward.h"

#include <fmt/core.h>

#include "cash/managers/rb_manager.h"
#include "engine/draw/image.h"
#include "engine/draw/text.h"

namespace {

constexpr Vec2 kIconSize{160, 160};

}  // namespace

void UIRBDownloadReward::Open() {
  PopIn();
  const auto app = RBManager::I().mApkInstallInfo.value_or(DorvNative::Ads::ApkInfoData());
  txtDesc->text = fmt::format("您已下载<color=#FAFC01>{}</color>\n赶快去安装试玩吧", app.apkName);
  RBManager::LoadBase64Img(*imgIcon, app.apkIcon, kIconSize);
}

void UIRBDownloadReward::Close() {
  // First, because the last popup to close checks for an app and would open this one again.
  RBManager::I().ClearApkInfo();
  PopOut();
}

void UIRBDownloadReward::BtnInstall() {
  RBManager::I().StartTargetApk();
  Close();
}

void UIRBDownloadReward::OnBtnClick(Object& button) {
  if (button.name == "btnInstall") BtnInstall();
  if (button.name == "btnClose") Close();
  PlayCashClick();
}
