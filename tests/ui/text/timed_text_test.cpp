/*
 * Checks text that changes with time: a countdown that writes its remaining time into a label, and
 * a typewriter that reveals a string step by step. Both work on the fixture's one label.
 * MakeTypewriter records the label after each typing event and counts the completions, so tests
 * can compare the steps as well as the final text.
 */
#include "engine/draw/text.h"
#include "support/engine_test.h"
#include "ui/text/ui_text_timer.h"
#include "ui/text/ui_text_type.h"

namespace {

using Lines = std::vector<std::string>;

class TimedTextTest : public EngineTest {
 protected:
  UITextType& MakeTypewriter() {
    UITextType& typewriter = label.object().Add<UITextType>();
    typewriter.OnTyping.Add(label, [this] { steps.push_back(label.text); });
    typewriter.OnTypeComplete.Add(label, [this] { ++ends; });
    return typewriter;
  }

  Text& label = Make<Text>();
  Lines steps;
  int ends = 0;
};

TEST_F(TimedTextTest, ACountdownShowsItsFormatAndFinishesOnce) {
  UITextTimer& timer = label.object().Add<UITextTimer>();
  timer.finishEvents.Add(label, [this] { ++ends; });
  using enum UITextTimer::TIMER_TYPE;
  // Each StartTimer replaces the running countdown. After 2 of 9.9 seconds, 7.9 remain: rounded to
  // 8 as a number, cut to 07 in the clock form, while the percentage shows the 20% elapsed.
  for (const auto& [type, text] : {std::pair{INTER, "8"},
                                   {PERCENTAGE, "20%"},
                                   {TIMER_MINUTE, "00:00"},
                                   {TIMER_SECOND, "00:00:07"}}) {
    timer.timeType = type;
    timer.StartTimer(9.9f, "", "chest");
    Wait(2);
    EXPECT_EQ(label.text, text);
  }
  Wait(9);
  EXPECT_EQ(label.text, "00:00:00");
  // The three countdowns that were replaced never report an end.
  EXPECT_EQ(ends, 1);
  EXPECT_EQ(UITextTimer::Find(label.object(), "chest").get(), &timer);
  EXPECT_FALSE(UITextTimer::Find(label.object(), "other"));

  EXPECT_EQ(UITextTimer::ParseTimeStamp(2, "ms"), "00:00:02:00");
  EXPECT_EQ(UITextTimer::ParseTimeStamp(1.5f, "ms"), "00:00:01:500");
  // Whole days are dropped: 25 hours and 125 seconds show as 01:02:05.
  EXPECT_EQ(UITextTimer::ParseTimeStamp(25 * 3600 + 125), "01:02:05");
}

TEST_F(TimedTextTest, TypesLetterByLetterWithItsMarkupWhole) {
  const std::pair<const char*, Lines> cases[] = {
      {"金鱼", {"金", "金鱼"}},
      {"<b>ab</b>c", {"<b>a</b>", "<b>ab</b>", "<b>ab</b>c"}},
      {"<size=40>a</size>", {"<size=40>a</size>"}},
      {"<color=#FF0000FF>a</color>", {"<color=#FF0000FF></color>", "<color=#FF0000FF>a</color>"}},
      {"[FF0000]a[00FF00]", {"[FF0000]a"}},
      {"a[speed=x]b[speed=1", {"a", "ab"}},
      {"<b", {"<", "<b"}},
  };
  UITextType& typewriter = MakeTypewriter();
  for (const auto& [text, expected] : cases) {
    steps.clear();
    typewriter.SetText(text);
    Wait(0.25f);
    // Closing tags are added to unfinished steps, so markup is never shown half open. A tag
    // without its end, like <b, is typed as plain letters.
    EXPECT_EQ(steps, expected);
    // The final text may hold more than the last step, such as the trailing [00FF00]. Speed marks
    // are removed.
    EXPECT_EQ(label.text, UITextType::ReplaceSpeed(text));
  }
  EXPECT_EQ(ends, 7);
}

TEST_F(TimedTextTest, TypesItsOwnTextAtTheMarkedSpeedUntilItIsSkipped) {
  label.text = "[speed=0.2]abcd";
  UITextType& typewriter = MakeTypewriter();
  int callbacks = 0;
  typewriter.SetOnComplete([&] { ++callbacks; });
  EXPECT_EQ(label.text, "");
  Wait(0.35f);
  // The letters come 0.2 seconds apart and the first does not wait a full gap, so the third is due
  // after 0.35.
  EXPECT_EQ(label.text, "ab");
  EXPECT_TRUE(typewriter.IsSkipable());
  typewriter.SkipTypeText();
  Wait(1);
  EXPECT_EQ(label.text, "abcd");
  EXPECT_FALSE(typewriter.IsSkipable());
  EXPECT_EQ(callbacks, 1);
  // A skip calls the callback given to SetOnComplete but not OnTypeComplete.
  EXPECT_EQ(ends, 0);
}

TEST_F(TimedTextTest, ATextGivenToAPlainLabelIsNotOvertypedByItsOldOne) {
  label.text = "old";
  UITextTypeUtility::TypeText(label, "a new text", 0.05f, [this] { ++ends; });
  EXPECT_TRUE(UITextTypeUtility::IsSkipable(label));
  // Ten letters at 0.05 seconds take about half a second, so a late start from the old text would
  // show here.
  Wait(1);
  EXPECT_EQ(label.text, "a new text");
  EXPECT_EQ(ends, 1);
}

}  // namespace
