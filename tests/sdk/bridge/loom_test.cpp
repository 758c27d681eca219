#include "sdk/bridge/loom.h"

#include <atomic>
#include <thread>

#include "sdk/sdk_test.h"

using BVO::Loom;

namespace {

using LoomTest = SdkTest;

TEST_F(LoomTest, RunsABatchInOrderPastAFailureAndLeavesNewActionsForTheNextFrame) {
  Loom::QueueOnMainThread(Note("first"));
  Loom::QueueOnMainThread([] { throw Error("broken"); });
  Loom::QueueOnMainThread([&] {
    Loom::QueueOnMainThread(Note("nested"));
    Loom::QueueOnMainThread(Note("nested and overdue"), -1);
  });
  Loom::QueueOnMainThread(Note("last"));
  Frames();
  EXPECT_THAT(TakeHeard(), ElementsAre("first", "last"));
  EXPECT_EQ(TakeErrors().size(), 1u);
  Frames();
  EXPECT_THAT(TakeHeard(), ElementsAre("nested", "nested and overdue"));
}

TEST_F(LoomTest, DelayedActionsRunWhenDueInTheOrderQueued) {
  Loom::QueueOnMainThread(Note("a"), 2.01f);
  Loom::QueueOnMainThread(Note("later"), 3);
  Loom::QueueOnMainThread(Note("b"), 2.005f);
  Wait(2);
  EXPECT_THAT(TakeHeard(), IsEmpty());
  Frames();
  EXPECT_THAT(TakeHeard(), ElementsAre("a", "b"));
  Wait(2);
  EXPECT_THAT(TakeHeard(), ElementsAre("later"));
}

TEST_F(LoomTest, OnceDisabledItDropsActionsAndIsNotMadeAgain) {
  Loom* loom = Loom::Current();
  loom->SetEnabled(false);
  Loom::QueueOnMainThread(Note("dropped"));
  EXPECT_EQ(Loom::Current(), nullptr);
  loom->SetEnabled(true);
  Frames();
  EXPECT_THAT(heard, IsEmpty());
}

class LoomThreadsTest : public SdkTest {
 protected:
  LoomThreadsTest() : SdkTest(simulator::Answers::kOnThread) {}

  void RunUntil(const std::function<bool()>& isDone) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (!isDone()) {
      ASSERT_LT(std::chrono::steady_clock::now(), deadline);
      Frames();
      std::this_thread::yield();
    }
  }
};

TEST_F(LoomThreadsTest, AnotherThreadNeverMakesTheQueue) {
  std::jthread([&] { Loom::QueueOnMainThread(Note("dropped")); }).join();
  Loom::StartUp();
  Frames();
  EXPECT_THAT(heard, IsEmpty());
}

TEST_F(LoomThreadsTest, AnswersOfManyThreadsAllArriveInOrderOnTheMainThread) {
  constexpr int kThreads = 4, kEach = 500;
  Ads().Init(true);
  std::vector<int> next(kThreads);
  Ads().AddUserUpgrade([&](int number) {
    EXPECT_TRUE(app->IsMainThread());
    EXPECT_EQ(number % kEach, next[number / kEach]++);
  });
  java::Instance& listener = ListenerOf("UserUpgradeListener");
  std::vector<std::jthread> threads;
  for (int thread = 0; thread < kThreads; ++thread) {
    threads.emplace_back([&listener, thread] {
      for (int i = 0; i < kEach; ++i) listener.Call("onUpgrade", thread * kEach + i);
    });
  }
  RunUntil([&] { return next == std::vector(kThreads, kEach); });
}

TEST_F(LoomThreadsTest, TheSimulatorsOwnThreadPaysForAVideo) {
  Ads().Init(true);
  int paid = 0;
  Ads().ShowCoinVideoAd(
      1, [&](bool, const auto& change, const auto&) { paid = change.value().number; });
  RunUntil([&] { return paid != 0; });
  EXPECT_EQ(Ads().GetCoins(), paid);
}

TEST_F(LoomThreadsTest, BackgroundTasksAreLimitedAndMayFail) {
  constexpr int kTasks = 3 * Loom::maxThreads;
  std::atomic<int> running = 0;
  int finished = 0;
  for (int i = 0; i < kTasks; ++i) {
    Loom::RunAsync([&] {
      EXPECT_LE(++running, Loom::maxThreads);
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
      --running;
      Loom::QueueOnMainThread([&] { ++finished; });
      throw Error("swallowed");
    });
  }
  RunUntil([&] { return finished == kTasks; });
}

TEST_F(LoomThreadsTest, ThreadsMayGoOnQueueingThroughTheShutdown) {
  constexpr int kThreads = 3;
  std::atomic<int> ended = 0;
  int ran = 0;
  for (int i = 0; i < kThreads; ++i) {
    Loom::RunAsync([&, delay = i * kFrame] {
      while (Loom::Current()) {
        Loom::QueueOnMainThread([&] { ++ran; }, delay);
        std::this_thread::sleep_for(std::chrono::microseconds(50));
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
      Loom::QueueOnMainThread([&] { ++ran; }, delay);
      ++ended;
    });
  }
  RunUntil([&] { return ran > 100; });
  Restart();
  EXPECT_EQ(ended, kThreads);
}

}  // namespace
