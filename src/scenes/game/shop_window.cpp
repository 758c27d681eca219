// The shop: a row for every fish.
#include <fmt/core.h>

#include "engine/widgets/scroll_view.h"
#include "framework/saves/game_save.h"
#include "game/popups/ui_shop.h"
#include "scenes/game/popup_windows.h"
#include "scenes/theme/dialog.h"
#include "ui/index/ui_switch_child.h"

using namespace theme;

namespace {

// Levels run from 0 to kTopFishLevel inclusive, hence the extra one.
constexpr int kRowCount = kTopFishLevel + 1;
// The half row at the foot shows that there is more.
constexpr Vec2 kViewSize{860, 5.5f * UIShop::kRowPitch};
constexpr Vec2 kPriceSize{270, 112};

// A row is placed by its level, not by a layout: level 0 is centred half a pitch down, level 2 two
// and a half. The card is 12 shorter than the pitch, which leaves the gap between rows.
void BuildRow(const Box& list, int level) {
  const Box row = list.Picture("ui/card", {kViewSize.x - 24, UIShop::kRowPitch - 12})
                      .Named(fmt::format("row{}", level))
                      .Top((static_cast<float>(level) + 0.5f) * UIShop::kRowPitch);
  auto& item = row.Add<fishShopItem>();
  item.icon = row.Picture("").Left(124, 4).Scaled(0.92f);
  item.name = row.Label("", kHeading.Sized(44), {280, 64}).Left(386, 34).Aligned(Align::kLeft);
  const Box rank = row.Picture("ui/pill", {140, 52}).Left(316, -30).Row(2).At(0, 1);
  rank.Label("LV.", kOnWater.Sized(32));
  item.levelTex = rank.Label("", kOnWater.Sized(32));

  // Two faces for one spot: the locked notice is child 0 and the buy button child 1.
  const auto choice = As<UISwitchChild>(row.Group("btnSiwtch").Right(160, 2));
  const Box lock = choice.Picture("ui/inset", kPriceSize).Named("locked").Row(10).At(0, 0);
  lock.Picture("ui/clock", {56, 56});
  lock.Label("待上架", kNote.Sized(36));
  const auto buy = choice.TextButton("buyBtn", "", kGreenButton, kPriceSize);
  // The left inset grows from TextButton's 16 to 78 to make room for the coin. The other three
  // stay as they were, 20 being 6 plus the lip of 14.
  buy.Caption().object().Stretch({78, 6, 16, 20});
  buy.Picture("ui/coin", Vec2(56)).Left(52, 7);
  item.btnSiwtch = choice;
  item.buyBtn = buy;
}

void BuildShop(UIShop& window, Dialog& dialog) {
  dialog.Title("商店", 960);
  Object& list = *dialog.Picture("ui/inset", kViewSize + Vec2(8, 20)).Scroller(kViewSize)->content;
  // Scroller makes the content only as high as the view, so it is sized for all the rows here. The
  // pivot below divides by this height and has to come after it.
  list.sizeDelta.y = kRowCount * UIShop::kRowPitch;
  // The pivot lies as far below the list's top as puts that top at the view's when unscrolled.
  list.pivot.y = 1 - (kViewSize.y / 2 - UIShop::kUnscrolledY) / list.sizeDelta.y;
  for (int level = 0; level < kRowCount; ++level) BuildRow(list, level);
  window.content = list;
  dialog.Label("合成更高级的鱼，商店就会上架新鱼", kNote);
  dialog.CloseButton("Close").Calls(window, &UIShop::Close);
}

}  // namespace

WindowTemplate ShopWindow() { return Popup(BuildShop); }
