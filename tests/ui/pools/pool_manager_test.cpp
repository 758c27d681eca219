/*
 * Checks that PoolManager hands out, takes back and adds copies under the name of their original
 * or template path. The manager is a single shared instance, so tests tell their pools apart by
 * name.
 */
#include "ui/pools/pool_manager.h"

#include "engine/core/resources.h"
#include "engine/core/scene.h"
#include "support/engine_test.h"

namespace {

using PoolManagerTest = EngineTest;

TEST_F(PoolManagerTest, AnEmptyPoolGrowsByOneOrDoubles) {
  PoolManager& pools = PoolManager::Instance();
  for (const auto& [growth, added] :
       {std::pair(PoolManager::INCREMENT, 1), {PoolManager::DOUBLE, 3}}) {
    // Naming the original after the growth mode gives each round its own pool.
    const Object& original = Object::Create(std::to_string(growth));
    pools.InitPool(original, 3, growth);
    const int before = app->CountLive().objects;
    pools.InitPool(original, 9, growth);
    for (int i = 0; i < 4; ++i) EXPECT_TRUE(pools.GetFromPool(original.name)->IsActiveInTree());
    // The second InitPool adds nothing to the existing pool. The fourth request finds the three
    // copies used up and adds one, or doubles three by adding three.
    EXPECT_EQ(app->CountLive().objects - before, added);
  }
}

TEST_F(PoolManagerTest, ACopyFindsItsWayBackAndAStrangerIsLeftAlone) {
  resources::RegisterTemplate("Pool/spark", [](Object&) {});
  PoolManager& pools = PoolManager::Instance();
  EXPECT_FALSE(pools.GetFromPool("Pool/spark"));
  const Handle<Object> spark = pools.GetFromPool("Pool/spark", true, 2);
  Object& stranger = Object::Create("stranger");
  spark->SetParent(stranger);
  pools.PutToPool(*spark);
  pools.PutToPool(stranger);
  EXPECT_TRUE(stranger.IsActiveInTree());
  EXPECT_EQ(pools.GetFromPool("Pool/spark", false), spark);
  // The false argument hands the copy out still inactive.
  EXPECT_FALSE(spark->IsActive());

  EXPECT_FALSE(pools.GetFromPool("Pool/none", true, 2));
  EXPECT_THAT(logged, testing::ElementsAre(testing::HasSubstr("Pool/none")));
}

TEST_F(PoolManagerTest, APoolOutlivesTheSceneOfItsTemplate) {
  PoolManager::Instance().InitPool(Object::Create("spark"), 0);
  scenes::Register("Next", [] {});
  scenes::Load("Next");
  Frames();
  EXPECT_TRUE(PoolManager::Instance().GetFromPool("spark"));
}

}  // namespace
