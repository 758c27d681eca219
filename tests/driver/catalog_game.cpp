// The gameplay's windows, with their sample arguments.
#include "driver/catalog.h"
#include "game/collections/collections.h"
#include "game/main_screen/ui_game_main.h"
#include "game/popups/coin_gifts.h"
#include "game/popups/ui_shop.h"
#include "game/popups/ui_unlock.h"
#include "game/popups/video_offers.h"
#include "game/settings/ui_setting.h"
#include "game/settings/ui_test.h"
#include "game/tutorial/ui_guide_tutorial.h"

void AddGameWindows(WindowCatalog& catalog) {
  catalog.Add<UIGameMain>();
  catalog.Add<UIGuideTutorial>(&UIGuideTutorial::Init);
  catalog.Add<UIShop>(&UIShop::Init);
  catalog.Add<UIUnlock>(&UIUnlock::Init, 4);
  catalog.Add<UIAddCoin>(&UIAddCoin::Init, 15400.0);
  catalog.Add<UICoinFish>(&UICoinFish::Init, 600.0, nullptr);
  catalog.Add<UIAuoMix>(&UIAuoMix::Init);
  catalog.Add<UIOffline>(&UIOffline::Init);
  catalog.Add<UILessCoins>(&UILessCoins::Init, 500);
  catalog.Add<UIFishMap>(&UIFishMap::Init);
  catalog.Add<UIDragonActivity>(&UIDragonActivity::Init);
  catalog.Add<UILevelUpAward>(&UILevelUpAward::Init);
  catalog.Add<UISetting>(&UISetting::Init);
  catalog.Add<UITest>(&UITest::Init);
}
