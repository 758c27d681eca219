/*
 * Checks that a frame widget swaps its sprites with the language and gets its own back when the
 * language has no entry.
 */
#include "ui/index/i18n_frame_index.h"

#include "framework/i18n/i18n.h"
#include "framework/i18n/i18n_config.h"
#include "support/engine_test.h"

namespace {

using namespace DorvUtils::I18n;
using I18NFrameIndexTest = EngineTest;

TEST_F(I18NFrameIndexTest, TheWidgetGetsTheLanguagesFramesOrItsOwnBack) {
  RegisterI18nConfig();
  const std::vector<Sprite> usual{Sprite::Load("fish/lv01")}, chinese{Sprite::Load("fish/lv02")};
  const UIFrameIndex& widget = Make<UIFrameIndex>([&](UIFrameIndex& self) {
    // Set before the language component is added, which must remember these sprites to restore
    // them for EN.
    self.sprites = usual;
    self.object().Add<I18NFrameIndex>()._spritesList = {{LanguageCode::ZH, chinese}};
  });
  EXPECT_EQ(widget.sprites, chinese);
  I18N::Instance().setLanguage(LanguageCode::EN);
  EXPECT_EQ(widget.sprites, usual);
}

}  // namespace
