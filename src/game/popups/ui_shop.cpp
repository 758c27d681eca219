/*
 * Fills the shop's rows from the fish table and passes a purchase on to the main screen. OnStart
 * hooks up the buy buttons once and then runs Init, which can run again to scroll the list and
 * refresh the rows for the best level that the saved game holds by then.
 */
#include "game/popups/ui_shop.h"

#include "engine/draw/image.h"
#include "engine/draw/text.h"
#include "engine/widgets/button.h"
#include "engine/widgets/scroll_view.h"
#include "framework/audio/audio_manager.h"
#include "framework/tables/config_manager.h"
#include "framework/tools/string_tool.h"
#include "game/game_manager.h"
#include "game/main_screen/ui_game_main.h"
#include "game/popups/popup_rules.h"
#include "ui/index/ui_switch_child.h"
#include "ui/windows/ui_pop_animate.h"

void fishShopItem::Show(int level, bool isOnSale) {
  const CSVFishData& row = ConfigManager::Instance().GetFishDataForIndex(level);
  btnSiwtch->set_index(isOnSale);
  buyBtn->interactable = isOnSale;
  buyBtn->object().GetBelow<Text>(Object::Search::kInactiveToo)->text =
      StringTool::FormatKMBT(row.price, "F0");
  name->text = row.name;
  levelTex->text = std::to_string(row.level);
  icon->sprite = GameManager::Instance().GetSpriteFromIndex(level);
  icon->SetNativeSize();
}

void UIShop::OnStart() {
  for (int level = 0; level < content->ChildCount(); ++level) {
    // `level` is captured by value, so that each button goes on buying its own row after the loop
    // has ended.
    content->Child(level).Need<fishShopItem>().buyBtn->onClick.Add(
        *this, [this, level] { OnClickBuyBtn(level); });
  }
  Init();
}

void UIShop::Init() {
  pop->PopStart();
  const int best = GameSave::Data().unLockLevel;
  const auto rowsAbove = static_cast<float>(rules::FirstRowInSight(best));
  // A scroll still under way could carry the list on from the place set next. With two rows above
  // the first in sight, that place is -2750 + 2 * 180 = -2390.
  content->GetAbove<ScrollView>()->StopMoving();
  content->SetLocalPosition({0, kUnscrolledY + rowsAbove * kRowPitch, 0});
  for (int level = 0; level < content->ChildCount(); ++level) {
    content->Child(level).Need<fishShopItem>().Show(level, level <= rules::LastRowOnSale(best));
  }
}

void UIShop::OnClickBuyBtn(int index) {
  AudioManager::Instance().Play("click");
  UIGameMain::Current().BuyFish(index);
}

void UIShop::Close() {
  pop->PopEnd();
  AudioManager::Instance().Play("click");
}
