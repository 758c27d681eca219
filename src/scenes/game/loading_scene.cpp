/*
 * Builds the loading scene under one canvas and gives `UILoading` the parts that it changes, while
 * the buttons call back into it. The component is added first, because each building step fills
 * its fields or binds to its methods. The steps run from back to front: the sea, the sign-in, the
 * progress bar, then the waiting mask and the failure dialog, which have to cover the rest. Those
 * last three start hidden.
 */
#include "scenes/game/loading_scene.h"

#include "engine/draw/canvas.h"
#include "engine/draw/effects.h"
#include "engine/platform/device.h"
#include "game/start/ui_loading.h"
#include "scenes/theme/dialog.h"
#include "scenes/theme/effects.h"
#include "scenes/theme/notices.h"

using namespace theme;

namespace {

void BuildSea(UILoading& loading, const Box& screen) {
  // Measured from the bottom edge, the picture keeps its foot in place on any screen; a shorter
  // screen shows less of its top.
  screen.Picture("world/loading").Bottom(Device::kTallestScreen / 2);
  Bubbles(screen, 1000, 1900).Bottom(300);
  const auto title = screen.Picture("world/title").At(0, 710);
  auto& shine = title.Add<Shine>();
  shine.playsOnEnable = shine.loops = true;
  shine.loopDelay = 2;
  Twinkle(title, {820, 300});
  Breathe(title, 0.015f);
  loading.title = title;
}

// The line is part of the toggle, so that its words can be tapped too and are hidden with it.
void BuildAgreement(UILoading& loading, const Box& screen) {
  const auto toggle = screen.CheckBox("toggle").Bottom(170, -400);
  // The toggle stands 400 left of the middle and the plate 400 right of the toggle, so the plate
  // is centred on the screen.
  const auto plate = toggle.Picture("ui/toast", {930, 104}).At(400, 0).Touchable();
  // Added last, the plate would cover the toggle's own box.
  plate.object().MoveToBack();
  plate.Label("我已阅读并同意", kOnWater.Sized(34)).Left(236);
  constexpr TextStyle kLink{34, kGold, kNavy};
  plate.LinkButton("ClickYonghuXieyi", "《用户协议》", kLink, 240)
      .Left(485)
      .Calls(loading, &UILoading::ClickYonghuXieyi);
  plate.Label("和", kOnWater.Sized(34)).Left(624);
  plate.LinkButton("ClickYinsiZhengce", "《隐私政策》", kLink, 240)
      .Left(763)
      .Calls(loading, &UILoading::ClickYinsiZhengce);
  loading.toggle = toggle;
}

void BuildSignIn(UILoading& loading, const Box& screen) {
  const auto button = screen.TextButton("OnSingin", "", kGreenButton, {600, 160})
                          .Bottom(345)
                          .Calls(loading, &UILoading::OnSingin);
  // The button's own caption is empty, since icon and words share a row that centres them
  // together.
  const Box face = button.Row(18).At(0, 8);
  face.Picture("ui/chat", Vec2(84));
  face.Label("微信登录", kGreenButton.caption.Sized(60));
  Breathe(button, 0.03f);
  loading.WXLoginBtn = button;

  BuildAgreement(loading, screen);
  const auto notice = Toast(screen.Group("agreementNotice").Bottom(520));
  notice->text = "请先勾选同意用户协议和隐私政策";
  // The parent of the words is kept, not the words, so that scaling it moves plate and text as
  // one.
  loading.SuccTex = notice.object().Parent();
  loading.SuccTex->SetScale(0.6f);
}

void BuildProgress(UILoading& loading, const Box& screen) {
  // Bar and words hang on one group, so a single switch shows both. `uiBar` is the fill, `slider`
  // the group.
  const Box progress = screen.Group("slider").Bottom(250).Hidden();
  loading.uiBar = progress.Bar({820, 60});
  progress.Label("鱼儿正在游来…", kOnWood.Sized(42)).At(0, 76);
  loading.slider = progress;
}

void BuildWait(UILoading& loading, const Box& screen) {
  const Box mask = screen.Backdrop(0.55f).Named("mask").Hidden();
  WaitSign(mask, "正在登录…");
  loading.mask = mask;
}

void BuildFailure(UILoading& loading, const Box& screen) {
  // The field is set first, as the dialog is built inside this group.
  loading.loginFailNotice = screen.Group("loginFailNotice").Hidden();
  Dialog dialog(*loading.loginFailNotice);
  dialog.Title("登录失败");
  dialog.Picture("ui/warning");
  loading.tex = dialog.Label("", kBody, {700, 130});
  dialog.TextButton("ClickOkBtn", "确定").Calls(loading, &UILoading::ClickOkBtn);
  loading.pop = dialog.Pop();
}

}  // namespace

void BuildLoadingScene() {
  const Box screen = Object::Create("UILoading");
  screen.Add<Canvas>();
  auto& loading = screen.Add<UILoading>();
  BuildSea(loading, screen);
  BuildSignIn(loading, screen);
  BuildProgress(loading, screen);
  BuildWait(loading, screen);
  BuildFailure(loading, screen);
}
