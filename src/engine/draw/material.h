// A look that several graphics can share: change it once and they all change.
#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/draw/sprite.h"

struct Material {
  // The drawing honours the float kGrayRatio, from 0 (colours) to 1 (grey), and the shader
  // kGrayShader, which is always grey.
  static constexpr const char* kGrayRatio = "_GrayRatio";
  static constexpr const char* kGrayShader = "Custom/SpriteGray";
  static constexpr const char* kDefaultShader = "Sprites/Default";

  std::string shader = kDefaultShader;
  std::map<std::string, float, std::less<>> floats;
  Color color;
  // Drawn by a MeshRenderer, repeating, shifted by the offset.
  Sprite mainTexture;
  Vec2 mainTextureOffset{0};
};

using SharedMaterial = std::shared_ptr<Material>;
