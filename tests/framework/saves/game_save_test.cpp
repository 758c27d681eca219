/*
 * Checks how the game's state reaches the key-value store and comes back: the exact JSON that a
 * save writes, what a load makes of a missing, unreadable or impossible record, and the rules that
 * bring a faulty record into agreement with itself. The fixture tests plant or read a text in
 * Store::Game() under one key and compare it with GameSave::Data(), calling Restart where a new
 * run is needed. The repair tests hand a SaveData straight to Repaired and need no store. The last
 * test covers SaveManager, which files a record under a given name followed by its type's full
 * name.
 */
#include "framework/saves/game_save.h"

#include <cmath>

#include "framework/saves/save_manager.h"
#include "framework/saves/save_repair.h"
#include "framework/saves/serializable_dictionary.h"
#include "support/engine_test.h"

namespace {

using GameSaveTest = EngineTest;
using SaveData = GameSave::SaveData;
using Cells = std::vector<int>;
using testing::HasSubstr;

// Spelled out here instead of taken from the tested code, so that a changed key, under which
// existing records would no longer be found, fails these tests.
const std::string kKey = "gameGameSave+SaveData";

TEST_F(GameSaveTest, ANewGameIsWrittenOnlyBySaveAndInItsFixedForm) {
  GameSave::Load();
  EXPECT_FALSE(Store::Game().Has(kKey));
  GameSave::Save();
  // The whole text is compared, so the order of the fields, odd spellings such as RedPackgeAdNum
  // and the 3000.0 form of a double are all part of the format. Renaming or moving a field fails
  // here.
  EXPECT_EQ(Store::Game().GetString(kKey),
            R"({"unLockLevel":0,"cellMaxNum":8,"cellNowNum":0,"coins":3000.0,)"
            R"("levelNowList":[-1,-1,-1,-1,-1,-1,-1,-1],)"
            R"("fishInPoorList":[-1,-1,-1,-1,-1,-1,-1,-1],"signTime":"",)"
            R"("autoMixEndTime":"2021 / 9 / 5 20:38:16","mixCount":0,"fakeRPNum":0,)"
            R"("mixTargetCount":8,"showVideoCount":0,"dragonNumList":[0,0,0,0,0],)"
            R"("dragonActivityTimer":"","autoMixCount":20,"isTutorial":false,)"
            R"("RedPackgeAdNum":0,"isFirstWithdrawTip":false,"unlockOwedList":[]})");
}

TEST_F(GameSaveTest, APlayedGameSurvivesARestartUntouched) {
  // Load must find nothing to repair in this game, so its parts agree: the one swimmer, 7 in the
  // pond, has a -2 on the same board cell, cellNowNum is 1, and mixCount is one below the target
  // of 8. The coins need all 17 digits to read back as the same double.
  const SaveData played{.unLockLevel = 33,
                        .cellNowNum = 1,
                        .coins = 1.2345678901234567e18,
                        .levelNowList = {33, -2, -3, 0, -1, -1, -1, -1},
                        .fishInPoorList = {-1, 7, -1, -1, -1, -1, -1, -1},
                        .mixCount = 7};
  GameSave::Data() = played;
  GameSave::Save();
  Restart();
  GameSave::Load();
  EXPECT_EQ(GameSave::Data(), played);
  EXPECT_THAT(logged, testing::IsEmpty());
}

// Only the quit time is written: the other fields stay as they were last stored, by this run's
// save or by anyone else, and the text keeps the form that a save gives it.
TEST_F(GameSaveTest, TheQuitTimeAloneIsWrittenIntoTheRecordAsStored) {
  // With no record stored there is nothing to put the time into, and none is created.
  GameSave::SaveSignTime("2026/3/1 10:00:00");
  EXPECT_FALSE(Store::Game().Has(kKey));

  SaveData stored{.coins = 500, .signTime = "2026/3/1 9:00:00"};
  GameSave::Data() = stored;
  GameSave::Save();
  GameSave::Data().coins = 900;  // Half-way through a change.
  // The times are longer and shorter than the one they replace, 16 characters first, then 19, 16
  // and 17, so a leftover or cut-off character would show. The 900 coins in memory must not reach
  // the store.
  for (const char* time : {"2026/12/31 23:59:59", "2026/3/1 1:00:00", "2026/3/1 10:00:05"}) {
    SCOPED_TRACE(time);
    GameSave::SaveSignTime(time);
    stored.signTime = time;
    EXPECT_EQ(Store::Game().GetString(kKey), json::Write(stored));
    EXPECT_EQ(GameSave::Data().signTime, time);
  }

  // The store now says 7 coins while memory still says 900. Keeping the 7 requires reading the
  // stored text afresh at each call.
  stored.coins = 7;
  Store::Game().SetString(kKey, json::Write(stored));
  GameSave::SaveSignTime("2026/3/1 10:00:10");
  stored.signTime = "2026/3/1 10:00:10";
  EXPECT_EQ(Store::Game().GetString(kKey), json::Write(stored));
}

TEST_F(GameSaveTest, EachUnreadableTextIsSetAsideOnceAndOutlivesTheNextSave) {
  Store& store = Store::Game();
  // A cut-off text, the same text again, and valid JSON that is no object. The Save in each round
  // overwrites the main key, so afterwards only the copies set aside still hold the bad texts.
  for (const char* text : {R"({"coins":12)", R"({"coins":12)", "[]"}) {
    store.SetString(kKey, text);
    GameSave::Load();
    EXPECT_EQ(GameSave::Data(), SaveData());
    GameSave::Save();
  }
  EXPECT_EQ(store.GetString(kKey + ".unreadable"), R"({"coins":12)");
  EXPECT_EQ(store.GetString(kKey + ".unreadable2"), "[]");
  EXPECT_FALSE(store.Has(kKey + ".unreadable3"));
  // Every failed load is logged, also the second one, whose text was already set aside and got no
  // new copy.
  EXPECT_THAT(logged, testing::Contains(HasSubstr(kKey)).Times(3));
}

TEST_F(GameSaveTest, AnImpossibleGameIsRepairedOnLoad) {
  Store::Game().SetString(kKey, R"({"unLockLevel":99,"coins":-5,"mixTargetCount":0,"mixCount":50,)"
                                R"("dragonNumList":[2,-1],"fakeRPNum":70})");
  GameSave::Load();
  // Level 99 drops to the highest, 33, and negative coins to 0. A mix target of 0 returns to the
  // default 8, which then limits mixCount to 7, so the target has to be settled before the count.
  // The short dragon list is padded with zeros, and 70 is left alone.
  EXPECT_EQ(GameSave::Data(), (SaveData{.unLockLevel = 33,
                                        .coins = 0,
                                        .mixCount = 7,
                                        .fakeRPNum = 70,
                                        .dragonNumList = {2, 0, 0, 0, 0}}));
  EXPECT_THAT(logged, testing::ElementsAre(HasSubstr("repaired")));
  // NaN fails every comparison, so a plain check for less than 0 would let it through. It becomes
  // the starting 3000, not 0.
  EXPECT_EQ(Repaired({.coins = NAN}).coins, 3000);
}

TEST(SaveRepairTest, TheBoardAndThePondComeToAgreeAndNoFishIsLost) {
  const auto padded = [](Cells cells) {
    cells.resize(kCellCount, -1);
    return cells;
  };
  // On the board, 0 to 33 is a fish, -1 an empty cell and -2 the place of a fish that swims in the
  // pond cell of the same index. Where the two lists disagree the pond fish counts: its cell
  // becomes -2, or, if another fish sits there, it moves to a free cell, as 6 does beside 1. In
  // the long list one cell is free for the two extra fish, and 9 gets it, not 2.
  const struct {
    const char* fault;
    Cells board, pond, soundBoard, soundPond;
    int swimmers;
  } cases[] = {
      {"short lists", {4}, {}, {4}, {}, 0},
      {"values out of range", {34, -4, 2}, {-2, 99}, {-1, -1, 2}, {}, 0},
      {"a pond cell without its fish", {-2, -2}, {-1, 5}, {-1, -2}, {-1, 5}, 1},
      {"swimmers without their cells", {-1, -3}, {3, 4}, {-2, -2}, {3, 4}, 2},
      {"two fish on one cell", {1}, {6}, {1, 6}, {}, 0},
      {"long lists", {0, 0, 0, 0, 0, 0, 0, -1, 2, 9}, {}, {0, 0, 0, 0, 0, 0, 0, 9}, {}, 0},
  };
  for (const auto& c : cases) {
    // Each case starts with a wrong count of 9, so the expected number can only come from counting
    // the swimmers anew.
    const SaveData game =
        Repaired({.cellNowNum = 9, .levelNowList = c.board, .fishInPoorList = c.pond});
    EXPECT_EQ(game.levelNowList, padded(c.soundBoard)) << c.fault;
    EXPECT_EQ(game.fishInPoorList, padded(c.soundPond)) << c.fault;
    EXPECT_EQ(game.cellNowNum, c.swimmers) << c.fault;
  }
}

// Only popups that this game can have owed come back, each fish once and a dragon as often as it
// is counted, and nothing else of the game changes.
TEST(SaveRepairTest, OnlyPossibleUnlockPopupsStayOwed) {
  const struct {
    const char* fault;
    Cells owed, kept;
  } cases[] = {
      {"none", {}, {}},
      {"a sound list", {5, 6, 34, 37}, {5, 6, 34, 37}},
      {"beyond the unlocked level, or no level", {7, 6, -1, -3, 99}, {6}},
      {"the same fish twice", {6, 6}, {6}},
      {"a dragon more often than it is counted", {34, 34, 34, 35, 39}, {34, 34}},
  };
  for (const auto& c : cases) {
    // Level 6 allows fish 0 to 6. Dragons are numbered from 34, so the counts {2, 0, 0, 1, 0}
    // allow 34 twice and 37 once: the third 34 goes, as does 35 with its count of 0, and 39 is
    // past the last dragon.
    const SaveData game =
        Repaired({.unLockLevel = 6, .dragonNumList = {2, 0, 0, 1, 0}, .unlockOwedList = c.owed});
    EXPECT_EQ(game.unlockOwedList, c.kept) << c.fault;
    EXPECT_EQ(game.unLockLevel, 6) << c.fault;
  }
}

struct Wallet {
  static constexpr const char* kFullName = "Bank.Wallet";
  SerializableDictionary<std::int64_t, int> due;
  RECORD_FIELDS(due)
};

TEST_F(GameSaveTest, TheSaveManagerKeepsARecordThatHoldsADictionary) {
  SaveManager& saves = SaveManager::Instance();
  EXPECT_FALSE(saves.HasSave<Wallet>("mine"));
  saves.Save("mine", Wallet{{{5, 1}, {7, 2}}});
  // A dictionary is stored as two parallel lists, matched by position.
  EXPECT_EQ(Store::Game().GetString("mineBank.Wallet"), R"({"due":{"keys":[5,7],"values":[1,2]}})");

  Wallet wallet;
  saves.Load("mine", wallet);
  wallet.due.erase(5);
  // A text that does not parse leaves the record as it was, with 7 still in it after the erase.
  saves.LoadFromJson("", wallet, "broken");
  EXPECT_EQ(saves.SaveAsJson(wallet), R"({"due":{"keys":[7],"values":[2]}})");
  // Three keys meet two values: the key without a value is dropped, and the pairs read replace the
  // old content instead of joining it.
  saves.LoadFromJson("", wallet, R"({"due":{"keys":[1,2,3],"values":[8,9]}})");
  EXPECT_THAT(wallet.due, testing::ElementsAre(std::pair(1, 8), std::pair(2, 9)));

  EXPECT_TRUE(saves.HasSave<Wallet>("mine"));
  // Init clears more than the game's own record: the wallet goes too.
  GameSave::Init();
  EXPECT_FALSE(saves.HasSave<Wallet>("mine"));
}

}  // namespace
