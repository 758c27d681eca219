/*
 * Plays a user's fingers and keys on buttons, toggles, sliders and input fields laid out on a test
 * canvas. Touches go in through player and keys through input, and results are read from the
 * events that the controls raise and from what they show. Positions matter: Box places a control
 * at known canvas coordinates, and the touches are chosen against them.
 */
#include "engine/draw/look.h"
#include "engine/draw/text.h"
#include "engine/input/input.h"
#include "engine/widgets/input_field.h"
#include "engine/widgets/slider.h"
#include "support/canvas_test.h"

namespace {

using input::Key;
using testing::ElementsAre;

using ControlTest = CanvasTest;

// A control's pressed or grey appearance is laid over the Look by AdjustLook, so it can be asked
// for here without drawing.
Look LookOf(const Control& control) {
  Look look;
  control.AdjustLook(look);
  return look;
}

TEST_F(ControlTest, AButtonSinksOnlyWhileTheFingerIsOnIt) {
  auto& button = Box(canvas, "button").Add<Button>();
  player::Press({50, 50});
  Wait(0.2f);
  EXPECT_FLOAT_EQ(LookOf(button).scale, button.pressedScale);
  // The sinking is in the look alone and leaves the object's own scale as it was.
  EXPECT_EQ(button.object().localScale, Vec3(1));
  player::Move({500, 50});
  Wait(0.2f);
  EXPECT_EQ(LookOf(button).scale, 1);
}

TEST_F(ControlTest, AGreyButtonSwallowsTouchesAndADisabledOnePassesThemUp) {
  std::vector<std::string> clicks;
  Object& panel = Box(canvas, "panel");
  panel.Add<Button>().onClick.Add(panel, [&] { clicks.push_back("panel"); });
  auto& button = Box(panel, "button").Add<Button>();
  button.onClick.Add(button, [&] { clicks.push_back("button"); });

  player::Tap("button");
  button.interactable = false;
  player::Tap("button");
  // The grey button still takes the click, which is why the panel behind it hears nothing. Once
  // disabled it takes none, and the tap goes up to the panel.
  EXPECT_TRUE(input::Click(button.object()));
  EXPECT_EQ(LookOf(button).gray, 1);
  button.SetEnabled(false);
  player::Tap("button");
  EXPECT_FALSE(input::Click(button.object()));
  EXPECT_THAT(clicks, ElementsAre("button", "panel"));
}

TEST_F(ControlTest, AtMostOneToggleOfAGroupIsOn) {
  auto& group = canvas.Add<ToggleGroup>();
  std::vector<std::string> changes;
  const auto add = [&](std::string name, float x) -> Toggle& {
    auto& toggle = Box(canvas, name, {{x, 0}, {100, 100}}).Add<Toggle>();
    toggle.group = group;
    toggle.checkMark = toggle.object().AddChild("mark");
    // Indexes the two-letter text with the bool: false gives "-" and true gives "+".
    toggle.onValueChanged.Add(toggle, [&, name](bool on) { changes.push_back(name + "-+"[on]); });
    return toggle;
  };
  Toggle &a = add("a", 0), &b = add("b", 200);
  // Turns the first toggle on without an event, so no "a+" is expected in the changes.
  a.SetOnQuietly(true);
  player::Tap("b");
  // A second tap on the toggle that is on changes nothing and raises no event, since the group
  // does not yet allow none.
  player::Tap("b");
  EXPECT_FALSE(a.checkMark->IsActive());
  EXPECT_TRUE(b.checkMark->IsActive());
  group.allowsNone = true;
  player::Tap("b");
  EXPECT_THAT(changes, ElementsAre("a-", "b+", "b-"));
}

TEST_F(ControlTest, ASliderFollowsTheFingerBetweenItsEnds) {
  auto& slider = Box(canvas, "slider", {{100, 0}, {400, 100}}).Add<Slider>();
  slider.minValue = 10;
  slider.maxValue = 14;
  slider.wholeNumbers = true;
  slider.fill = Box(slider.object(), "fill").Need<Image>();
  slider.knob = slider.object().AddChild("knob");
  std::vector<float> values;
  slider.onValueChanged.Add(slider, [&](float value) { values.push_back(value); });

  // 110 of 400 units along a range of 4 is 1.1, which rounds to the value 11. Fill and knob follow
  // the rounded value: a quarter, and 100 + 100.
  player::Press({210, 50});
  EXPECT_EQ(slider.fill->fillAmount, 0.25f);
  EXPECT_EQ(slider.knob->Position().x, 200);
  // 140 of 400 is 1.4, still 11, so no event is raised. The next move is far outside and stops at
  // 14.
  player::Move({240, 50});
  player::Move({900, 500});
  EXPECT_THAT(values, ElementsAre(11, 14));
}

class InputFieldTest : public CanvasTest {
 protected:
  InputFieldTest() {
    Object& line = field.object().AddChild("label");
    line.Stretch();
    field.label = line.Add<Text>();
    field.label->align = Align::kLeft;
    field.placeholder = field.object().AddChild("placeholder");
    field.onEndEdit.Add(field, [this](const std::string& value) { ended.push_back(value); });
  }

  // Built by its initializer, before the constructor body gives it a label and a placeholder.
  InputField& field = Box(canvas, "field", {{0, 0}, {300, 100}}).Add<InputField>();
  std::vector<std::string> ended;
};

TEST_F(InputFieldTest, EditsWholeCharactersAtTheCaret) {
  field.characterLimit = 5;
  player::Tap("field");
  input::Type("小丑\n鱼");
  // The line break was dropped, so the value is 小丑鱼 with the caret at its end. Delete and Right do
  // nothing there, Left steps before 鱼, and Backspace removes the whole of 丑.
  for (Key key : {Key::kDelete, Key::kRight, Key::kLeft, Key::kBackspace}) input::PressKey(key);
  input::Type("金");
  for (Key key : {Key::kHome, Key::kBackspace, Key::kLeft, Key::kDelete}) input::PressKey(key);
  // The first character was deleted from the front, which leaves 金鱼 and room for three under the
  // limit of 5: "<b>" goes in and "xyz" is cut off. The brackets appear as typed and not as
  // markup.
  input::Type("<b>xyz");
  Frames();
  EXPECT_THAT(player::Texts(), ElementsAre("<b>金鱼"));
  EXPECT_FALSE(field.placeholder->IsActive());
  EXPECT_TRUE(player::TryFind("caret"));

  // A tap outside the field ends the edit, which raises the event once and takes the caret away.
  player::Tap(Vec2(900, 900));
  input::Type("ignored");
  Frames();
  EXPECT_THAT(ended, ElementsAre("<b>金鱼"));
  EXPECT_FALSE(player::TryFind("caret"));
}

TEST_F(InputFieldTest, ATapPlacesTheCaret) {
  field.SetValue("一二三");
  // 1.2 character widths from the left is inside the second character but nearer its front, so the
  // caret goes between the first and the second.
  player::Tap(Vec2(field.label->fontSize * 1.2f, 50));
  input::Type("x");
  Frames();
  EXPECT_EQ(field.Value(), "一x二三");
}

TEST_F(InputFieldTest, ShowsTheEndOfALongValueAndDotsForASecret) {
  field.SetValue("replaced");
  player::Type(field.object(), "a value far too long for its field");
  EXPECT_THAT(ended, ElementsAre("a value far too long for its field"));
  // The label holds just the tail that fits, while the event above carries the full value.
  EXPECT_THAT(field.label->text, testing::EndsWith("its field"));
  EXPECT_LE(field.label->PreferredSize().x, 300);

  field.isSecret = true;
  field.SetValue("密码");
  // One dot for one character, not one for each of its bytes.
  EXPECT_EQ(field.label->text, "••");
}

}  // namespace
