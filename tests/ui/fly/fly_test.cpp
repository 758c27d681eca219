/*
 * Checks the emitters that send copies of an image from a start to a target. The fixture builds an
 * emitter with a coin child as template and a target object; the tests then emit, wait until a
 * known stage of the flight and look at the copies. Flying tells how many are under way, and the
 * distance to the start or target tells how far they have come. Pooled copies are hidden when they
 * land, whereas a single-use emitter destroys itself.
 */
#include <glm/geometric.hpp>

#include "engine/core/error.h"
#include "engine/draw/image.h"
#include "support/engine_test.h"
#include "ui/fly/fly_item.h"
#include "ui/fly/ui_image_fly_to.h"
#include "ui/pools/bhv_easy_pool.h"

namespace {

using Pattern = UIImageFlyTo::AnimateType;
using Spawn = FlyItemBase::SpawnType;

// The two points are 1700 apart, so a burst around the start cannot pass for an arrival.
constexpr Vec3 kStart{100, 200, 0}, kTarget{900, 1700, 0};

// Counts active direct children only. The coin template is a child as well, so a result of 0
// requires it to be hidden too.
int Flying(const Component& emitter) {
  return static_cast<int>(std::ranges::count_if(emitter.object().ChildView(), &Object::IsActive));
}

class FlyTest : public EngineTest {
 protected:
  // The caller's setup runs last and can override the position, template or target given here.
  template <class T>
  T& MakeEmitter(const std::function<void(T&)>& setUp) {
    return Make<T>([&](T& emitter) {
      emitter.object().SetPosition(kStart);
      // The emitter's type depends on T, so the template keyword is needed for Add<Image> to parse
      // as a template call.
      emitter.object().AddChild("coin").template Add<Image>();
      emitter.targetObject = Object::Create("target");
      emitter.targetObject->SetPosition(kTarget);
      setUp(emitter);
    });
  }

  UIImageFlyTo& MakeImageEmitter(Pattern pattern) {
    return MakeEmitter<UIImageFlyTo>([pattern](UIImageFlyTo& emitter) {
      emitter.animateType = pattern;
      emitter.object().Add<BhvEasyPool>();
    });
  }
};

TEST_F(FlyTest, EveryPatternBurstsThenTakesAllImagesToTheTargetAndBackToThePool) {
  for (const Pattern pattern :
       {Pattern::JumpTo, Pattern::ExplodeMove, Pattern::CurveTo, Pattern::ExplodeJumpTo}) {
    SCOPED_TRACE(static_cast<int>(pattern));
    UIImageFlyTo& emitter = MakeImageEmitter(pattern);
    // Holds the images after the burst, so that at 1.04 seconds all ten are out and none has set
    // off yet.
    emitter.moveDelayTime = 1;
    emitter.Emit();
    Wait(1.04f);
    EXPECT_EQ(Flying(emitter), 10);
    const std::vector<Image*> images = emitter.object().GetAllBelow<Image>();
    for (const Image* image : images) {
      EXPECT_NEAR(glm::distance(image->object().Position(), kStart),
                  pattern == Pattern::CurveTo ? 0 : 90, 10.1);
    }
    Wait(2.3f);
    EXPECT_EQ(Flying(emitter), 0);
    // The pointers collected in flight are still used here, which works because landed images are
    // kept and not destroyed.
    for (const Image* image : images) {
      EXPECT_LT(glm::distance(image->object().Position(), kTarget), 0.1f);
    }
  }
}

TEST_F(FlyTest, FliesOneImageForEachSprite) {
  UIImageFlyTo& emitter = MakeImageEmitter(Pattern::CurveTo);
  const std::vector sprites{Sprite::Load("ui/coin"), Sprite::Load("ui/star")};
  emitter.Emit(kTarget, sprites);
  Wait(0.5f);
  const std::vector<Image*> images = emitter.object().GetAllBelow<Image>();
  ASSERT_EQ(images.size(), 2u);
  EXPECT_EQ(images[1]->sprite, sprites[1]);
  EXPECT_EQ(images[1]->object().Size(), sprites[1].NativeSize());
  // The index wraps around the list: 4 % 2 = 0 selects the first sprite.
  UIImageFlyTo::ReplaceSprite(images[1]->object(), sprites, 4);
  EXPECT_EQ(images[1]->sprite, sprites[0]);
  EXPECT_THROW(emitter.Emit(kTarget, std::vector<Sprite>()), Error);
}

TEST_F(FlyTest, HidingTheEmitterLeavesNoImageStanding) {
  UIImageFlyTo& emitter = MakeImageEmitter(Pattern::ExplodeMove);
  emitter.Emit();
  Wait(0.12f);
  // Hides the emitter shortly after the start, when the flights have not ended; no image may be
  // left active.
  emitter.object().SetActive(false);
  Wait(3);
  EXPECT_EQ(Flying(emitter), 0);
}

TEST_F(FlyTest, EverySpawnAndMoveLandsEachCopyAndKeepsItForTheNextFlight) {
  using Move = FlyItem::MoveType;
  for (const Spawn spawn : {Spawn::Liner, Spawn::Explode, Spawn::Drop}) {
    for (const Move move : {Move::Liner, Move::JumpTo, Move::JumpToByPath}) {
      FlyItem& emitter = MakeEmitter<FlyItem>([&](FlyItem& made) {
        made.isPool = true;
        made.spawnType = spawn;
        made.moveType = move;
      });
      std::vector<int> emitted;
      int landed = 0;
      emitter.onActEnd = [&](Object& copy) {
        // Adds 1 only for a copy that is at the target and still bears the template's plain name,
        // so a misplaced or renamed one is missing from the total.
        landed += glm::distance(copy.Position(), kTarget) < 0.1f && copy.name == "coin";
      };
      emitter.Emit(kStart, kTarget, 3, 1, [&](Object&, int i, int) { emitted.push_back(i); });
      Wait(1.8f);
      // No copy may land before 1.8 seconds, and all three must have landed by 2.2.
      EXPECT_EQ(landed, 0);
      Wait(0.4f);
      EXPECT_EQ(landed, 3);
      EXPECT_THAT(emitted, testing::ElementsAre(0, 1, 2));
      EXPECT_EQ(Flying(emitter), 0);
      // Landed copies remain as hidden children, ready for reuse.
      EXPECT_EQ(emitter.object().ChildCount(), 6);
    }
  }
}

TEST_F(FlyTest, ASingleUseEmitterEndsWithItsFirstCopy) {
  // With an emit time of 0 all ten copies exist as soon as Emit returns, without a frame in
  // between. The handle allows checking that the emitter is gone.
  const Handle<UIFlyItem> emitter = MakeEmitter<UIFlyItem>([](auto& made) { made.emitTime = 0; });
  int landed = 0;
  emitter->onActEnd = [&](Object&) { ++landed; };
  emitter->Emit();
  EXPECT_EQ(Flying(*emitter), 10);
  Wait(2);
  // The first landing ends the emitter together with the other nine copies, so their landings are
  // never reported.
  EXPECT_EQ(landed, 1);
  EXPECT_FALSE(emitter);
}

TEST_F(FlyTest, NothingFliesFromADisabledEmitterOrAfterItsCountIsSetToZero) {
  UIFlyItem& emitter = MakeEmitter<UIFlyItem>([](auto& made) { made.SetEnabled(false); });
  emitter.Emit();
  emitter.SetEnabled(true);
  // The count of zero is remembered, so the plain Emit that follows sends nothing either.
  emitter.Emit(kStart, kTarget, 0, 0);
  emitter.Emit();
  EXPECT_EQ(Flying(emitter), 0);
}

}  // namespace
