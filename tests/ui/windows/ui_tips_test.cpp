/*
 * Sends tip events to a UITips window and follows the toasts it makes from a hidden template. The
 * template stays as child 0, so toasts are found from child 1 on, and a second toast sent midway
 * shows that their timings are independent.
 */
#include "ui/windows/ui_tips.h"

#include "engine/draw/canvas.h"
#include "engine/draw/text.h"
#include "framework/events/global_event.h"
#include "support/engine_test.h"

namespace {

using UITipsTest = EngineTest;

TEST_F(UITipsTest, EachToastStandsThenRisesAndFadesOnItsOwnClock) {
  Object& window = Make<UITips>([](UITips& tips) {
                     tips.item = tips.object().AddChild("item");
                     tips.item->Add<CanvasGroup>();
                     tips.item->SetActive(false);
                     tips.tex = tips.item->AddChild("text").Add<Text>();
                     tips.tex->object().SetPosition({540, 1000, 0});
                   }).object();
  Object& other = Object::Create("other");

  GlobalEvent::Dispatcher(GlobalEvents::NoticeTip, "金币不足");
  // The other object was created later, so the window must have moved in front of it.
  EXPECT_GT(window.SiblingIndex(), other.SiblingIndex());
  EXPECT_THAT(logged, testing::Contains("showtips金币不足"));
  const Handle<Object> first = window.Child(1);
  EXPECT_EQ(first->Child(0).Need<Text>().text, "金币不足");
  Wait(0.75f);
  EXPECT_EQ(first->Position(), Vec3(540, 1000, 0));

  GlobalEvent::Dispatcher(GlobalEvents::NoticeTip, "second");
  // The first toast is now 1.25 s old and nearly gone, while the second, at 0.5 s, hasn't moved.
  Wait(0.5f);
  EXPECT_NEAR(first->Position().y, 1200, 5);
  EXPECT_LT(first->Need<CanvasGroup>().alpha, 0.1f);
  EXPECT_EQ(window.Child(2).Position().y, 1000);
  Wait(0.1f);
  EXPECT_FALSE(first);

  window.SetActive(false);
  GlobalEvent::Dispatcher(GlobalEvents::NoticeTip, "lost");
  // An inactive window ignores the event, leaving the template and the second toast.
  EXPECT_EQ(window.ChildCount(), 2);
}

}  // namespace
