// Celebrates a new fish or a dragon, and offers coins or a red packet for it.
#pragma once

#include <deque>
#include <string>

#include "engine/core/component.h"
#include "engine/draw/sprite.h"
#include "sdk/video/video_offer.h"

class Image;
class ParticleSystem;
class Text;
class UIPopAnimate;

// Auto-merge can unlock the next fish while the popup is open. That one waits for its turn, so
// that no reward is lost. A merge's popup stays owed in the saved game until the player has
// answered it, and the next main screen shows it again.
class UIUnlock : public Component {
 public:
  // What Init takes for a dragon.
  static constexpr int kDragonLevel = 35;

  Handle<UIPopAnimate> pop;
  Handle<Image> icon;
  Handle<Image> icon1, icon2;  // The two that merged.
  Handle<ParticleSystem> system;
  Handle<Text> nameTex, coinNumTex;
  int levelNow = 0;  // Of the last fish shown.
  double coinNum = 0;
  Action action;  // Runs when the popup closes.

  // A level above the top fish's draws a dragon and gives it to the player.
  void Init(int level);
  // Shows a dragon that the saved game already counts.
  void InitDragon(int dragon);
  // Those that the saved game owes, in turn.
  void InitOwed();
  int RandomDragon() const;

  void ClickGetBtn();
  void ClickRPGetBtn();
  void Close();

 private:
  static constexpr int kNotOwed = -1;
  struct Turn {
    Action show;
    int owed;  // Its entry in the saved game's list, if it has one.
  };

  void ShowInTurn(Action show, int owed);
  // Takes the popup on show off the list of those owed, in the live record.
  void Settle();
  // Pays the video of the popup that the saved game owes as `owed`. Once the popup that asked is
  // gone, only while the saved game owes it still.
  static void PayRedPacket(int owed, bool isAskerAlive);
  // Of a popup whose video has paid, settled already. False when none is on show or waiting.
  bool EndPaidTurn(int owed);
  void ShowFish(int level);
  void ShowDragon(int dragon, int level);
  void Present(int level, Sprite picture, std::string name, int mergedLevel);
  Routine Reveal();

  std::deque<Turn> turns_;  // The first is on show.
  Task reveal_;
  VideoOffer offer_;  // The red packet, either/or with the coins.
};
