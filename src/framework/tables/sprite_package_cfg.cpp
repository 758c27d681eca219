/*
 * Picks fish pictures by building the sprite's name from a number, held within the atlas's count
 * except for dragons.
 */
#include "framework/tables/sprite_package_cfg.h"

#include <fmt/core.h>

#include <algorithm>

namespace {

// An empty atlas gives 0, as the lower bound is applied last; std::clamp would not allow bounds of
// 0 and -1.
int ClampInto(const Atlas& atlas, int index) {
  return std::max(0, std::min(index, atlas.Count() - 1));
}

}  // namespace

Sprite SpritePackageCfg::GetBackGround(int index) const {
  return fishIconAtlas.Find(std::to_string(ClampInto(fishIconAtlas, index)));
}

Sprite SpritePackageCfg::GetJumpSprite(int index) const {
  return fishJumpAtlas.Find(std::to_string(ClampInto(fishJumpAtlas, index)));
}

Sprite SpritePackageCfg::GetBigFishSprite(int index) const {
  // Padded to two digits: 7 asks for lv07.
  return bigFishAtlas.Find(fmt::format("lv{:02}", ClampInto(bigFishAtlas, index)));
}

Sprite SpritePackageCfg::GetDragonBigSprite(int index) const {
  return bigFishAtlas.Find(fmt::format("lv35_{}", index));
}
