/*
 * Plays the Java side with instances whose methods are C++ lambdas, then calls them through the
 * bridge as engine code would. The fixture registers one shop object under its class name, and the
 * tests check overload choice, error texts, and the way that work travels to another thread and
 * back.
 */
#include "engine/platform/java.h"

#include <thread>

#include "engine/core/error.h"
#include "support/engine_test.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

class JavaBridge : public EngineTest {
 protected:
  JavaBridge() {
    shop->Define("price", [](int) { return "int"; });
    shop->Define("price", [](std::int64_t) { return "long"; });
    shop->Define("price", [](const std::string& name, bool) { return name; });
    java::RegisterClass(shop);
  }

  java::Ref shop = std::make_shared<java::Instance>("test.Shop");
};

TEST_F(JavaBridge, ChoosesTheOverloadByTheArgumentsTypes) {
  // Finds the registered instance itself, so the overloads defined on shop answer here.
  const java::Ref found = java::FindClass("test.Shop");
  EXPECT_EQ(found->Call<std::string>("price", 1), "int");
  EXPECT_EQ(found->Call<std::string>("price", std::int64_t{1}), "long");
  EXPECT_EQ(found->Call<std::string>("price", "carp", true), "carp");
  EXPECT_EQ(found->Call<std::string>("price", std::string_view("koi"), true), "koi");
}

TEST_F(JavaBridge, ErrorsNameWhatWasAskedFor) {
  const auto raises = [](const char* text) { return ThrowsMessage<Error>(HasSubstr(text)); };
  EXPECT_THAT([&] { shop->Call("sell"); }, raises("test.Shop has no method sell()"));
  EXPECT_THAT([&] { shop->Call("price", 1.0, nullptr); }, raises("price(double, Object)"));
  EXPECT_THAT([&] { shop->Call<int>("price", 1); }, raises("price returns String, not int"));
  EXPECT_THAT([] { java::Activity(); }, raises("activity"));
  // A restart forgets the registered classes, so the lookup that worked before now fails by name.
  Restart();
  EXPECT_THAT([] { java::FindClass("test.Shop"); }, raises("test.Shop"));
}

TEST_F(JavaBridge, CallsBackFromTheUiThreadAndTheObserverHearsOnlyTheJavaSide) {
  std::vector<std::string> heard;
  java::ObserveCalls([&](const java::Instance&, std::string_view method, const auto&) {
    heard.emplace_back(method);
  });
  const auto activity = std::make_shared<java::Instance>("test.Activity");
  // The temporary jthread joins at the end of its statement, so the runnable has finished before
  // this method returns. That is why the test can read ranOn and heard without a lock.
  activity->Define("runOnUiThread",
                   [](const java::Ref& runnable) { std::jthread([&] { runnable->Call("run"); }); });
  java::SetActivity(activity);

  // Starts as this thread's own id, so the later check also fails if the runnable was not run at
  // all.
  std::thread::id ranOn = std::this_thread::get_id();
  java::RunOnUiThread([&] {
    ranOn = std::this_thread::get_id();
    shop->Call("price", 1);
  });
  EXPECT_NE(ranOn, std::this_thread::get_id());
  // The runnable's "run" is missing because it is a call into the engine's side, while the
  // observer is told of calls to Java.
  EXPECT_THAT(heard, ElementsAre("runOnUiThread", "price"));
}

}  // namespace
