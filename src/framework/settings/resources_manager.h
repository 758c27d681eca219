// Where among the resources each kind of thing is kept.
#pragma once

#include "framework/singletons/component_singleton.h"

class ResourcesManager : public DorvUtils::PersistentSingleton<ResourcesManager> {
 public:
  static constexpr const char* SPRITE_LOAD_PATH = "atlas/pic";
  static constexpr const char* PAPER_LOAD_PATH = "bg/bg";
  static constexpr const char* PREVIEW_PATH = "preview";
  static constexpr const char* TEMPLATE_LOAD_PATH = "template";
};
