/*
 * Lists past withdrawals: Open hides the content and requests the records, ShowRecords keeps them
 * in mDataList, and the list view calls RefreshItem to fill its rows from there.
 */
#include "cash/withdraw/ui_rb_withdraw_cash_record.h"

#include <fmt/core.h>

#include "cash/common/rb_audio_type.h"
#include "cash/managers/rb_manager.h"
#include "engine/draw/text.h"
#include "engine/widgets/scroll_view.h"
#include "ui/windows/ui_manager.h"

void UIRBWithdrawCashRecordItem::SetData(const withdraw::Record& record) {
  txtTime->text = record.date;
  txtMoney->text = fmt::format("+{}元", RBManager::SwitchCentsToMoney(record.money));
  txtState->text = record.state;
}

void UIRBWithdrawCashRecord::Open() {
  object().MoveToFront();
  goContent->SetActive(false);
  RBManager::I().RequestTxRecord(
      WhileAlive(*this, [this] { ShowRecords(RBManager::I().GetTxRecordData()); }));
  UIManager::Instance().RefreshDialogNums();
}

void UIRBWithdrawCashRecord::Close() {
  object().SetActive(false);
  UIManager::Instance().RefreshDialogNums();
}

void UIRBWithdrawCashRecord::ShowRecords(std::vector<withdraw::Record> records) {
  mDataList = std::move(records);
  goContent->SetActive(true);
  goEmpty->SetActive(mDataList.empty());
  const int count = static_cast<int>(mDataList.size());
  // The list view takes its row callback once, on the first showing; later ones change only the
  // count. mDataList is replaced before either call, as the callback reads it.
  if (std::exchange(isFrist, false)) {
    listView->Init(count, [this](Object& row, int index) { RefreshItem(row, index); });
  } else {
    listView->SetCount(count);
  }
}

UIRBWithdrawCashRecordItem* UIRBWithdrawCashRecord::RefreshItem(Object& row, int index) {
  // Checked before the cast to size_t, which would turn -1 into a huge index. The row then keeps
  // what it showed.
  if (index < 0 || index >= std::ssize(mDataList)) return nullptr;
  auto& item = row.Need<UIRBWithdrawCashRecordItem>();
  item.SetData(mDataList[static_cast<size_t>(index)]);
  return &item;
}

void UIRBWithdrawCashRecord::OnBtnClick(Object& button) {
  if (button.name != "btnClose") return;
  Close();
  PlayCashClick();
}
