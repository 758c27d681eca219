/*
 * Registers the builders of the Loading and Game scenes by name, along with the cash pools. The
 * game scene is assembled in a fixed order: the config manager first, then the effect pools, the
 * windows, the cash controllers and the message tips, with GameManager last. The window root
 * gathers the templates of the seven areas into one UIManager list.
 */
#include "scenes/scenes.h"

#include <algorithm>

#include "engine/core/scene.h"
#include "engine/draw/canvas.h"
#include "framework/tables/config_manager.h"
#include "game/game_manager.h"
#include "scenes/cash/cash_widgets.h"
#include "scenes/game/loading_scene.h"
#include "scenes/game/main_screen.h"
#include "scenes/theme/box.h"
#include "scenes/windows.h"
#include "ui/fitting/screen_fit.h"
#include "ui/windows/msg_tip.h"

namespace {

void BuildWindowRoot(theme::Box root) {
  root.Add<Canvas>();
  root.Add<CanvasScaler>();
  root.Add<UICanvasFit>();
  auto& manager = root.Add<UIManager>();
  for (const auto& area : {CommonWindows, GameWindows, CashWindows, CashServiceWindows,
                           WithdrawWindows, PageWindows, LegacyWindows}) {
    std::ranges::move(area(), std::back_inserter(manager.mTemplateList));
  }
  // Alpha 0 makes it invisible, but a backdrop still takes touches over the whole root.
  manager.mUILockMask = root.Backdrop(0).Named("lockMask");
}

void BuildMessageTipRoot(theme::Box root) {
  constexpr int kAboveTheWindows = 100;
  root.Add<Canvas>().sortingOrder = kAboveTheWindows;
  TipManager::Instance().trsRoot = root;
}

void BuildGameScene() {
  Object::Create("ConfigManager").Add<ConfigManager>();
  BuildEffectPools(Object::Create("Pools"));
  BuildWindowRoot(Object::Create("Windows"));
  AddCashControllers();
  BuildMessageTipRoot(Object::Create("MessageTips"));
  Object::Create("GameManager").Add<GameManager>();
}

}  // namespace

void RegisterScenes() {
  scenes::Register("Loading", BuildLoadingScene);
  scenes::Register("Game", BuildGameScene);
  RegisterCashPools();
}
