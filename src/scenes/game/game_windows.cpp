/*
 * Joins the main screen, shop and tutorial templates with those of three topics, in that order,
 * into one list.
 */
#include <algorithm>

#include "scenes/game/main_screen.h"
#include "scenes/game/popup_windows.h"
#include "scenes/windows.h"

std::vector<WindowTemplate> GameWindows() {
  std::vector<WindowTemplate> windows{MainScreen(), ShopWindow(), TutorialWindow()};
  for (const auto& topic : {RewardWindows, CollectionWindows, SettingsWindows}) {
    std::ranges::move(topic(), std::back_inserter(windows));
  }
  return windows;
}
