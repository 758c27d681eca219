// The windows that the whole game leans on, with their sample arguments.
#include "driver/catalog.h"
#include "sdk/health/ui_tap_tap_health_tip.h"
#include "sdk/video/ui_ads_load.h"
#include "ui/windows/ui_notice.h"
#include "ui/windows/ui_tips.h"

void AddCommonWindows(WindowCatalog& catalog) {
  catalog.Add<UITips>(&UITips::ShowTipsForAds, "没有足够的空位，请先清理");
  catalog.Add<UINotice>(&UINotice::Init, "网络开小差了，请稍后再试", nullptr);
  catalog.Add<UIADSLoad>(&UIADSLoad::Init);
  catalog.Add<UITapTapHealthTip>(&UITapTapHealthTip::Open, UITapTapHealthTip::E_HealthTipType::Tip);
}
