#include "cash/apps/app_offer.h"

#include "cash/common/service.h"
#include "cash/managers/rb_manager.h"
#include "engine/core/error.h"
#include "engine/core/object.h"
#include "engine/draw/text.h"
#include "engine/platform/java.h"

using DorvNative::Ads::ApkInfoData;

namespace {

constexpr Vec2 kIconSize{136, 136};

bool IsInstalled(const ApkInfoData& app) { return app.apkState == 1; }

void Launch(const std::string& package) {
  const java::Ref activity = java::Activity();
  const auto packages = activity->Call<java::Ref>("getPackageManager");
  if (!packages) return;
  const auto intent = packages->Call<java::Ref>("getLaunchIntentForPackage", package);
  if (intent) activity->Call("startActivity", intent);
}

}  // namespace

void ShowApp(const ApkInfoData& app, Image& icon, Text* name, Text* state) {
  if (name) name->text = app.apkName;
  if (state) state->text = IsInstalled(app) ? "打开游戏" : "安装试玩";
  RBManager::LoadBase64Img(icon, app.apkIcon, kIconSize);
}

void OpenApp(const ApkInfoData& app) {
  if (!IsInstalled(app)) {
    return Service().OnDLApkClicked(app.apkPkgName);
  }
  try {
    Launch(app.apkPkgName);
  } catch (const Error& error) {
    ReportWarning(error.what());
  }
}
