/*
 * Checks three ways of sending events by key: GlobalEvent, RBEventManager and MessageCenter, and
 * the scene components that listen on the first. Listeners append their names to one shared
 * string, so a single comparison shows who was called, how often and in which order. Reading that
 * string through Heard or Send also empties it. The buses differ in how they treat repeated
 * listeners, wrong signatures and unknown keys.
 */
#include "engine/core/error.h"
#include "framework/events/global_event.h"
#include "framework/events/message_center.h"
#include "framework/events/rb_event_manager.h"
#include "framework/events/scene_listeners.h"
#include "support/engine_test.h"

namespace {

using namespace DorvEvents;
using testing::Contains;

// Writes its name into `heard`, and then does what it was told to.
struct Ear {
  void Hear() {
    *heard += name;
    // Runs inside the delivery, after the name is written, which lets a case change listeners or
    // throw while the event is still under way.
    if (then) then();
  }
  void HearFlag(bool) const { *heard += "flag"; }
  void HearAll(const std::string& text, Object& object, std::int64_t number, bool flag, int small) {
    object.name = fmt::format("{} {} {} {}", text, number, flag, small);
  }
  void HearData(const MessageCenter::EventData& data) { *heard += data.CorventToString(1); }

  std::string* heard = nullptr;
  std::string name;
  Action then;
};

// A listener that belongs to an object and goes with it, unlike a bare Ear, which needs a
// Subscription that is ended by hand.
struct EarComponent : Component, Ear {};

class BusTest : public EngineTest {
 protected:
  EarComponent& MakeEar(std::string name) {
    return Make<EarComponent>([&](Ear& ear) { ear = {&heard, name}; });
  }
  std::string Send(const char* key = "key") {
    GlobalEvent::Dispatcher(key);
    return Heard();
  }
  std::string Heard() { return std::exchange(heard, ""); }

  // Must stay declared before the ears, whose setup takes its address.
  std::string heard;
  EarComponent &a = MakeEar("a"), &b = MakeEar("b");
};

TEST_F(BusTest, ALoneListenerIsKeptOnceAndRemovalTakesTheLastOccurrence) {
  // The second a is dropped because a is then the only listener. Once b is there, a further a is
  // accepted, which gives "aba".
  for (auto* ear : {&a, &a, &b, &a}) GlobalEvent::Addlistener("key", *ear, &Ear::Hear);
  EXPECT_EQ(Send(), "aba");
  // Removing with another method or under an unknown key does nothing and raises no error.
  GlobalEvent::Removelistener("key", a, &Ear::HearFlag);
  GlobalEvent::Removelistener("other", a, &Ear::Hear);
  EXPECT_EQ(Send(), "aba");
  GlobalEvent::Removelistener("key", a, &Ear::Hear);
  EXPECT_EQ(Send(), "ab");
}

TEST_F(BusTest, TheBusesAreSeparate) {
  GlobalEvent::Addlistener("key", a, &Ear::Hear);
  RBEventManager::Addlistener("key", RBEventManager::RBDelegate<>(b, &Ear::Hear));
  RBEventManager::Addlistener(
      "key", +[] { Log("from a function"); });
  EXPECT_EQ(Send(), "a");
  RBEventManager::Dispatcher("key");
  EXPECT_EQ(Heard(), "b");
  EXPECT_THAT(logged, Contains("from a function"));
}

TEST_F(BusTest, ArgumentsArriveOrTheSenderGetsAnError) {
  RBEventManager::Addlistener("key", a, &Ear::HearAll);
  RBEventManager::Dispatcher("key", "text", b.object(), std::int64_t{1} << 40, true, 3);
  EXPECT_EQ(b.object().name, "text 1099511627776 true 3");
  // The number's type has to match exactly: a plain int is not widened to the 64 bits that HearAll
  // takes, whereas a string literal is accepted for the std::string.
  EXPECT_THROW(RBEventManager::Dispatcher("key", "text", b.object(), 1, true, 3), Error);
  EXPECT_THROW(RBEventManager::Dispatcher("key"), Error);
}

TEST_F(BusTest, AnotherSignatureIsAnErrorOnOneBusAndALogLineOnTheOther) {
  GlobalEvent::Addlistener("key", a, &Ear::Hear);
  EXPECT_THROW(GlobalEvent::Addlistener("key", b, &Ear::HearFlag), Error);
  RBEventManager::Addlistener("key", a, &Ear::Hear);
  // This bus only logs the mismatch and leaves b out. The sender then reaches a alone, so "aa"
  // below is one a from each bus.
  RBEventManager::Addlistener("key", b, &Ear::HearFlag);
  EXPECT_THAT(logged, Contains("Linsten: key Error,You Must linsten Same Signed Function"));
  RBEventManager::Dispatcher("key");
  EXPECT_EQ(Send(), "aa");
}

TEST_F(BusTest, ChangesDuringADeliveryCountFromTheNextEvent) {
  EarComponent& c = MakeEar("c");
  for (auto* ear : {&a, &b}) GlobalEvent::Addlistener("key", *ear, &Ear::Hear);
  // Removals and additions made here leave the running delivery as it was, so b is still called
  // and c is not. Both take effect with the next event.
  a.then = [&] {
    for (auto* ear : {&a, &b}) GlobalEvent::Removelistener("key", *ear, &Ear::Hear);
    GlobalEvent::Addlistener("key", c, &Ear::Hear);
  };
  EXPECT_EQ(Send(), "ab");
  EXPECT_EQ(Send(), "c");
}

TEST_F(BusTest, AnErrorEndsTheDeliveryAndReachesTheSender) {
  for (auto* ear : {&a, &b}) GlobalEvent::Addlistener("key", *ear, &Ear::Hear);
  a.then = [] { throw Error("broken"); };
  EXPECT_THROW(Send(), Error);
  // Send threw before it could empty the string, so the a is still there. b was never reached.
  EXPECT_EQ(Heard(), "a");
}

TEST_F(BusTest, ADestroyedListenerIsNotCalledEvenInTheMiddleOfADelivery) {
  auto plain = std::make_unique<Ear>(Ear{&heard, "plain"});
  for (auto* ear : {&a, &b}) GlobalEvent::Addlistener("key", *ear, &Ear::Hear);
  Subscription subscription = GlobalEvent::Subscribe("key", *plain, &Ear::Hear);
  EXPECT_EQ(Send(), "abplain");
  // Unlike a plain removal, destroying a listener or ending its subscription works at once, even
  // for the delivery under way. The subscription is ended before the bare Ear is freed, so that
  // the bus is left with nothing pointing at it.
  a.then = [&] {
    b.object().DestroyNow();
    subscription.End();
    plain.reset();
  };
  EXPECT_EQ(Send(), "a");
  EXPECT_EQ(app->CountLive().listeners, 1);
}

TEST_F(BusTest, ASubscriptionMayOutliveItsApplication) {
  Subscription subscription = GlobalEvent::Subscribe("key", a, &Ear::Hear);
  Restart();
  EXPECT_EQ(app->CountLive().listeners, 0);
  // The bus that the subscription belonged to is gone after the restart, and ending it must still
  // do no harm.
  subscription.End();
}

TEST_F(BusTest, RemoveTargetDropsTheKeysThatEndInTheObject) {
  for (auto* ear : {&a, &b}) RBEventManager::Addlistener("ab", *ear, &Ear::Hear);
  for (auto* ear : {&b, &a}) RBEventManager::Addlistener("ba", *ear, &Ear::Hear);
  // Only the last listener of a key is compared. "ba" ends in a and is dropped whole, b included,
  // while "ab" ends in b and keeps both.
  RBEventManager::RemoveTarget(a);
  for (const char* key : {"ab", "ba"}) RBEventManager::Dispatcher(key);
  EXPECT_EQ(Heard(), "ab");
  RBEventManager::RemoveAll();
  RBEventManager::Dispatcher("ab");
  EXPECT_EQ(Heard(), "");
}

TEST_F(BusTest, SceneListenersRunTheirActionsWhileEnabled) {
  auto& listener = Make<GlobalEventListener>([&](auto& self) { self.events.Bind(a, &Ear::Hear); });
  Make<BhvQuickGlobalEvent>([&](BhvQuickGlobalEvent& self) {
    self.eventTag = "tag";
    self.msgHandles.emplace_back().message = "idle";
    self.msgHandles.emplace_back().message = "go";
    self.msgHandles.back().events.Bind(b, &Ear::Hear);
  });
  EXPECT_EQ(Send("DefaultEvent"), "a");
  listener.SetEnabled(false);
  EXPECT_EQ(Send("DefaultEvent"), "");

  // Without a tag the message does not reach a component whose eventTag is "tag", so of these
  // three only the last makes b hear.
  BhvQuickGlobalEvent::Emit("go");
  BhvQuickGlobalEvent::Emit("unknown", "tag");
  BhvQuickGlobalEvent::Emit("go", "tag");
  EXPECT_EQ(Heard(), "b");
}

TEST_F(BusTest, TheMessageCenterKeepsTwoTablesAndWarnsOfUnknownKeys) {
  MessageCenter& center = MessageCenter::Instance();
  center.On("key", {a, &Ear::Hear});
  // Repeated listeners are kept here, so a hears twice. An event without data goes to the
  // listeners that take none, and one with data goes only to those that take it: "aa", then "7".
  center.On("key", {a, &Ear::Hear});
  center.On("key", {b, &Ear::HearData});
  center.Emit("key");
  center.Emit("key", {.param1 = 7});
  EXPECT_EQ(Heard(), "aa7");
  center.Off("key", {b, &Ear::HearData});
  // Taking off the only data listener does not make the key unknown, so nothing is logged. Only
  // Remove forgets the key, after which Emit and Off both warn.
  center.Emit("key", {.param1 = 7});
  EXPECT_THAT(logged, testing::IsEmpty());

  center.Remove("key");
  center.Emit("key");
  center.Off("key", {a, &Ear::Hear});
  EXPECT_EQ(Heard(), "");
  EXPECT_THAT(logged,
              testing::ElementsAre("[emit]没有这个定义的事件:key", "[off]没有这个定义的事件:key"));
}

TEST(EventDataTest, ConvertsBetweenFlagsNumbersAndText) {
  MessageCenter::EventData data;
  data.SetData(true, "12", 2.5f, 1e30);
  // An index beyond the parameters falls back on the first value, here the flag.
  EXPECT_EQ(data.CorventToString(9), "True");
  EXPECT_EQ(data.CorventToInt(1), 12);
  EXPECT_EQ(data.CorventToFloat(1), 12);
  EXPECT_EQ(data.CorventToInt(2), 2);
  EXPECT_TRUE(data.CorventToBool(2));
  // A parameter that was not set counts as 0. A number too large for an int, and a text that is
  // not a flag, are errors instead.
  EXPECT_EQ(data.CorventToInt(4), 0);
  EXPECT_THROW(data.CorventToInt(3), Error);
  EXPECT_THROW(data.CorventToBool(1), Error);
}

}  // namespace
