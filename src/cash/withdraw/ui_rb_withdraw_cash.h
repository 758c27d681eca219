// The withdrawal window, in which a balance is paid out to WeChat.
#pragma once

#include <list>

#include "engine/core/component.h"
#include "sdk/video/video_offer.h"

class ScrollView;
class Text;
class UIFWithdrawCashRoot;
class WithdrawPanel;
class WithdrawRow;
class UIWithdrawCashRoot;
class UIWithdrawCashRootOld;

class UIRBWithdrawCash : public Component {
 public:
  Handle<UIWithdrawCashRoot> uIWithdrawCashRoot;
  Handle<UIFWithdrawCashRoot> uIFWithdrawCashRoot;
  Handle<UIWithdrawCashRootOld> uIWithdrawCashRootOld;
  Handle<Text> txtGameIntro;
  // Holds the panels and the rules.
  Handle<ScrollView> scrollView;
  bool isSetGameIntro = false;  // No rule reads it.

  void Open(bool isRunTurntable = false);
  void Close();
  void BtnClose();
  void BtnRecord();

  // Fetches the records, then the tiers, and shows them.
  void RefreshData();
  void RefreshFalseList();

  // Plays the withdrawal video of that advert type for what its panel has selected now: a tier,
  // an item, or the whole balance. Its answer withdraws that, once, while the window is open in
  // the same opening and that row is still selected. While another withdrawal is owed its answer,
  // it is refused at once, with no video.
  void AskWithdrawal(const char* adType);
  // The player has chosen another row: what was asked for before withdraws nothing.
  void OnChoiceTaken() { asked_.clear(); }
  // For the panels' videos that earn.
  const VideoOffer& offer() const { return offer_; }

  // After a video, while the window is open: the answer to a withdrawal video of this opening
  // withdraws; any other fetches the data again.
  void ADShow_RedBag();

  // The panels show the level and the content themselves.
  void RefreshRoleLv() {}
  void RefreshContent() {}

 private:
  // A withdrawal video asked for, with what the press chose.
  struct Asked {
    // Its own, so that its answer finds it among the presses that the service refused.
    VideoOffer video;
    Handle<const WithdrawPanel> panel;
    // Null when nothing was selected.
    Handle<const WithdrawRow> row;
    bool isWholeBalance = false;
    int fen = 0, itemType = 0;
  };

  void OnCreate() override;
  void OnEnable() override;
  void OnDestroy() override;

  Routine CloseAdverts();
  void ShowData();
  Asked& Press(const char* adType);
  void Withdraw(const Asked& asked);
  void Celebrate(int cents);

  VideoOffer offer_;  // Binds the videos that earn to the opening that asked for them.
  std::list<Asked> asked_;
  // The modes as they were when the window was made.
  bool isTrueOpen = true, isFalseOpen = true;
};
