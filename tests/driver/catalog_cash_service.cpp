// The login alerts and the other windows of the money service, with their sample arguments.
#include "cash/controllers/frb_server_ctrl.h"
#include "cash/login/login_alerts.h"
#include "cash/widgets/ui_ad_loading_tip.h"
#include "driver/catalog.h"

void AddCashServiceWindows(WindowCatalog& catalog) {
  catalog.Add<UIReloginAlert>(&UIReloginAlert::Open, "登录已失效，请重新登录");
  catalog.Add<UILoginFailAlert>(&UILoginFailAlert::Open);
  catalog.Add<UIAdLoadingTip>(&UIAdLoadingTip::Open);
  catalog.Add<TestFRB>();
}
