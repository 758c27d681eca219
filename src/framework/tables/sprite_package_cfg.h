// The three atlases of fish pictures, by number.
#pragma once

#include "engine/draw/sprite.h"

struct SpritePackageCfg {
  Atlas fishIconAtlas = Atlas::Load("fishIcon");
  Atlas fishJumpAtlas = Atlas::Load("fishJump");
  Atlas bigFishAtlas = Atlas::Load("bigFish");

  // The icon and the jump picture, by the fish's level from 0.
  Sprite GetBackGround(int index) const;
  Sprite GetJumpSprite(int index) const;
  // By the level as it is shown, from 1.
  Sprite GetBigFishSprite(int index) const;
  // Empty unless the index is a dragon's, from 0 to 4.
  Sprite GetDragonBigSprite(int index) const;
};
