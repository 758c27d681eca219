/*
 * Builds skeletons from the creatures' own data and checks that their parts move, hold together
 * and outlast a failed change. Swim builds one and starts its "run" animation; frames then advance
 * the pose, which is read as one placement for each part. The tests share a single Skeleton, which
 * each call of Swim builds anew.
 */
#include "engine/motion/skeleton.h"

#include <glm/geometric.hpp>

#include "engine/core/error.h"
#include "engine/motion/rig.h"
#include "support/engine_test.h"

namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

class SkeletonTest : public EngineTest {
 protected:
  void Swim(const std::string& creature) {
    skeleton.Build(creature + "_ske", creature + "_tex", "Armature");
    skeleton.Play("run");
  }

  Skeleton& skeleton = Make<Skeleton>();
};

TEST_F(SkeletonTest, EveryCreatureBuildsAndMovesEachOfItsParts) {
  std::vector<std::string> creatures{"CoinFish"};
  for (int level = 1; level <= 39; ++level) creatures.push_back("Lv_" + std::to_string(level));
  for (const std::string& creature : creatures) {
    Swim(creature);
    // A copy, since the pose itself changes with the frames that follow.
    const std::vector<Placement> first = skeleton.Pose();
    Wait(0.15f);
    EXPECT_GE(first.size(), 2u) << creature;
    // Away from the origin, because a part that only turns about the origin would leave that point
    // where it was.
    const Vec2 point{50, 50};
    for (size_t i = 0; i < first.size(); ++i) {
      EXPECT_NE(skeleton.Pose()[i] * point, first[i] * point) << creature << " part " << i;
    }
  }
}

TEST_F(SkeletonTest, EveryJointHoldsToItsParentEvenOneListedLater) {
  Swim("Lv_1");
  const auto rig = Rig::Load("Lv_1_ske", "Lv_1_tex", "Armature");
  // Loading the same three names again gives the very same rig while the first is held.
  EXPECT_EQ(rig, Rig::Load("Lv_1_ske", "Lv_1_tex", "Armature"));
  const Rig::Bone& tail = rig->bones[0];
  // The case needs a bone listed before its parent, whose placement must then be worked out first
  // although its index is higher.
  ASSERT_GT(tail.parent, 0);
  for (int step = 0; step < 10; ++step) {
    app->Frame(0.13f);
    const std::vector<Placement>& pose = skeleton.Pose();
    // The pivot is the joint the two share, so both placements have to carry it to the same point.
    EXPECT_LT(glm::distance(pose[0] * tail.pivot, pose[tail.parent] * tail.pivot), 1e-3);
  }
}

TEST_F(SkeletonTest, WhatIsMissingIsNamedAndTheOldSkeletonSwimsOn) {
  Swim("Lv_1");
  // Build throws before Play is reached. This failure and the two after it must leave the running
  // skeleton as it was.
  EXPECT_THAT([&] { Swim("Lv_0"); }, ThrowsMessage<Error>(HasSubstr("Lv_0_ske")));
  EXPECT_THAT([&] { skeleton.Build("Lv_1_ske", "Lv_1_tex", "Ribs"); },
              ThrowsMessage<Error>(HasSubstr("Ribs")));
  EXPECT_THAT([&] { skeleton.Play("fly"); }, ThrowsMessage<Error>(HasSubstr("fly")));
  const Vec2 before = skeleton.Pose()[0].x;
  Frames(5);
  EXPECT_NE(skeleton.Pose()[0].x, before);
}

}  // namespace
