// Gives the UIFrameIndex on its object the frames of the current language.
#pragma once

#include "engine/core/object.h"
#include "framework/i18n/i18n_assets.h"
#include "ui/index/ui_frame_index.h"

namespace DorvUtils::I18n {

class I18NFrameIndex : public I18NComponent {
 public:
  // A language without an entry gets the widget's own frames.
  std::vector<I18NFrames> _spritesList;

 private:
  void RememberDefaults() override { defaultFrames_ = object().Need<UIFrameIndex>().sprites; }

  void Show(LanguageCode language) override {
    if (_spritesList.empty()) return;
    const I18NFrames* entry = EntryOf(language, _spritesList);
    object().Need<UIFrameIndex>().sprites = entry ? entry->image : defaultFrames_;
  }

  std::vector<Sprite> defaultFrames_;
};

}  // namespace DorvUtils::I18n
