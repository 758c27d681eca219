// Components that swap a picture or a sound with the language. A language without an entry gets
// what the target had when it was first enabled; with no entries at all nothing changes.
#pragma once

#include <string>

#include "engine/audio/audio.h"
#include "engine/draw/sprite.h"
#include "framework/i18n/i18n_component.h"

namespace DorvUtils::I18n {

struct I18NStrings {
  LanguageCode language;
  std::string text;
};

struct I18NSprites {
  LanguageCode language;
  Sprite image;
};

struct I18NSounds {
  LanguageCode language;
  AudioClip clip;
};

struct I18NFrames {
  LanguageCode language;
  std::vector<Sprite> image;
};

class I18NImage : public I18NComponent {
 public:
  enum class SIZE_MODE { NONE, NATIVE_SIZE, KEEP_HEIGHT, KEEP_WIDTH };

  std::vector<I18NSprites> _images;
  SIZE_MODE sizeMode = SIZE_MODE::NONE;

 private:
  void RememberDefaults() override;
  void Show(LanguageCode language) override;

  Sprite _defaultImage;
};

class I18NSprite : public I18NComponent {
 public:
  std::vector<I18NSprites> _sprites;

 private:
  void RememberDefaults() override;
  void Show(LanguageCode language) override;

  Sprite _defaultSprite;
};

// It does not start the clip.
class I18NAudioSource : public I18NComponent {
 public:
  std::vector<I18NSounds> _clips;

 private:
  void RememberDefaults() override;
  void Show(LanguageCode language) override;

  AudioClip _defaultClip;
};

}  // namespace DorvUtils::I18n
