// A canvas to put things on, by their place on the screen.
#pragma once

#include "engine/draw/canvas.h"
#include "engine/draw/image.h"
#include "support/engine_test.h"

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

class CanvasFixture : public EngineTest {
 protected:
  Object& canvas = Make<Canvas>().object();
};
