/*
 * Shows a level and the one after it, each with the badge of its band, then plays two sounds.
 */
#include "cash/popups/ui_user_lv_up.h"

#include <algorithm>

#include "engine/draw/image.h"
#include "engine/draw/text.h"
#include "framework/tools/capped.h"

namespace {

constexpr int kLevelsPerBadge = 5, kLastBadge = 7;

void ShowLevel(int level, const Atlas& badges, Text& label, Image& badge) {
  label.text = "LV." + std::to_string(level);
  // Levels 0 to 4 have badge 1 and 5 to 9 badge 2. Level 30 gives 30 / 5 + 1 = 7, where it stays.
  badge.sprite = badges.Find(std::to_string(std::min(level / kLevelsPerBadge + 1, kLastBadge)));
}

}  // namespace

void UIUserLvUp::Open(int lv) {
  lv = std::max(lv, 0);
  ShowLevel(lv, atlas, *lvPre, *imgPre);
  ShowLevel(AddCapped(lv, 1), atlas, *lvCur, *imgCur);
  PopIn();
  PlayCashSound(E_RBAudioType::LvUp);
  PlayCashSound(E_RBAudioType::lvUpTip);
}

void UIUserLvUp::OnBtnClick(Object& button) {
  if (button.name == "btnClose") Close();
}
