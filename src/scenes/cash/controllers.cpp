// The cash economy's controllers in scene "Game", with its toast and its coin flies.
#include "cash/common/cash_toast.h"
#include "cash/controllers/frb_server_ctrl.h"
#include "cash/controllers/rb_ctrl.h"
#include "engine/core/resources.h"
#include "engine/draw/canvas.h"
#include "scenes/cash/cash_widgets.h"
#include "scenes/theme/notices.h"

using namespace theme;

namespace {

constexpr int kAboveTheWindows = 100;

void AddToasts(const Box& canvas) {
  const auto toasts = As<UIRBTipsCtr>(canvas.Group("cashToasts"));
  const auto words = Toast(toasts);
  Object& toast = *words.object().Parent();
  toast.Add<UIRBMsgTip>().txtInfo = words;
  toasts->trsRoot = toasts.object();
  toasts->goMsgTip = toast;
}

void RegisterCoinFly(std::string path, const char* sprite) {
  resources::RegisterTemplate(std::move(path), [sprite](Object& object) {
    auto& emitter = object.Add<UIRBFlyItem>();
    emitter.cloneObject = Box(object).Picture(sprite).Hidden().object();
    // It has to outlast its first coin. The controller removes it after the last.
    emitter.isPool = true;
    emitter.initCacheSize = 0;
    emitter.emitTime = 0.03f;
    emitter.moveDelayTime = 0.1f;
  });
}

}  // namespace

void AddCashControllers() {
  const Box canvas = Object::Create("Cash");
  canvas.Add<Canvas>().sortingOrder = kAboveTheWindows;
  canvas.Add<RBCtrl>().trsEffectRoot = canvas.Group("cashEffects").object();
  canvas.Add<FRBServerCtrl>();
  AddToasts(canvas);
}

void RegisterCashPools() {
  RegisterCoinFly("Pool/uiRBFlyItem", "ui/cash");
  RegisterCoinFly("Pool/uiFRBFlyItem", "ui/red_packet");
}
