// The one screen of the game: the pond above, the board below, and the buttons round them.
// Its code is split by topic into the files beside this one.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/core/object.h"

class Button;
class Canvas;
class CanvasGroup;
class ColorEffect;
class fishItem;
class Image;
class speedUp;
class Text;
class UIImageFlyTo;
class UISwitchChild;

namespace board {
struct DropResult;
}

class UIGameMain : public Component {
 public:
  // The screen of the present scene.
  static UIGameMain& Current();
  // The same, or null on the loading screen.
  static UIGameMain* Find();

  // --- The frame

  Handle<Canvas> canvas;
  Handle<Object> UIRoot, moneyRoot;
  Handle<Object> fakeRpOBJ, checkInBtn, redDotSign, levelUpBtn, dragonAc, shareBtn, trsUserLvUp;
  Handle<Button> MoreGameBtn;
  Handle<Text> txtUserLv, levelUpAwardNumTex;
  Handle<UIImageFlyTo> dragonFly;
  int num = 1;

  void Init();
  void ClickButtonDown(const std::string& name);
  void DragonFly(int index);
  void RefreshRoleLv(bool isInit);
  void OnSignDataDirty();
  // Reports one more user level to the service.
  void LV();
  // The game's own red packets show on the withdraw page alone.
  void FlyCashToRefreshTex(bool) {}
  // The service's balance has changed with no coin flight to refresh its widgets.
  void FlyRealRPToRefreshTex(bool);
  bool BackToSameIndex() const { return false; }

  // --- The board

  Handle<Object> fishGrid, mixCountBg;
  Handle<Image> mixCountSlider;
  Handle<Text> mixCountTex;
  Handle<ColorEffect> deleteBtnEffect;

  fishItem& Cell(int index) const;
  void RefreshFish(bool isFirstInGame = false);
  void BeginDragFish(fishItem& item);
  void EndDragFish();
  void OnDragEnd(fishItem& item, fishItem& targetItem);
  void DragToDelete(fishItem& item);
  void OnDragToDeleteBtn(bool isNow);

  // --- Coins and buying

  Handle<Text> moneyNumTex, addCoinsNumOneSecondTex;
  Handle<UIImageFlyTo> coinFLY;
  Handle<UISwitchChild> btnGrid;  // The buy button, or the progress towards its price.
  Handle<Image> butFishBtnImage, addCoinSlider;
  Handle<Text> fishBtnTex, buyFishBtnLevelTex, addCoinTex;
  int buyLevel = 0;

  bool BuyFish(int level);
  // Shows the coins as they are now, with a burst of them if they were added to.
  void FlyCoin(bool isAdd);
  void RefreshCoinsNum();
  void RefreshAddCoinsNum();

  // --- The pond

  // Where a leap begins and ends. Their children are each cell's leaping picture and its splash.
  Handle<Object> jumpIcon, endJumpPos;
  std::vector<Handle<Object>> jumpIconList, listPartical;
  Handle<Object> maskBg;
  Handle<Object> endPos;
  Handle<Text> addTexItem;
  Handle<speedUp> speedItem;

  // Until the tutorial is done, a fishItem that is not on the board is a gift: the player gets that
  // fish, and the item's index becomes the cell that it was given.
  void DragFishToPool(fishItem& item);
  void ClickFishBtn(fishItem& item);
  void OnClickOutBtn(fishItem& item) { DragFishToPool(item); }
  void OnClickBackBtn(fishItem& item) { ClickFishBtn(item); }
  void DoJumpAni(Object& fish, fishItem& item);
  void FlyCoinAni(int level);

  // --- The chest, the coin fish and the bubble

  static constexpr float waitForOpenDuration = 100;

  Handle<UISwitchChild> boxBtn;
  bool isComposing = true;  // The chest's timer runs.
  int boxIndex = 0;

  Handle<Object> coinFishBtn, coinFishJumpStart;
  Handle<UIImageFlyTo> coinFishFlyTo;
  bool isCanHaveCoinFish = false;  // The cooldown runs.
  bool isHaveCoinFish = false;     // One is waiting on the board.
  int coinFishIndex = 0;

  Handle<CanvasGroup> qipao;
  Handle<Object> qipaoPosGrid;
  Vec3 v0{0}, v1{0}, v2{0}, v3{0};  // The legs of the bubble's path.
  int moveIndex = 0;

  void CheckOpenChest();
  void ClickBoxBtn();
  void CheckGetCoinFish();
  void ClickCoinFishBtn();
  void StartCoinFishFlyCoin(Object& coinFish);
  void CoinFishAddCoin();
  void DoJumpCoinFish(Object& coinFish);
  void FirstToShowQipao();
  static void PlayBhvParticle(const std::string& poolName, Vec3 position, Object& parent);

  // --- Auto-merge

  Handle<Button> autoMixBtn;
  Handle<Text> autoMixTimerTex;
  Handle<Object> autoMixSign;  // Holds the countdown and the button that stops it.
  bool isAutoMix = false;

  // Five minutes more.
  void ClickAutoMixBtn();
  void StopAutoMix();
  std::pair<int, int> FindIndexInList() const;
  void DoAutoMoveAni(fishItem& itemA, fishItem& itemB);

 private:
  enum class Offer { kForPurchases, kFromBubble };

  void OnEnable() override;
  void OnStart() override;
  void OnUpdate() override;

  static void PlaySound(const std::string& name);
  static void Toast(const std::string& text);
  static std::string CoinsText(double coins);

  void LiftAboveBanner();
  void WireCells();
  void RefreshLevelAward();
  static void OpenRedBagOffer(Offer offer);

  void RefreshMixCount();
  void ShowMerge(fishItem& target, const board::DropResult& merge);
  void AnnounceUnlock(const board::DropResult& merge);
  // Those that a kill or a relogin left unanswered.
  void ShowOwedUnlocks();
  // Those whose video paid while no main screen was there.
  void StartOwedBoosts();

  void RefreshBuyButton();
  static void CountPurchase();

  void RefreshIncome();
  double Boosted(double income) const;
  Routine RefillPond();
  void PayLap(double income);
  // Where a leap begins.
  Vec3 pos() const;
  void StopLeap(Object& picture) const;
  void Leap(Object& picture, Object& splash, float seconds, Action onLanded);

  void AdvanceGiftTimers();
  void DropGift(Object& button, int cell, float seconds);
  Routine OpenChest();
  Routine OpenCoinFish();
  Routine BurstOpen(Handle<Object> button);
  void ReleaseCoinFish();
  void SwimCoinFish();
  Routine SpillCoins(Handle<Object> coinFish);

  void MeasureBubblePath();
  void MoveBubble();
  void PopBubble();
  void ShowBubble(bool isShown);

  Routine AutoMix();
  void CountAutoMixDown();

  float _chestTime = 0, _coinFishTime = 0, _moveTimer = 0, autoTime = 0;
  Task chestOpening_, coinFishOpening_, autoMixCor;
};
