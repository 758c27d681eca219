// The settings records that may ship as resources.
#pragma once

#include "framework/singletons/singleton_scriptable.h"

struct GameConfig : DorvUtils::SingletonScriptable<GameConfig> {
  bool OpenLevelSelect = false;
};

struct BuildSettings {};
struct BuildSettingsCommon {};
