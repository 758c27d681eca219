/*
 * Follows pooled copies from their making to their return or destruction, through a single pool,
 * the registry of pools, the factory and the particle components that send effects back by
 * themselves. MakePool builds a registry with one pool holding a template, and the tests compare
 * FreeCount before and after. A pool made this way starts with five free copies, from which the
 * expected counts are derived.
 */
#include "engine/core/resources.h"
#include "engine/motion/particles.h"
#include "support/engine_test.h"
#include "ui/pools/bhv_easy_pool.h"
#include "ui/pools/bhv_particle.h"
#include "ui/pools/easy_pool_mgr.h"
#include "ui/pools/pool_factory.h"

namespace {

using testing::Contains;

// Writes down the recycle calls in order, so that a test can compare the whole sequence.
struct Recycled : Component, BhvEasyPool::IPoolRecycle {
  void OnRecycleGet() override { story += "get "; }
  void OnRecyclePut() override { story += "put "; }
  std::string story;
};

class PoolsTest : public EngineTest {
 protected:
  // The pool "CoinBomb" of a new registry.
  BhvEasyPool& MakePool(const Blueprint& build) {
    // The pool is found by the name of its holder, and its template must be a child of that holder
    // when the build ends.
    const EasyPoolMgr& registry = Make<EasyPoolMgr>([&](EasyPoolMgr& made) {
      Object& holder = made.object().AddChild(E_EasyPollType::CoinBomb);
      holder.Add<BhvEasyPool>();
      holder.AddChild("template", build);
    });
    return registry.object().Child(0).Need<BhvEasyPool>();
  }
};

TEST_F(PoolsTest, ReusesTheLastReturnedCopyAndClonesWhenNoneIsFree) {
  BhvEasyPool& pool = MakePool([](Object& coin) { coin.Add<Recycled>(); });
  EXPECT_EQ(pool.cacheCount, 6);
  Object& copy = pool.Get();
  copy.SetParent(nullptr);
  copy.SetScale(3);
  pool.Put(copy);
  pool.Put(copy);
  // The second Put of the same copy does not list it twice, which would let two users get one
  // object.
  EXPECT_EQ(pool.FreeCount(), 5);
  EXPECT_EQ(&pool.Get(), &copy);
  EXPECT_EQ(copy.localScale, Vec3(1));
  // The first put comes from filling the pool. The repeated Put still calls the hook, though it
  // frees nothing more.
  EXPECT_EQ(copy.Need<Recycled>().story, "put get put put get ");

  pool.object().Child(1).DestroyNow();  // A free copy.
  // One copy is out and one free copy is destroyed, leaving three free. Five requests therefore
  // skip the dead entry and clone two more.
  for (int i = 0; i < 5; ++i) EXPECT_TRUE(pool.Get().IsActiveInTree());
  EXPECT_FALSE(pool.cloneObject->IsActive());
  pool.Put(copy, 1);
  Wait(0.9f);
  EXPECT_EQ(pool.FreeCount(), 0);
  Wait(0.2f);
  EXPECT_EQ(pool.FreeCount(), 1);
  pool.PutAll();
  // The copy put back by the timer and the five still in use make six.
  EXPECT_EQ(pool.FreeCount(), 6);
  pool.Init(nullptr, 2);
  // Without a new template, Init adds two copies to the pool as it stands.
  EXPECT_EQ(pool.FreeCount(), 8);
}

TEST_F(PoolsTest, TheRegistryDestroysWhatNoPoolTakes) {
  BhvEasyPool& pool = MakePool([](Object&) {});
  EasyPoolMgr& registry = EasyPoolMgr::I();
  EXPECT_FALSE(registry.GetTarget("unknown"));
  Object& user = Object::Create("user");
  // The known name brings both copies back to make 5 again. The unknown one has no pool, so the
  // two are destroyed and 3 remain.
  for (const auto& [name, free] : {std::pair{"CoinBomb", 5}, {"unknown", 3}}) {
    for (int i = 0; i < 2; ++i) registry.GetTarget("CoinBomb")->SetParent(user);
    registry.PutAll(name, user);
    Frames();
    EXPECT_EQ(user.ChildCount(), 0);
    EXPECT_EQ(pool.FreeCount(), free);
  }
}

TEST_F(PoolsTest, TheFactoryMakesEachPoolOnceAndCapsItAfterAReturn) {
  resources::RegisterTemplate("Pool/coin", [](Object&) {});
  PoolFactory factory(Object::Create("owner"), "Pool");
  const Handle<BhvEasyPool> pool = factory.CreatePool("coin", 1);
  EXPECT_EQ(pool->FreeCount(), 1);
  EXPECT_EQ(factory.CreatePool("coin"), pool);
  EXPECT_THAT(logged, Contains("coin 对象池已生成，请勿重复创建"));

  Handle<Object> last;
  // The cap of 5 does not stop seven requests while nothing has been returned. The assignment
  // inside the assertion keeps the seventh copy.
  for (int i = 0; i < 7; ++i) ASSERT_TRUE(last = factory.GetObjectFromPool("coin", 5));
  factory.PutObject(*last, "coin");
  EXPECT_EQ(factory.GetObjectFromPool("coin", 5), last);
  // After one return the cap applies: the returned copy is handed out again, but no new one is
  // made. A call without a cap still gets one.
  EXPECT_FALSE(factory.GetObjectFromPool("coin", 5));
  EXPECT_TRUE(factory.GetObjectFromPool("coin"));

  EXPECT_FALSE(factory.GetObjectFromPool("gem"));
  EXPECT_THAT(logged, Contains("gem 对象池创建失败，不存在路径:Pool/gem"));
  factory.PutObject(*last, "gem");
  Frames();
  // There is no pool named gem, so the object put there is destroyed, and the handle is empty
  // after the frames.
  EXPECT_FALSE(last);
}

TEST_F(PoolsTest, AnEffectEndsByItsTypeAfterItsLongestLifetime) {
  BhvEasyPool& pool = MakePool([](Object& effect) {
    effect.Add<BhvParticle>().delayPlayTime = 0.5f;
    effect.Add<ParticleSystem>().lifetime = {0.2f};
    effect.AddChild("long").Add<ParticleSystem>().lifetime = {0.1f, 1};
    ParticleSystem& silent = effect.AddChild("silent").Add<ParticleSystem>();
    // A system that emits nothing must not count, or the effect would last 9.5 seconds.
    silent.lifetime = {9};
    silent.emits = false;
  });
  // Each round takes one copy from the same pool, so an effect that is not returned lowers the
  // free count for the rounds after it.
  const struct {
    E_ParticleType type;
    const char* poolName;
    bool survives;
    int free;
  } cases[] = {{E_ParticleType::Pool, "CoinBomb", true, 5},
               {E_ParticleType::Pool, "", false, 4},
               {E_ParticleType::Visible, "", true, 3},
               {E_ParticleType::Destroy, "CoinBomb", false, 2}};
  for (const auto& c : cases) {
    const Handle<Object> effect = pool.Get();
    effect->Need<BhvParticle>().particleType = c.type;
    effect->Need<BhvParticle>().Play(c.poolName);
    Wait(0.4f);
    EXPECT_FALSE(effect->Need<ParticleSystem>().IsPlaying());
    Wait(1);
    // At 1.4 seconds it still plays, because the end is due at 0.5 of delay plus 1, the longest
    // lifetime of the child, not the root's 0.2.
    EXPECT_TRUE(effect->Need<ParticleSystem>().IsPlaying());
    Wait(0.2f);
    EXPECT_EQ(static_cast<bool>(effect), c.survives);
    // Visible leaves the object alive but inactive, while Pool without a pool name destroys it.
    EXPECT_FALSE(effect && effect->IsActive());
    EXPECT_EQ(pool.FreeCount(), c.free);
  }
}

TEST_F(PoolsTest, AStoppedSystemIsRecycledOrDestroyed) {
  BhvEasyPool& pool = MakePool([](Object& effect) {
    effect.Add<ParticleSystem>().loops = true;
    effect.Add<BhvParticlesCtrl>();
  });
  Object& stray = pool.Get();
  stray.SetParent(nullptr);
  const Handle<Object> doomed = Build([](Object& effect) {
    effect.Add<particalEffectCallBack>().ps = effect.Add<ParticleSystem>();
  });
  for (Object* effect : {&pool.Get(), &stray, doomed.get()}) effect->Need<ParticleSystem>().Play();
  Wait(2.5f);
  // Two of the five copies were taken and one came back, although its system was set to loop. The
  // stray has left the pool's node, so it is only reported.
  EXPECT_EQ(pool.FreeCount(), 4);
  EXPECT_THAT(logged, Contains("粒子位于对象池节点内，才能自动回收template(Clone)"));
  EXPECT_FALSE(doomed);
}

}  // namespace
