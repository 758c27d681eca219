// Puts things into a test's scene by their rectangles.
#pragma once

#include "engine/core/object.h"
#include "engine/draw/image.h"

// Measured from the bottom left of the parent.
inline Object& AddAt(Object& parent, Rect rect, std::string name = "thing") {
  Object& object = parent.AddChild(std::move(name));
  object.anchorMin = object.anchorMax = {0, 0};
  object.SetOffsets(rect.min, rect.Max());
  return object;
}

inline Image& AddImage(Object& parent, Rect rect, const char* sprite, Color color = kWhite) {
  Image& image = AddAt(parent, rect).Add<Image>();
  if (sprite) image.sprite = Sprite::Load(sprite);
  image.color = color;
  return image;
}
