/*
 * Plays touches and mouse input on two boxes and checks which events their handlers hear, and in
 * what order. Each Ear writes the events it receives into one list shared by the whole test, so
 * the order between objects shows as well. A test attaches ears with Listen, acts through player
 * or input, and then compares what Heard hands over. The optional react hook lets a handler throw
 * or destroy its own object in the middle of an event.
 */
#include "engine/core/error.h"
#include "engine/input/input.h"
#include "support/canvas_test.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Kind = PointerHandler::Kind;

constexpr unsigned kTaps = Kind::kPress | Kind::kClick;
// Points in the middle of a and of b, which lie 100 units apart at their nearest edges.
constexpr Vec2 kOnA{50, 50}, kOnB{250, 50};

// Notes what it hears, as "a down".
template <unsigned kKinds>
struct Ear : PointerHandler {
  // The kinds given here are the ones the ear asks for, though it overrides the method of every
  // kind.
  Ear() : PointerHandler(kKinds) {}

  void Hear(std::string what) {
    // The note is made before react runs, because react may throw or destroy this object, and its
    // name could not be read afterwards.
    heard->push_back(object().name + " " + what);
    if (react) react(what);
  }
  void OnPointerDown(const PointerEvent&) override { Hear("down"); }
  void OnPointerUp(const PointerEvent&) override { Hear("up"); }
  void OnClick(const PointerEvent&) override { Hear("click"); }
  void OnPointerEnter(const PointerEvent&) override { Hear("enter"); }
  void OnPointerExit(const PointerEvent&) override { Hear("exit"); }
  void OnBeginDrag(const PointerEvent&) override { Hear("begin"); }
  void OnDrag(const PointerEvent&) override { Hear("drag"); }
  void OnEndDrag(const PointerEvent& e) override {
    // The object under the pointer may be null, as when a drag is interrupted.
    Hear("end on " + (e.under ? e.under->name : "nothing"));
  }
  void OnDrop(const PointerEvent& e) override { Hear("gets " + e.dragged->name); }
  void OnSelect(const PointerEvent&) override { Hear("select"); }
  void OnUpdateSelected(const PointerEvent&) override { Hear("selected"); }
  void OnDeselect(const PointerEvent&) override { Hear("deselect"); }

  // Has no value until Listen sets it, so an ear has to be made through Listen before any event
  // can reach it.
  std::vector<std::string>* heard;
  std::function<void(const std::string&)> react;
};

class PointerTest : public CanvasTest {
 protected:
  template <unsigned kKinds>
  Ear<kKinds>& Listen(Object& object) {
    auto& ear = object.Add<Ear<kKinds>>();
    ear.heard = &heard_;
    return ear;
  }
  // Empties the list as it returns it, so each check sees just the events since the one before.
  std::vector<std::string> Heard() { return std::exchange(heard_, {}); }

  Object& a = Box(canvas, "a");
  Object& b = Box(canvas, "b", {{200, 0}, {100, 100}});

 private:
  std::vector<std::string> heard_;
};

TEST_F(PointerTest, AClickNeedsDownAndUpOnTheSameHandler) {
  Listen<kTaps>(a);
  Listen<kTaps>(b);
  // The picture has no handler and covers a, so the tap lands on it and has to climb to its
  // parent.
  Box(a, "picture");
  player::Tap(kOnA);
  EXPECT_THAT(Heard(), ElementsAre("a down", "a up", "a click"));
  // Released over b, the press still gives its up to a, but neither box gets a click.
  player::Drag(kOnA, kOnB);
  EXPECT_THAT(Heard(), ElementsAre("a down", "a up"));
}

TEST_F(PointerTest, ADragBeginsBeyondTheThresholdAndDropsBeforeItEnds) {
  Listen<kTaps | Kind::kDrag>(a);
  Listen<Kind::kDrop>(b);
  player::Press(kOnA);
  // Five units each way is about 7 in all, too short to begin a drag. The next move goes 200 units
  // and brings both the begin and the first drag.
  player::Move(kOnA + 5.0f);
  EXPECT_THAT(Heard(), ElementsAre("a down"));
  player::Move(kOnB);
  player::Release();
  EXPECT_THAT(Heard(), ElementsAre("a begin", "a drag", "a up", "b gets a", "a end on b"));
}

TEST_F(PointerTest, AParentsDragTakesTheTouchFromItsChild) {
  Listen<Kind::kDrag>(a);
  Listen<kTaps>(Box(a, "button"));
  player::Press(kOnA);
  // The pointer goes from 50 to 80 and is still on the button, so the missing click is due to the
  // drag alone. The button hears its up before the drag begins.
  player::Move(kOnA + 30.0f);
  player::Release();
  EXPECT_THAT(Heard(),
              ElementsAre("button down", "button up", "a begin", "a drag", "a end on button"));
}

TEST_F(PointerTest, AnInterruptedDragEndsOnNothing) {
  auto& ear = Listen<Kind::kDrag>(a);
  auto& group = canvas.Add<CanvasGroup>();
  Listen<Kind::kDrop>(b);
  const Action interruptions[] = {input::LoseFocus, [&] { ear.SetEnabled(false); },
                                  [&] { a.SetActive(false); }, [&] { group.interactable = false; }};
  for (const Action& interrupt : interruptions) {
    player::Press(kOnA);
    // The pointer is now over b, which would get the drop if the button were let go here. An
    // interruption must bring an end without that drop, even to an ear that is disabled or
    // inactive.
    player::Move(kOnB);
    interrupt();
    Frames();
    EXPECT_THAT(Heard(), ElementsAre("a begin", "a drag", "a end on nothing"));
    ear.SetEnabled(true);
    a.SetActive(true);
    group.interactable = true;
    // The drag is over already, so the real release must not end it a second time.
    player::Release();
    EXPECT_THAT(Heard(), IsEmpty());
  }
}

TEST_F(PointerTest, ALockedGroupSwallowsTouchesAndSilencesAnEarlierPress) {
  // The canvas listens too, and its silence shows that a locked group keeps a touch rather than
  // passing it up.
  Listen<kTaps>(canvas);
  Listen<kTaps>(a);
  auto& group = a.Add<CanvasGroup>();
  player::Press(kOnA);
  group.interactable = false;
  player::Release();
  player::Press(kOnA);
  // Unlocking before the release changes nothing: the press was never heard, so no up or click
  // follows from it.
  group.interactable = true;
  player::Release();
  EXPECT_THAT(Heard(), ElementsAre("a down"));
}

TEST_F(PointerTest, HoveringIsHeardAllTheWayUp) {
  Listen<Kind::kHover>(canvas);
  Listen<Kind::kHover>(a);
  Listen<Kind::kHover>(b);
  player::Move(kOnA);
  // The canvas, named "test", holds both boxes. Going from one to the other neither leaves nor
  // enters it; only the move to empty space brings its exit.
  player::Move(kOnB);
  player::Move({900, 900});
  EXPECT_THAT(Heard(),
              ElementsAre("a enter", "test enter", "a exit", "b enter", "b exit", "test exit"));
}

TEST_F(PointerTest, APressMovesTheSelection) {
  Listen<Kind::kSelect>(a);
  player::Tap(kOnA);
  // b has no handler for selection, yet a press on it still takes the selection from a.
  player::Tap(kOnB);
  EXPECT_THAT(Heard(), ElementsAre("a select", "a selected", "a selected", "a deselect"));
}

TEST_F(PointerTest, AnErrorInOneHandlerSparesTheNext) {
  Listen<Kind::kClick>(a).react = [](auto&) { throw Error("broken"); };
  Listen<Kind::kClick>(a);
  player::Tap(kOnA);
  EXPECT_THAT(Heard(), ElementsAre("a click", "a click"));
  EXPECT_THAT(TakeErrors(), ElementsAre(testing::HasSubstr("broken")));
}

// The handler's own object vanishes during the event, with a second ear on it still waiting.
// Anything heard by either ear at a later step would stand last in the list in place of the fatal
// one.
TEST_F(PointerTest, AHandlerMayDestroyItsObjectAtAnyStep) {
  for (const char* step : {"enter", "select", "selected", "down", "begin", "drag", "exit", "up"}) {
    Object& victim = Box(canvas, "victim");
    Listen<~0u>(victim).react = [&](const std::string& what) {
      if (what == step) victim.DestroyNow();
    };
    Listen<~0u>(victim);
    player::Drag(kOnA, kOnB);
    EXPECT_EQ(Heard().back(), std::string("victim ") + step);
  }
}

TEST_F(PointerTest, ButtonsAndTheWheelAreReadAsOfTheFrame) {
  constexpr auto kMiddle = input::MouseButton::kMiddle;
  Listen<kTaps>(a);
  input::MovePointer(kOnA);
  input::Press(kMiddle);
  input::TurnWheel(1);
  // Turns add up until the frame reads them: 1 + 2 = 3. A press counts as new for one frame, while
  // the button stays held.
  input::TurnWheel(2);
  EXPECT_FALSE(input::IsHeld(kMiddle));
  Frames();
  EXPECT_TRUE(input::WasPressed(kMiddle));
  EXPECT_EQ(input::Wheel(), 3);
  Frames();
  EXPECT_TRUE(input::IsHeld(kMiddle));
  EXPECT_FALSE(input::WasPressed(kMiddle));
  EXPECT_EQ(input::Wheel(), 0);
  EXPECT_THAT(Heard(), IsEmpty());
}

}  // namespace
