/*
 * Checks that the shipped tables cover each id, fish first and then dragons, with a complete row
 * and with pictures, and how ids outside that range are answered.
 */
#include "framework/tables/config_manager.h"

#include "framework/saves/game_save.h"
#include "support/engine_test.h"

namespace {

using ConfigManagerTest = EngineTest;

TEST_F(ConfigManagerTest, EveryFishAndDragonHasARow) {
  const ConfigManager& config = ConfigManager::Instance();
  // Ids run from 0 to 38, the dragons from 34. The level in a row is counted from 1, so it is id +
  // 1.
  for (int id = 0; id < kFirstDragonId + kDragonCount; ++id) {
    const CSVFishData& fish = config.GetFishDataForIndex(id);
    EXPECT_EQ(fish.level, id + 1);
    EXPECT_TRUE(!fish.name.empty() && fish.price > 0 && fish.reward > 0 && fish.hour > 0) << id;
  }
  EXPECT_THAT(logged, testing::IsEmpty());
  EXPECT_THAT([&] { config.GetFishDataForIndex(39); },
              testing::ThrowsMessage<Error>(testing::HasSubstr("39")));
}

TEST_F(ConfigManagerTest, TheFirstManagerLoadsTheRowsForAll) {
  Make<ConfigManager>([](ConfigManager& config) {
    // Columns are found by name, not by position, and the second line holds their types. Of two
    // rows with the same id, the first is kept.
    config.fishDataText = {"own", "name,fishId\nstring,int\nfirst,4\nsecond,4\n"};
  });
  EXPECT_EQ(ConfigManager::Instance().GetFishDataForIndex(4).name, "first");
}

TEST_F(ConfigManagerTest, EveryFishAndDragonHasItsPictures) {
  const SpritePackageCfg sprites;
  for (int id = 0; id < kFirstDragonId + kDragonCount; ++id) {
    EXPECT_EQ(sprites.GetBackGround(id).Name(), std::to_string(id));
    EXPECT_EQ(sprites.GetJumpSprite(id).Name(), std::to_string(id));
    // The big pictures are numbered differently: fish from 1, dragons from 0, so id 36 asks for
    // dragon 2.
    EXPECT_TRUE(IsFishLevel(id) ? sprites.GetBigFishSprite(id + 1)
                                : sprites.GetDragonBigSprite(id - kFirstDragonId))
        << id;
  }
  EXPECT_FALSE(sprites.GetDragonBigSprite(kDragonCount));
  // An id out of range still gets a picture here, whereas a dragon number past the end gets none.
  EXPECT_EQ(sprites.GetBackGround(-1), sprites.GetBackGround(0));
  EXPECT_TRUE(sprites.GetJumpSprite(99));
}

}  // namespace
