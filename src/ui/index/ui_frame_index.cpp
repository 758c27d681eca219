/*
 * Puts the chosen entry on an image, a sprite renderer or a material. The index arrives clamped
 * from set_index, which stores it even when Show returns early.
 */
#include "ui/index/ui_frame_index.h"

#include "engine/core/object.h"
#include "engine/draw/image.h"

Handle<Image> UIFrameIndex::GetImage() {
  // Searches again on each call until an image is found, so one that is added later is still
  // picked up.
  if (!targetImage) targetImage = object().Get<Image>();
  return targetImage;
}

void UIFrameIndex::Show(int index) {
  if (!sprites[index] || !GetImage()) return;
  targetImage->sprite = sprites[index];
  if (!lockedSize) targetImage->SetNativeSize();
}

void BhvSpriteIndex::Show(int index) {
  object().Need<SpriteRenderer>().sprite = IsCreated() ? sprites[index] : Sprite();
}

void BhvTextureIndex::Show(int index) {
  const auto* renderer = object().Get<Graphic>();
  if (renderer && renderer->material && textures[index]) {
    renderer->material->mainTexture = textures[index];
  }
}
