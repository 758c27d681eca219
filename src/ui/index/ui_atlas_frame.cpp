/*
 * Looks up a sprite by name in the atlas and puts it on the image. A number takes the same way:
 * set_index clamps it, the template turns it into a name, and set_frameName shows that.
 */
#include "ui/index/ui_atlas_frame.h"

#include "engine/core/object.h"
#include "engine/draw/image.h"
#include "engine/platform/random.h"
#include "engine/platform/strings.h"

void UIAtlasFrame::set_frameName(std::string name) {
  ResetImageSprite(name);
  // Keeps the name that was asked for, even when the default sprite stands in for it.
  _frameName = std::move(name);
}

std::string UIAtlasFrame::ResetImageSprite(std::string_view name) {
  Image& image = object().Need<Image>();
  image.sprite = atlas.Find(name);
  if (!image.sprite && defaultSprite) {
    image.sprite = defaultSprite;
    // This holds for a call by name; set_index stores its own value once Show has returned.
    _index = 0;
  }
  if (!image.sprite) return "";
  if (IsCreated()) image.SetNativeSize();
  return image.sprite.Name();
}

std::string UIAtlasFrame::GetNameFromTemplate(int index) const {
  // The template "icon_*" with index 7 gives "icon_7".
  return ReplaceAll(atlasNameTemplate, "*", std::to_string(index));
}

void UIAtlasFrame::SetRandomIndex(int min, int max) { set_index(Random::Shared().Range(min, max)); }

void UIAtlasFrame::SetRandomFrameName() {
  if (atlas.Count() == 0) return;
  const Sprite& pick = atlas.Sprites()[Random::Shared().Range(0, atlas.Count())];
  set_frameName(ReplaceAll(pick.Name(), "(Clone)", ""));
}
