/*
 * Checks how UIRollNumber formats a value and how it moves towards a target, a tenth of the
 * remaining way per frame. The fixture turns off the automatic start, counts arrivals and reads
 * the label directly, so tests can tell a number that is still rolling from one that has arrived
 * or was stopped.
 */
#include "ui/text/ui_roll_number.h"

#include <limits>

#include "engine/draw/text.h"
#include "engine/widgets/slider.h"
#include "support/engine_test.h"

namespace {

using Type = UIRollNumber::VALUE_TYPE;

class UIRollNumberTest : public EngineTest {
 protected:
  int arrivals = 0;
  UIRollNumber& number = Make<UIRollNumber>([this](UIRollNumber& made) {
    made.playAtStart = false;
    made.object().Add<Text>();
    made.scrollEndEvent.Add(made, [this] { ++arrivals; });
  });
  // A reference to the label's own string, so writing to it changes the label. It must be declared
  // after number, from which it is initialised.
  std::string& shown = number.object().Need<Text>().text;
};

TEST(UIRollNumberFormat, WritesEachType) {
  const std::tuple<float, Type, const char*> cases[] = {
      {2.5f, Type::INTEGER, "2"},
      {3.5f, Type::INTEGER, "4"},
      {3725, Type::TIMER, "62:05"},
      {1234567, Type::THOUSAND_SEPARATOR, "1,234,567"},
      {999.6f, Type::KMBT_FIXED2, "1000"},
      {1500, Type::KMBT_FIXED2, "1.50K"},
      {2.5e9f, Type::KMBT_FIXED2, "2.50B"},
      {2e15f, Type::KMBT_FIXED2, "2000.00T"},
      {-2000, Type::KMBT_FIXED2, "-2000"},
      {std::numeric_limits<float>::max(), Type::KMBT_FIXED2, "MAX"},
  };
  for (const auto& [value, type, text] : cases) EXPECT_EQ(UIRollNumber::Format(value, type), text);
}

TEST_F(UIRollNumberTest, CoversATenthOfTheWayInAFrameAndFollowsAMovingTarget) {
  number.set_targetValue(100);
  Frames();
  EXPECT_EQ(shown, "10");
  number.ScrollTo(210);
  Frames();
  // The roll goes on from where it is: 10 + (210 - 10) / 10 = 30.
  EXPECT_EQ(shown, "30");
  Wait(3);
  EXPECT_EQ(arrivals, 1);
  shown = "untouched at rest";
  Frames();
  EXPECT_EQ(shown, "untouched at rest");
}

TEST_F(UIRollNumberTest, ArrivesExactlyHoweverLargeTheTarget) {
  // Near 16000000 neighbouring floats are 1 apart. With 4 to go, a tenth is 0.4 and would round
  // away, so tenths alone would never arrive.
  for (const int target : {5000, 16000000, 123456, 0}) {
    arrivals = 0;
    number.ScrollTo(static_cast<float>(target));
    Wait(5);
    EXPECT_EQ(shown, std::to_string(target));
    EXPECT_EQ(arrivals, 1);
  }
}

TEST_F(UIRollNumberTest, AListenerMayStartTheNextRoll) {
  number.scrollEndEvent.Add(number, [this] {
    // The fixture's listener was added first and has already counted this arrival. The condition
    // keeps the second arrival from starting a third roll.
    if (arrivals == 1) number.ScrollTo(7);
  });
  number.ScrollTo(3);
  Wait(5);
  EXPECT_EQ(shown, "7");
}

TEST_F(UIRollNumberTest, WaitsOnceUnlessItIsStopped) {
  number.runWaitTimer = 1;
  number.ScrollTo(5);
  Wait(0.9f);
  // A new target during the wait does not restart it. At 1.1 seconds the number is already past
  // the first target of 5.
  number.ScrollTo(50);
  EXPECT_EQ(number.value(), 0);
  Wait(0.2f);
  EXPECT_GT(number.value(), 5);
  number.Stop();
  number.ScrollTo(80);
  number.Stop();
  Wait(2);
  // Stopping leaves the target on display, not a number from along the way, and reports no
  // arrival.
  EXPECT_EQ(shown, "80");
  EXPECT_EQ(arrivals, 0);
}

TEST_F(UIRollNumberTest, AForcedValueShowsAtOnceInItsTemplateAndArrivesAFrameLater) {
  number.formatTemplate = "x{{0}}";
  number.showPlusSymbol = true;
  number.ForceSetValue(5);
  // The plus sign goes before the whole template, not before the number inside it.
  EXPECT_EQ(shown, "+x5");
  EXPECT_EQ(arrivals, 0);
  Frames();
  EXPECT_EQ(arrivals, 1);
  number.valueType = Type::CUSTOMER;
  number.ForceSetValue(6);
  // The CUSTOMER type leaves the label alone, so the old text stays.
  EXPECT_EQ(shown, "+x5");
}

TEST_F(UIRollNumberTest, TheCustomKindRollsASlider) {
  UIRollCustom& roll = Make<UIRollCustom>();
  const Slider& slider = roll.object().Add<Slider>();
  roll.compType = UIRollCustom::ComponentType::Slider;
  roll.ScrollTo(0.5f);
  Wait(2);
  EXPECT_EQ(slider.Value(), 0.5f);
}

}  // namespace
