#include "cash/apps/ui_rb_game_recommended.h"

#include "cash/apps/app_offer.h"
#include "cash/common/window_steps.h"
#include "cash/managers/rb_manager.h"
#include "cash/popups/wobble.h"
#include "engine/draw/canvas.h"
#include "engine/draw/image.h"
#include "engine/draw/text.h"
#include "engine/motion/particles.h"
#include "engine/platform/store.h"
#include "ui/windows/ui_pop_animate.h"

namespace {

constexpr Vec3 kRowStart{0, -713, 0};
constexpr float kRiseSeconds = 0.6f;
constexpr int kWobbles = 4;
constexpr float kRestSeconds = 1;

}  // namespace

void UIRBGameRecommended::Open(Action onClose) {
  callback = std::move(onClose);
  PopInFront(object());
  if (const auto apps = RBManager::I().GetDLApkInfo()) {
    const int count = static_cast<int>(apps->data.size());
    ShowCopies(*goApkInfoItem, *scParent, count);
    for (int i = 0; i < count; ++i) {
      scParent->Child(i).Child(0).Need<UIRBRecommendItem>().Init(apps->data[i]);
    }
  }
  Store::Game().SetFlag("first_recommended", true);
}

void UIRBGameRecommended::Close() {
  object().Need<UIPopAnimate>().PopEnd();
  // A copy, because it may open the window again with another.
  if (const Action onClose = callback) onClose();
}

void UIRBGameRecommended::OnBtnClick(Object& button) {
  if (button.name == "BtnClose") Close();
}

void UIRBRecommendItem::Init(const DorvNative::Ads::ApkInfoData& app) {
  data = app;
  ShowApp(data, *imgIcon, txtName.get(), txtState.get());

  CanvasGroup& group = object().GetOrAdd<CanvasGroup>();
  tween::Kill(object());
  object().SetLocalPosition(kRowStart);
  group.alpha = 0;
  tween::LocalMoveY(object(), 0, kRiseSeconds);
  tween::Fade(group, 1, kRiseSeconds).Id(object());
}

void UIRBRecommendItem::OnLoadClick() { OpenApp(data); }

void BtnMoreGameUIAnim::OnStart() {
  Sequence wobble(*this);
  AppendWobble(wobble, *rbIcon1, 5, 15, kWobbles);
  wobble.AppendCallback([this] { rbEffect->Play(); })
      .AppendInterval(kRestSeconds)
      .Loops(kForever, Loop::kBackAndForth);
}
