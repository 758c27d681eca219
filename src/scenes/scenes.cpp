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

namespace {

void BuildWindowRoot(theme::Box root) {
  root.Add<Canvas>();
  auto& manager = root.Add<UIManager>();
  for (const auto& area : {CommonWindows, GameWindows, CashWindows, CashServiceWindows,
                           WithdrawWindows, PageWindows, LegacyWindows}) {
    std::ranges::move(area(), std::back_inserter(manager.mTemplateList));
  }
  manager.mUILockMask = root.Backdrop(0).Named("lockMask");
}

void BuildGameScene() {
  Object::Create("ConfigManager").Add<ConfigManager>();
  BuildEffectPools(Object::Create("Pools"));
  BuildWindowRoot(Object::Create("Windows"));
  AddCashControllers();
  Object::Create("GameManager").Add<GameManager>();
}

}  // namespace

void RegisterScenes() {
  scenes::Register("Loading", BuildLoadingScene);
  scenes::Register("Game", BuildGameScene);
  RegisterCashPools();
}
