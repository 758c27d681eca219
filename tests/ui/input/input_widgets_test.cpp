/*
 * Checks the widgets that react to pointer, wheel and motion input. The fixture places a square
 * pad on a canvas, and its helpers change the pointer and then run frames so that the widgets see
 * the change. Callbacks made by Note append words to one string, so its final value shows which
 * events came, how often and in what order.
 */
#include "engine/draw/canvas.h"
#include "engine/draw/image.h"
#include "engine/input/input.h"
#include "engine/widgets/button.h"
#include "support/engine_test.h"
#include "ui/input/camera_surround.h"
#include "ui/input/drag_raycast.h"
#include "ui/input/event_forward.h"
#include "ui/input/event_trigger_listener.h"
#include "ui/input/input_phone_vibrate.h"

namespace {

using namespace Dorv::DragRaycast;

class InputWidgetsTest : public EngineTest {
 protected:
  InputWidgetsTest() {
    pad.sizeDelta = {200, 200};
    pad.Add<Image>();
    Frames();
  }

  void MoveTo(Vec2 position) {
    input::MovePointer(position);
    Frames();
  }
  void PressPad() {
    // The pointer has to be on the pad before the button goes down, or the press would not belong
    // to it.
    input::MovePointer({540, 960});
    input::Press();
    Frames();
  }
  void Release() {
    input::Release();
    Frames();
  }
  // Takes any number and type of arguments, so the same helper fits every kind of event. It refers
  // to the fixture, which must outlive the callback.
  auto Note(const char* word) {
    return [this, word](auto&&...) { story += word; };
  }

  Object& pad = Make<Canvas>().object().AddChild("pad");
  std::string story;
};

TEST_F(InputWidgetsTest, TheListenerCallsEveryCallbackOfASlotInOrder) {
  EventTriggerListener::Get(pad).onUp.Add(pad, Note("up1 "));
  // Asking again must return the same listener; otherwise one of the two up callbacks would be
  // lost.
  EventTriggerListener& listener = EventTriggerListener::Get(pad);
  listener.onUp.Add(pad, Note("up2 "));
  listener.onDown.Add(pad, Note("down "));
  listener.onClick.Add(pad, Note("click "));
  listener.onBeginDrag.Add(pad, Note("begin "));
  listener.onEndDrag.Add(pad, Note("end "));
  PressPad();
  Release();
  PressPad();
  MoveTo({100, 100});
  Release();
  // A press that turns into a drag ends without a click, and its up comes before the end of the
  // drag.
  EXPECT_EQ(story, "down up1 up2 click down begin up1 up2 end ");
}

TEST_F(InputWidgetsTest, AForwarderReportsOnlyAClickThatItsTargetTook) {
  EventForward& forward = pad.Add<EventForward>();
  forward.target = Object::Create("target");
  forward.SuccessAction = Note("success ");
  forward.OnAreaClick.Add(pad, Note("area "));
  // The target has no button yet and takes no click, so neither report may appear.
  input::Click(pad);
  forward.target->Add<Button>().onClick.Add(pad, Note("button "));
  input::Click(pad);
  EXPECT_EQ(story, "button success area ");
}

TEST_F(InputWidgetsTest, ADraggedIconHitsReceiversOfItsTagsAndLeavesThemOnce) {
  UIDragRaycast& dragger = pad.Add<UIDragRaycast>();
  DragRaycastReceiver& receiver = Make<DragRaycastReceiver>();
  receiver.object().SetPosition({200, 300, 100});
  receiver.object().Add<BoxCollider>().size = Vec3(100);
  receiver.receiveTag = "fish";
  receiver.onRaycastExit.Add(pad, Note("exit "));
  PressPad();
  MoveTo({200, 300});
  EXPECT_FALSE(receiver.isRaycastHit);
  dragger.emitTags = {"coin", "fish"};
  // The pointer rests here, so the new tags can only lead to a hit if the ray is cast again during
  // the drag.
  Wait(0.5f);
  Release();
  // Right after the release the icon is already back, but the hit still stands; the exit follows
  // later and only once.
  EXPECT_TRUE(receiver.isRaycastHit);
  EXPECT_EQ(dragger.mIcon->LocalPosition(), Vec3(0));
  Wait(0.5f);
  EXPECT_EQ(story, "exit ");
}

TEST_F(InputWidgetsTest, AReceiverThatDestroysTheIconEndsTheDragQuietly) {
  UIDragRaycast& dragger = pad.Add<UIDragRaycast>();
  DragRaycastReceiver& receiver = Make<DragRaycastReceiver>();
  receiver.object().SetPosition({200, 300, 100});
  receiver.object().Add<BoxCollider>().size = Vec3(100);
  // Takes the icon away in the middle of the drag. The next move must end the drag, and a second
  // drag without an icon must pass without failing.
  receiver.onRaycastHit.Add(pad, [&dragger] { dragger.mIcon->Destroy(); });
  PressPad();
  MoveTo({200, 300});
  MoveTo({210, 300});
  EXPECT_FALSE(dragger.isDragging);
  Release();
  PressPad();
  MoveTo({200, 300});
  Release();
}

TEST_F(InputWidgetsTest, OnlyASharpRiseIsAJolt) {
  Make<InputPhoneVibrate>().OnPhoneVibrate.Add(pad, Note("jolt "));
  // After the first reading x changes by +0.9, -2.8, +1.5 and 0. Only one jolt is expected, so the
  // largest change, a fall, must not count.
  for (const float x : {0.9f, 1.8f, -1.0f, 0.5f, 0.5f}) {
    Device::Current().acceleration.x = x;
    Frames();
  }
  EXPECT_EQ(story, "jolt ");
}

TEST_F(InputWidgetsTest, TheRigTurnsWithinItsLimitsZoomsAndResets) {
  CameraSurround& rig = Make<CameraSurround>(
      [](CameraSurround& made) { made.object().AddChild("camera").Add<Camera>(); });
  PressPad();
  MoveTo({640, 860});
  Release();
  // 100 pixels sideways turn the rig by 15 degrees, or 0.15 a pixel. The same distance vertically
  // stops at the limit of 7.3.
  EXPECT_NEAR(rig.targetEulerAngles.y, 15, 1e-3);
  EXPECT_EQ(rig.targetEulerAngles.x, 7.3f);
  input::TurnWheel(100);
  // The rig and its camera approach their targets gradually, so they get time to settle; the zoom
  // ends at its limit of 120.
  Wait(2);
  EXPECT_NEAR(rig.object().Angles().y, 15, 0.01);
  EXPECT_NEAR(rig.mCamera->fieldOfView, 120, 0.01);

  // The middle button resets angles and zoom. With isUIBlock set, the drag that follows starts on
  // the pad and must not turn the rig again.
  input::Press(input::MouseButton::kMiddle);
  Frames();
  rig.isUIBlock = true;
  PressPad();
  MoveTo({560, 960});
  EXPECT_EQ(rig.targetEulerAngles, Vec3(0));
  EXPECT_EQ(rig.cameraScaler, 1);
}

}  // namespace
