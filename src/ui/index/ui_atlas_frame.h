// Shows a sprite of an atlas, by number or by name, on the image on the same object.
#pragma once

#include <string>
#include <string_view>

#include "engine/draw/sprite.h"
#include "ui/index/index_widget.h"

class UIAtlasFrame : public IndexWidget {
 public:
  Atlas atlas;
  // Stands in for a name that the atlas lacks.
  Sprite defaultSprite;
  // Every "*" stands for the index.
  std::string atlasNameTemplate = "*";
  int indexMax = 99999;

  const std::string& frameName() const { return _frameName; }
  void set_frameName(std::string name);

  // Returns the name of the sprite that it shows, which is empty when it shows none.
  std::string ResetImageSprite(std::string_view name);
  std::string GetNameFromTemplate(int index) const;
  // From `min` up to but not including `max`.
  void SetRandomIndex(int min, int max);
  void SetRandomFrameName();

 private:
  int ChoiceCount() const override { return indexMax + 1; }
  void Show(int index) override { set_frameName(GetNameFromTemplate(index)); }

  std::string _frameName;
};
