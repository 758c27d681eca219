// The list of the player's past withdrawals.
#pragma once

#include "cash/common/button_panel.h"
#include "cash/withdraw/withdraw_rules.h"

class RecycledList;
class Text;

class UIRBWithdrawCashRecordItem : public Component {
 public:
  Handle<Text> txtTime, txtState, txtMoney;

  void Init() {}
  void SetData(const withdraw::Record& record);
};

class UIRBWithdrawCashRecord : public ButtonPanel {
 public:
  // Hidden while the records load.
  Handle<Object> goContent;
  Handle<RecycledList> listView;
  // Shown in place of an empty list.
  Handle<Object> goEmpty;

  void Open();
  void Close();
  void ShowRecords(std::vector<withdraw::Record> records);
  // Fills a row of the list view. Null when there is no such record.
  UIRBWithdrawCashRecordItem* RefreshItem(Object& row, int index);
  void OnBtnClick(Object& button) override;

 private:
  std::vector<withdraw::Record> mDataList;
  bool isFrist = true;
};
