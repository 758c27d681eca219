/*
 * Puts the entry for a language into an image, a sprite renderer or an audio source.
 * RememberDefaults has to run before the first Show, which overwrites the very value that serves
 * as the fallback.
 */
#include "framework/i18n/i18n_assets.h"

#include "engine/core/object.h"
#include "engine/draw/image.h"

namespace DorvUtils::I18n {

void I18NImage::RememberDefaults() { _defaultImage = object().Need<Image>().sprite; }

void I18NImage::Show(LanguageCode language) {
  if (_images.empty()) return;
  const I18NSprites* entry = EntryOf(language, _images);
  const Sprite& sprite = object().Need<Image>().sprite = entry ? entry->image : _defaultImage;
  if (!sprite || sizeMode == SIZE_MODE::NONE) return;

  // A native size of 100 by 50 in an object of 200 by 200 gives ratios 2 and 4. KEEP_HEIGHT scales
  // by 4 to 400 by 200, so the height stays and the picture keeps its proportions.
  const Vec2 native = sprite.NativeSize(), ratio = object().Size() / native;
  object().SetSize(native * (sizeMode == SIZE_MODE::KEEP_HEIGHT  ? ratio.y
                             : sizeMode == SIZE_MODE::KEEP_WIDTH ? ratio.x
                                                                 : 1));
}

void I18NSprite::RememberDefaults() { _defaultSprite = object().Need<SpriteRenderer>().sprite; }

void I18NSprite::Show(LanguageCode language) {
  if (_sprites.empty()) return;
  const I18NSprites* entry = EntryOf(language, _sprites);
  object().Need<SpriteRenderer>().sprite = entry ? entry->image : _defaultSprite;
}

void I18NAudioSource::RememberDefaults() { _defaultClip = object().Need<AudioSource>().clip; }

void I18NAudioSource::Show(LanguageCode language) {
  if (_clips.empty()) return;
  const I18NSounds* entry = EntryOf(language, _clips);
  object().Need<AudioSource>().clip = entry ? entry->clip : _defaultClip;
}

}  // namespace DorvUtils::I18n
