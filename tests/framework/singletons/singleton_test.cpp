/*
 * Checks the lifetimes of the singleton bases: the plain one, the persistent and scene-bound
 * components and the bridge, and then the order in which GameConfig finds its settings. Handles
 * turn false when their object dies, which is how the tests see what a scene change destroyed.
 */
#include "framework/singletons/singleton.h"

#include "engine/core/scene.h"
#include "framework/settings/game_config.h"
#include "framework/singletons/component_singleton.h"
#include "support/engine_test.h"

namespace {

using SingletonTest = EngineTest;

struct Counter : DorvUtils::Singleton<Counter> {
  int count = 0;
};

// Asks for the instance while that instance is still being created. It must get itself back;
// otherwise each creation would start another.
struct Keeper : DorvUtils::PersistentSingleton<Keeper> {
  void OnCreate() override { seenAtCreation = Instance(); }
  Handle<Keeper> seenAtCreation;
};

struct Local : DorvUtils::SceneSingleton<Local> {};
struct Bridge : BVO::BridgeSingleton<Bridge> {};

TEST_F(SingletonTest, APlainOneLastsUntilItIsDestroyedOrTheGameRestarts) {
  Counter::Instance().count = 1;
  EXPECT_EQ(Counter::Instance().count, 1);
  Counter::Destroy();
  // The increment leaves 1 behind, so the 0 after Restart proves that the restart made a new one.
  EXPECT_EQ(Counter::Instance().count++, 0);
  Restart();
  EXPECT_EQ(Counter::Instance().count, 0);
}

TEST_F(SingletonTest, AComponentGetsOneObjectOfItsOwnAndAnotherAfterItsEnd) {
  // A copy placed in the scene by hand is not adopted as the instance, and destroying it must not
  // clear the instance either.
  Keeper& sceneCopy = Make<Keeper>();
  const Handle<Keeper> first = Keeper::Instance();
  EXPECT_NE(first.get(), &sceneCopy);
  EXPECT_EQ(first->object().name, "[Keeper]");
  EXPECT_EQ(first->seenAtCreation, first);

  sceneCopy.object().DestroyNow();
  EXPECT_EQ(&Keeper::Instance(), first.get());
  first->object().DestroyNow();
  EXPECT_TRUE(Keeper::Instance().IsLive());
  // Only the replacement is left, so no stray object stays behind.
  EXPECT_EQ(app->CountLive().objects, 1);
}

TEST_F(SingletonTest, OnlyTheSceneSingletonGoesWithItsScene) {
  const Handle<Keeper> keeper = Keeper::Instance();
  const Handle<Bridge> bridge = Bridge::GetSingleton();
  const Handle<Local> local = Local::Instance();
  scenes::Register("Next", [] {});
  scenes::Load("Next");
  Frames();
  EXPECT_TRUE(keeper);
  EXPECT_EQ(bridge->object().name, "Bridge");
  EXPECT_FALSE(local);
}

TEST_F(SingletonTest, SettingsComeFromThePhonesAssetThenTheCommonOneThenTheDefaults) {
  EXPECT_FALSE(GameConfig::Instance().OpenLevelSelect);
  resources::RegisterSettings("config/GameConfig", GameConfig{.OpenLevelSelect = true});
  // The instance keeps the settings it was made with. A newly registered asset counts only after
  // Destroy.
  EXPECT_FALSE(GameConfig::Instance().OpenLevelSelect);
  GameConfig::Destroy();
  EXPECT_TRUE(GameConfig::Instance().OpenLevelSelect);
  // This asset holds the default false, while the common one says true, so false here shows that
  // the phone's asset wins.
  resources::RegisterSettings("config/GameConfig_Android", GameConfig{});
  GameConfig::Destroy();
  EXPECT_FALSE(GameConfig::Instance().OpenLevelSelect);
}

}  // namespace
