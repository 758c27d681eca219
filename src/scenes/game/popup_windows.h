// The templates of the windows that open over the main screen, topic by topic.
#pragma once

#include <vector>

#include "ui/windows/ui_manager.h"

std::vector<WindowTemplate> RewardWindows();
std::vector<WindowTemplate> CollectionWindows();
std::vector<WindowTemplate> SettingsWindows();
WindowTemplate ShopWindow();
WindowTemplate TutorialWindow();
