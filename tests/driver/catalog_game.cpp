// The gameplay's windows, with their sample arguments.
#include "driver/catalog.h"
#include "engine/platform/clock.h"
#include "framework/saves/game_save.h"
#include "game/collections/collections.h"
#include "game/main_screen/ui_game_main.h"
#include "game/popups/coin_gifts.h"
#include "game/popups/ui_shop.h"
#include "game/popups/ui_unlock.h"
#include "game/popups/video_offers.h"
#include "game/settings/ui_setting.h"
#include "game/settings/ui_test.h"
#include "game/tutorial/ui_guide_tutorial.h"

namespace {

// The window reckons from the saved game, which is lent an absence and a fish for that moment.
void OpenOffline(UIOffline& window, double hoursAway) {
  // The reference reaches the live saved game, so the edits below are what the window sees when it
  // reads its data.
  GameSave::SaveData& game = GameSave::Data();
  const GameSave::SaveData real = game;
  // A sample of 2.6 hours is 9360 seconds, so at 10:00:00 the sign time becomes 07:24:00 of the
  // same day.
  game.signTime = wallclock::Now().PlusSeconds(-hoursAway * 3600).Text();
  // Only a save whose cellNowNum is 0 is lent the fish, in the first slot; otherwise the list
  // stays as saved.
  if (game.cellNowNum == 0) game.fishInPoorList[0] = 4;
  window.Init();
  // Must follow Init, which needs the lent values. The whole record goes back, so changes that
  // Init itself made to it are undone too.
  game = real;
}

}  // namespace

void AddGameWindows(WindowCatalog& catalog) {
  catalog.Add<UIGameMain>();
  catalog.Add<UIGuideTutorial>(&UIGuideTutorial::Init);
  catalog.Add<UIShop>(&UIShop::Init);
  catalog.Add<UIUnlock>(&UIUnlock::Init, catalog.Sample(4, kTopFishLevel));
  catalog.Add<UIAddCoin>(&UIAddCoin::Init, catalog.Sample(15400.0, kHugeGameCoins));
  catalog.Add<UICoinFish>(&UICoinFish::Init, catalog.Sample(600.0, kHugeGameCoins), nullptr);
  catalog.Add<UIAuoMix>(&UIAuoMix::Init);
  catalog.Add<UIOffline>(OpenOffline, catalog.Sample(2.6, 9999.9));
  catalog.Add<UILessCoins>(&UILessCoins::Init, catalog.Sample(500, kHugeCoins));
  catalog.Add<UIFishMap>(&UIFishMap::Init);
  catalog.Add<UIDragonActivity>(&UIDragonActivity::Init);
  catalog.Add<UILevelUpAward>(&UILevelUpAward::Init);
  catalog.Add<UISetting>(&UISetting::Init);
  catalog.Add<UITest>(&UITest::Init);
}
