// Starts scene "Game", holds its tunables, and saves the game when the player leaves.
#pragma once

#include <string>
#include <vector>

#include "cash/common/cash_host.h"
#include "engine/core/component.h"
#include "engine/core/global.h"
#include "framework/tables/sprite_package_cfg.h"

class Canvas;

class GameManager : public Component, public ICashHost {
 public:
  bool useGameSave = true;
  SpritePackageCfg fishIconData;
  // Shows the cash widgets and switches the server's red packets on.
  bool isShowFakeRp = true;
  // The levels, as they are shown, whose unlock earns a red packet, and the yuan promised for each.
  std::vector<int> awardLevelList{6, 16, 26, 36};
  std::vector<int> awardNumList{6, 26, 66, 166};

  int buyFishCount = 0;  // In this run.
  bool isIbu = false;
  // When the running auto-merge ends. It is not saved.
  std::string autoMixEndTime = "2021 / 9 / 5 20:38:16";

  // The four that the service's configuration may set.
  int buyFishShowADCoe = 8;   // Purchases to an offer: 0 for no offers, -1 for one each time.
  float qipaoTimer = 30;      // How long the bubble stays away after a tap.
  float coinFishTimer = 100;  // The coin fish's cooldown.
  int FullAdNum = 5;

  // Raises an error when the scene has none.
  static GameManager& Instance();

  // Asks for the level award's red packet if that level, from 0, has one.
  void CheckLevelUpToAward(int levelNow);
  // The same, for an unlock settled where no popup closed to ask: now, or as the next game scene
  // starts when there is none, as on the sign-in screen.
  static void AwardUnlock(int levelNow);
  // For a level award or a run of merges. The server half shows it when it arrives.
  static void RequestRedPacket();
  void DelayToShowCard() override;

  // By the fish's level from 0.
  Sprite GetSpriteFromIndex(int index) const { return fishIconData.GetBackGround(index); }
  Sprite GetJunmpSpriteFromIndex(int index) const { return fishIconData.GetJumpSprite(index); }
  Sprite GetBigFishSpriteFromIndex(int index) const {
    return fishIconData.GetBigFishSprite(index + 1);
  }
  Sprite GetDragonSprite(int index) const { return fishIconData.GetDragonBigSprite(index); }

  static std::string ChangeCoinNumToBigUnit(int num);

 private:
  void OnCreate() override;
  void OnStart() override;
  void OnDisable() override;

  void ReadGameConfig();
  static Routine ShowCardLater();
};

// Two objects of the main screen, which notes them here when it starts.
struct NodeRecordCtrl {
  Handle<Object> trsMoneyRoot;
  Handle<Canvas> canvasGame;

  static NodeRecordCtrl& I() { return Global<NodeRecordCtrl>(); }
};
