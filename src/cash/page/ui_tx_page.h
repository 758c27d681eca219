// The main screen's withdraw page: the balances, the tiers, and the records of past withdrawals.
#pragma once

#include <optional>
#include <vector>

#include "engine/core/component.h"
#include "sdk/ads/records.h"
#include "sdk/video/video_offer.h"

class Text;
class UIPopAnimate;
class UIRollNumber;
class UISwitchChild;

class UITXPage : public Component {
 public:
  Handle<UIPopAnimate> pop;
  // The service's coins and the game's own red packets, each as a count and in yuan.
  Handle<UIRollNumber> cashRoll, cashBigRoll, rpRoll, rpBigRoll;
  // The tiers view, then the records view.
  Handle<UISwitchChild> contentGrid;
  // Its children are named by their index, and the first child of each carries a UIFrameIndex.
  Handle<Object> rpItemGrid;
  // Child i is a button for tier i, with its amount at child path 0/0 and its tries at 0/1/0.
  Handle<Object> cashItemGrid;
  // One for each tier row; that of the current tier is shown.
  std::vector<Handle<Object>> cashItemMarks;
  // May be empty.
  Handle<Text> ruleTxt;
  // The real-cash layout shows the first of these, and the other layout the other two.
  Handle<Object> realRPObj, fakeRPAdsBtn, fakeItem;
  // A record row has its date, state and amount on children 1, 2 and 3.
  Handle<Object> TXRecordItem, txRecordItemGrid;
  // Shown in place of an empty list of records.
  Handle<Object> noRecords;

  void Init();
  void Close();

  // Asks the service for its tiers and records, and then shows them.
  void Reload();
  // These show what is known already: everything, the balances and tiers, the records.
  void Refresh();
  void RefreshTex();
  void RefreshTXRecord();

  void ClickTxRecordBtn();
  void ClickBackBtn();
  void ClickRpItem(int chooseIndex);
  void ClickCashItem(int index);

  // Withdraws the current tier, or the whole balance, after a video.
  void ClickTxBtn();
  void ClickAllTx();
  // A video that earns coins.
  void ClickAdsBtn();
  // The game's own red packets have no withdrawal.
  void ClickFakeRpTx() {}

  void OnWxWithdrawal(const DorvNative::Ads::WithDrawJsonMissionData& tier);
  Routine ShowCardAdDelay();

 private:
  void OnEnable() override;
  void OnStart() override;

  void OnRewardTaken(bool) { Reload(); }
  void FinishWithdrawal(bool isPaid);

  // A withdrawal belongs to the opening of the page that asked for it.
  VideoOffer offer_;
  int curRPIndex = 0;
  int curCashIndex = 0;
  // The coin balance that was shown last.
  int RedpacketNumber = 0;
  // A tier's status is the service's word for the balance at which the tiers were asked for.
  std::optional<int> tiersAskedAt_;
  // Pressed while the tiers were of another balance, so it is judged on their next answer.
  bool isTxBtnWaiting_ = false;
};
