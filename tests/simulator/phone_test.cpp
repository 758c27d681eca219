/*
 * Plays the game's part towards the simulator's Java classes, then checks the service when its
 * answers come from another thread. Calls go in through java::FindClass, callbacks come back as
 * lines from Heard(), and the requests made are read from Journal(). Answers come later than the
 * call, so a test lets time pass with Wait() before it looks.
 */
#include <chrono>

#include "simulator_test.h"

namespace simulator {
namespace {

using testing::ElementsAre;

using PhoneTest = SimulatorTest;

// The message sent before init is not heard, since no listener is registered yet. Each "onMessage"
// line ends in a space, the separator before an empty second argument.
TEST_F(PhoneTest, TheKitStartsAndPassesMessagesOn) {
  const java::Ref kit = java::FindClass("com.zelmora.AntiAddictionKit");
  SendKitMessage(1095);
  kit->Call("init", "game", true, false, false, listener);
  kit->Call("startup", false, "user");
  kit->Call("enterGame");
  SendKitMessage(1030);
  kit->Call("startup", false, "");
  kit->Call("logout");
  Wait(kAnswerTime);
  EXPECT_THAT(Heard(), ElementsAre("onMessage 500 ", "onMessage 1030 ", "onError 缺少用户标识",
                                   "onMessage 1000 "));
  EXPECT_THAT(Journal(),
              ElementsAre("init(game)", "startup(user)", "enterGame()", "startup()", "logout()"));
}

TEST_F(PhoneTest, TheMediationPlaysEachLoadedVideoOnce) {
  const java::Ref mediation = java::FindClass("com.mediation.BvoMediation");
  std::vector<bool> views;
  std::vector<int> errors;
  listener->Define("onEnd",
                   [&](java::Ref end) { views.push_back(end->Call<bool>("isSuccessfulView")); });
  // An overload that takes an object, next to the fixture's onError with a string. Its codes go to
  // `errors`, not to Heard().
  listener->Define("onError",
                   [&](java::Ref error) { errors.push_back(error->Call<int>("getErrorCode")); });
  java::RunOnUiThread([&] {
    mediation->Call("setRewardedVideoListener", 7, listener);
    mediation->Call("init", 7, 1);
    mediation->Call("loadRewardedVideo", 7);
  });
  Wait(kAnswerTime);
  EXPECT_TRUE(mediation->Call<bool>("isRewardedVideoAvailable", 7));
  EXPECT_FALSE(mediation->Call<bool>("isRewardedVideoAvailable", 8));
  mediation->Call("showRewardedVideo", 7);
  // One load allows one show, so this second call gives error 2 and no second view.
  mediation->Call("showRewardedVideo", 7);
  Wait(kVideoTime);
  EXPECT_THAT(Heard(), ElementsAre("onPlayable", "onStart", "onCompleted", "onClose"));
  EXPECT_THAT(views, ElementsAre(true));
  EXPECT_THAT(errors, ElementsAre(2));
}

TEST_F(PhoneTest, TheJournalKeepsOnlyTheLatestRequests) {
  const java::Ref analytics = java::FindClass("com.quarmo.ga.GameAnalyticsWrapper");
  for (int i = 0; i < 1000; ++i) analytics->Call("customerEvent", "tap", i);
  EXPECT_LT(Journal().size(), 1000u);
  EXPECT_EQ(Journal().back(), "customerEvent(tap, 999)");
}

class ThreadedPhoneTest : public SimulatorTest {
 protected:
  ThreadedPhoneTest() : SimulatorTest(Answers::kOnThread) {}
};

TEST_F(ThreadedPhoneTest, AnswersArriveInOrderOnAnotherThread) {
  Lines expected;
  for (int level = 1; level <= 200; ++level) {
    Set("level", std::to_string(level));
    expected.push_back(fmt::format("onUpgrade {}", level));
  }
  service->Call("playRewardedVideo", 0);
  expected.insert(expected.end(), {"onStart", "onSuccess", "onClose 3"});
  Wait(kVideoTime);

  Lines heard;
  // The other thread keeps its own pace, so this polls with up to 30,000 sleeps of at least 1 ms.
  // Heard() empties the list, so the pieces are joined.
  for (int tries = 0; heard.size() < expected.size() && tries < 30'000; ++tries) {
    std::ranges::copy(Heard(), std::back_inserter(heard));
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  EXPECT_EQ(heard, expected);
  EXPECT_NE(lastAnswerThread, std::this_thread::get_id());

  // These are still on their way at shutdown.
  for (int i = 0; i < 200; ++i) Set("level", "1");
}

}  // namespace
}  // namespace simulator
