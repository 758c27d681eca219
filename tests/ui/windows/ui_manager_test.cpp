/*
 * Checks how UIManager finds or builds windows by component type, blocks input with a mask, and
 * passes button and toggle events to the window that holds them. The fixture's manager has
 * templates for Shop and Map and counts how often Shop is built. Windows are children of the
 * manager's object, so the order of siblings decides what lies on top, the mask included.
 */
#include "ui/windows/ui_manager.h"

#include "engine/input/input.h"
#include "engine/widgets/button.h"
#include "support/engine_test.h"

namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

struct Shop : Component {
  Shop() {
    // The handlers are found by these names, so the strings must match the messages that the
    // listeners send.
    Accept("OnBtnClick", &Shop::OnBtnClick);
    Accept("OnToggle", &Shop::OnToggle);
  }
  void OnBtnClick(Object& button) { heard.push_back(button.name); }
  void OnToggle(Toggle& toggle) { heard.push_back(toggle.IsOn() ? "on" : "off"); }

  std::vector<std::string> heard;
};
struct Map : Component {};
struct Stray : Component {};

class UIManagerTest : public EngineTest {
 protected:
  int builds = 0;
  UIManager& ui = Make<UIManager>([this](UIManager& root) {
    root.object().sizeDelta = {1080, 1920};
    root.mUILockMask = root.object().AddChild("mask");
    root.mTemplateList = {
        WindowTemplate::For<Shop>([this](Object& window) {
          ++builds;
          window.Add<Shop>();
        }),
        WindowTemplate::For<Shop>([](Object&) { FAIL() << "the first template is the one"; }),
        WindowTemplate::For<Map>([](Object& window) { window.Add<Map>(); })};
  });
};

TEST_F(UIManagerTest, BuildsAWindowOnRequestAndAgainOnlyWhenItIsGone) {
  EXPECT_EQ(&UIManager::Instance(), &ui);
  EXPECT_EQ(builds, 0);
  const Handle<Shop> shop = ui.OpenWindow<Shop>();
  EXPECT_EQ(shop->object().name, "Shop");
  EXPECT_EQ(shop->object().Size(), Vec2(1080, 1920));
  const Handle<Map> map = ui.OpenWindow<Map>();
  ui.RefreshDialogNums();
  EXPECT_EQ(ui.dialogNums, 1);

  shop->object().SetActive(false);
  EXPECT_FALSE(ui.IsWindowOpen<Shop>());
  EXPECT_EQ(ui.GetWindow<Shop>(), shop);
  // GetWindow has shown the hidden window again, but without moving it in front of Map.
  EXPECT_TRUE(ui.IsWindowOpen<Shop>());
  EXPECT_LT(shop->object().SiblingIndex(), map->object().SiblingIndex());

  shop->object().DestroyNow();
  // With the old window destroyed, the template runs again and the new window goes on top.
  EXPECT_GT(ui.GetWindow<Shop>()->object().SiblingIndex(), map->object().SiblingIndex());
  EXPECT_EQ(builds, 2);
}

TEST_F(UIManagerTest, AWindowWithoutATemplateIsAnErrorOnUse) {
  EXPECT_FALSE(ui.GetWindow<Stray>());
  // The missing window comes back as an empty handle, and the error arises when that is used.
  EXPECT_THROW(ui.GetWindow<Stray>()->object(), Error);
}

TEST_F(UIManagerTest, FindsAWindowThatTheSceneHoldsAndHides) {
  UIManager& root = Make<UIManager>([](UIManager& made) {
    made.hideOnStart = true;
    made.object().AddChild("placed").Add<Stray>();
  });
  // The manager made last is the one that Instance returns.
  EXPECT_EQ(&UIManager::Instance(), &root);
  EXPECT_FALSE(root.IsWindowOpen<Stray>());
  // The name shows that the hidden window in the scene was taken, as no template could have built
  // it.
  EXPECT_EQ(root.OpenWindow<Stray>()->object().name, "placed");
  root.LockUserTouch();  // It has no mask.
  root.object().SetActive(false);
  // A window counts as open only while its parents are active too.
  EXPECT_FALSE(root.IsWindowOpen<Stray>());
}

TEST_F(UIManagerTest, TheMaskStaysAboveEveryWindowForTheTimeOfTheLock) {
  Object& mask = *ui.mUILockMask;
  EXPECT_FALSE(mask.IsActive());
  ui.LockUserTouch();
  const Handle<Shop> shop = ui.OpenWindow<Shop>();
  // Index 1 is the last place, after the single window. The mask returns there within the same
  // call, without waiting for a frame.
  EXPECT_EQ(mask.SiblingIndex(), 1);
  shop->object().MoveToFront();
  EXPECT_EQ(mask.SiblingIndex(), 1);
  // The default lock ends between 0.15 and 0.25 seconds.
  Wait(0.15f);
  EXPECT_TRUE(mask.IsActive());
  Wait(0.1f);
  EXPECT_FALSE(mask.IsActive());
}

// A popup that closes and opens the next in its end action locks again before the first lock ends.
TEST_F(UIManagerTest, OverlappingLocksHoldTheMaskUntilTheLatestIsDue) {
  Object& mask = *ui.mUILockMask;
  ui.LockUserTouch(0.2f);
  Wait(0.1f);
  ui.LockUserTouch(0.2f);
  ui.LockUserTouch(0.05f);  // A shorter lock does not cut the longer one short.
  // The second lock is due at 0.1 + 0.2 = 0.3 seconds, so the mask holds at 0.25 and is gone at
  // 0.35.
  Wait(0.15f);
  EXPECT_TRUE(mask.IsActive());
  Wait(0.1f);
  EXPECT_FALSE(mask.IsActive());
}

TEST_F(UIManagerTest, ButtonsAndTogglesReportToTheirWindow) {
  const Handle<Shop> shop = ui.OpenWindow<Shop>();
  Object& button = shop->object().AddChild("btnClose");
  button.Add<Button>();
  // An inactive button must be found too, since it may be shown after the listeners are added.
  button.SetActive(false);
  Toggle& toggle = shop->object().AddChild("toggle").Add<Toggle>();
  ui.AddBtnListener(shop->object());
  ui.AddBtnListener(shop->object());
  ui.AddToggleListener(shop->object());
  ui.AddBtnListener(ui.object());

  button.SetActive(true);
  input::Click(button);
  toggle.SetOn(true);
  // Two registrations make one click arrive twice, so callers should register a window once.
  EXPECT_THAT(shop->heard, ElementsAre("btnClose", "btnClose", "on"));
  // The manager's own object has no component that accepts the message, which is logged and not
  // thrown.
  EXPECT_THAT(logged, Contains(HasSubstr("no receiver for OnBtnClick")));
}

}  // namespace
