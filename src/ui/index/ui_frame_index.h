// Widgets that pick a picture from a list.
#pragma once

#include <vector>

#include "engine/draw/sprite.h"
#include "ui/index/index_widget.h"

class Image;

// For an image. An empty entry changes nothing.
class UIFrameIndex : public IndexWidget {
 public:
  std::vector<Sprite> sprites;
  // The image on the same object when it is not set.
  Handle<Image> targetImage;
  // Keeps the image's size instead of taking the sprite's.
  bool lockedSize = false;

  Handle<Image> GetImage();

 private:
  void OnCreate() override { GetImage(); }
  int ChoiceCount() const override { return static_cast<int>(sprites.size()); }
  void Show(int index) override;
};

// For the sprite renderer on the same object. Until it is created it only clears that.
class BhvSpriteIndex : public IndexWidget {
 public:
  std::vector<Sprite> sprites;

 private:
  int ChoiceCount() const override { return static_cast<int>(sprites.size()); }
  void Show(int index) override;
};

// For the material of the graphic on the same object, and so for all that share it.
class BhvTextureIndex : public IndexWidget {
 public:
  std::vector<Sprite> textures;

 private:
  int ChoiceCount() const override { return static_cast<int>(textures.size()); }
  void Show(int index) override;
};
