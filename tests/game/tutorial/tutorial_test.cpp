/*
 * Walks the tutorial from the staged merge through the pond step to its last page, and compares
 * what is on screen with what has been saved. Its progress is saved in parts, the unlock and its
 * coins apart from the end of the tutorial, so many tests quit or kill the game between two steps
 * and look at what the next start repeats. Each step relies on the one before, and the waits let
 * the page change before the next touch.
 */
#include "cash/managers/frb_manager_server.h"
#include "game/game_test.h"
#include "game/popups/popup_rules.h"
#include "game/tutorial/ui_guide_tutorial.h"

using namespace testing;

namespace {

class TutorialTest : public GameTest {
 protected:
  // With this flag false, starting with the save opens the tutorial. It has to be set before
  // StartWithSave.
  TutorialTest() { save.isTutorial = false; }

  UIGuideTutorial& Tutorial() { return Find("UIGuideTutorial").Need<UIGuideTutorial>(); }

  std::vector<std::string> Touchable() {
    std::vector<std::string> names;
    for (const Object* control : TouchableControls()) names.push_back(control->name);
    return names;
  }

  // Works only while the level 1 unlock is still to be collected. Once it is paid the popup stays
  // shut, so later runs drag the fish without this helper.
  void Merge() {
    Drag("guideFish", "guideTarget");
    Wait(1);
    Click("UIUnlock/ClickGetBtn");
  }
};

TEST_F(TutorialTest, EachPageOffersOnlyItsOwnStep) {
  StartWithSave();
  EXPECT_THAT(Touchable(), Each("guideFish"));
  EXPECT_FALSE(TryDrag("guideFish", "delete"));

  // A drop that misses brings the fish back.
  Press(Find("guideFish").Position());
  Move({900, 1400});
  Move({900, 1500});
  Release();
  Wait(0.5);
  EXPECT_FALSE(IsOpen("UIUnlock"));

  Merge();
  // The staged merge puts no fish on the saved board.
  EXPECT_EQ(Stored().levelNowList, save.levelNowList);
  EXPECT_THAT(Touchable(), UnorderedElementsAre("outBtn", "OnClickNext"));

  Tap("UIGuideTutorial/outBtn");
  // The direct call stands for a second press before the page has changed. It must not send out
  // another fish, so the count stays 1.
  Tutorial().ClickOutBtn();
  Wait(0.5);
  EXPECT_EQ(Stored().cellNowNum, 1);
  EXPECT_THAT(Touchable(), UnorderedElementsAre("backBtn", "ClickCompleteBtn"));

  Tap("UIGuideTutorial/backBtn");
  // Pressed twice in the same way, the fish comes back once: the count ends at 0, not below, and
  // one cell holds it.
  Tutorial().ClickBackBtn();
  EXPECT_EQ(Stored().cellNowNum, 0);
  EXPECT_THAT(Stored().levelNowList, ElementsAre(1, -1, -1, -1, -1, -1, -1, -1));

  Click("ClickCompleteBtn");
  EXPECT_THAT(Windows(), UnorderedElementsAre("UIGameMain", "UITips"));
}

TEST_F(TutorialTest, ARestartRepeatsItUntilThePondStepAndNeverAfter) {
  StartWithSave();
  Drag("guideFish", "guideTarget");
  Kill();
  Resume();
  Merge();
  Quit();
  Resume();
  // This drag finds its fish only if the tutorial has opened again, although the unlock was
  // already collected before the quit.
  Drag("guideFish", "guideTarget");
  Wait(1);
  Tap("UIGuideTutorial/outBtn");
  // Sending the fish out is what finishes the tutorial, and it is saved at once: even a kill right
  // after the tap keeps the fish in the pond.
  Kill();
  Resume();
  EXPECT_FALSE(IsOpen("UIGuideTutorial"));
  EXPECT_EQ(Stored().unLockLevel, 1);
  EXPECT_THAT(Stored().fishInPoorList, ElementsAre(1, -1, -1, -1, -1, -1, -1, -1));
}

// Its unlock is paid once, although a restart shows the tutorial again.
TEST_F(TutorialTest, ARepeatedTutorialPaysItsUnlockOnce) {
  StartWithSave();
  Merge();
  Quit();
  Resume();
  Drag("guideFish", "guideTarget");
  Wait(1);
  EXPECT_FALSE(IsOpen("UIUnlock"));
  EXPECT_EQ(Stored().coins, save.coins + rules::UnlockCoins(1));
  EXPECT_EQ(Stored().unLockLevel, 1);
}

// A kill with its unlock open leaves that popup owed, over the repeated tutorial, and only there.
TEST_F(TutorialTest, AnUnlockThatAKillCutShortIsOfferedAgainOnce) {
  StartWithSave();
  Drag("guideFish", "guideTarget");
  Wait(1);
  Kill();
  Resume();
  Wait(1);
  // The owed popup is there before any drag in the new run, so it comes from the save and not from
  // a second merge.
  Click("UIUnlock/ClickGetBtn");
  EXPECT_EQ(Stored().coins, save.coins + rules::UnlockCoins(1));
  Drag("guideFish", "guideTarget");
  Wait(1);
  EXPECT_FALSE(IsOpen("UIUnlock"));
  EXPECT_EQ(Stored().coins, save.coins + rules::UnlockCoins(1));
}

TEST_F(TutorialTest, OverABoardThatIsNotEmptyItCostsNoFishAndNoLevel) {
  // In the first row the fish takes the first empty cell, the third. In the second row the board
  // is full, so it is given up and no other fish is overwritten.
  const struct {
    std::vector<int> before, after;
  } cases[] = {
      {{7, 3, -1, -1, -1, -1, -1, -1}, {7, 3, 1, -1, -1, -1, -1, -1}},
      {{7, 3, 2, 2, 2, 2, 2, 2}, {7, 3, 2, 2, 2, 2, 2, 2}},
  };
  for (const auto& c : cases) {
    save.unLockLevel = 7;
    save.levelNowList = c.before;
    StartWithSave();
    // Level 1 is unlocked already, so the staged merge unlocks nothing.
    Drag("guideFish", "guideTarget");
    Wait(1);
    EXPECT_FALSE(IsOpen("UIUnlock"));
    Click("UIGuideTutorial/outBtn");
    // The back button can be tapped only when the board had room for the fish, which is when the
    // row's two boards differ.
    EXPECT_EQ(TryTap("UIGuideTutorial/backBtn"), c.after != c.before);
    Click("ClickCompleteBtn");
    EXPECT_FALSE(IsOpen("UIGuideTutorial"));
    EXPECT_EQ(Stored().levelNowList, c.after);
    // The player's level stays 7 and must not fall back to the tutorial's 1.
    EXPECT_EQ(Stored().unLockLevel, 7);
    Quit();
  }
}

TEST_F(TutorialTest, SkippingThePondEndsItTooAndNoPacketOpensWhilePacketsAreOff) {
  Service("newUser", "true");
  StartWithSave();
  // Without a packet to give, its window would stay shut anyway and the last check would prove
  // nothing.
  ASSERT_GT(FRBManagerServer::I().GetNewUserRedPacket(), 0);
  FRBManagerServer::I().isOpen = false;
  Merge();
  Click("OnClickNext");
  EXPECT_TRUE(Stored().isTutorial);
  // Skipping the pond gives no fish either: the board stays as it was in the save.
  EXPECT_EQ(Stored().levelNowList, save.levelNowList);
  Click("ClickCompleteBtn");
  EXPECT_THAT(Windows(), UnorderedElementsAre("UIGameMain", "UITips"));
}

TEST_F(TutorialTest, ALevelUpBeneathItCoversNoButton) {
  StartWithSave();
  // The level changes while the tutorial is open. Were its window to come up on top, the drag and
  // the taps below would not reach their targets.
  Service("level", "2");
  Wait(1);
  Merge();
  Click("OnClickNext");
  Click("ClickCompleteBtn");
  EXPECT_FALSE(IsOpen("UIGuideTutorial"));
  // The news is held back and not lost: it can be read once the tutorial has closed.
  EXPECT_THAT(Texts("UIUserLvUp"), Contains("LV.2"));
}

TEST_F(TutorialTest, TheWelcomePageLeadsToTheMergeInTwoTaps) {
  StartWithSave();
  // A start with this save goes straight to the merge, so the welcome page has to be asked for.
  Tutorial().DoGuideAni(UIGuideTutorial::kWelcomePage);
  Click("ClickStep0Btn");
  EXPECT_THAT(Texts("UIGuideTutorial"), Contains("鱼儿会赚钱"));
  Click("ClickStep0Btn");
  EXPECT_TRUE(TryDrag("guideFish", "guideTarget"));
}

}  // namespace
