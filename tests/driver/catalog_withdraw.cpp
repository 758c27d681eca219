// The withdrawal windows, with their sample arguments.
#include "cash/managers/rb_manager.h"
#include "cash/withdraw/ui_rb_withdraw_cash.h"
#include "cash/withdraw/ui_rb_withdraw_cash_record.h"
#include "cash/withdraw/ui_rb_withdraw_cash_succ_alert.h"
#include "cash/withdraw/ui_rb_withdraw_cash_tip.h"
#include "cash/withdraw/ui_withdraw_cash_root.h"
#include "driver/catalog.h"

namespace {

// An account that has withdrawn nothing is shown sample rows, once the service has said so.
void OpenRecords(UIRBWithdrawCashRecord& window, int latestFen) {
  window.Open();
  // The answer may come after this function has returned and the window has gone. WhileAlive ties
  // the callback to the window, which is captured by reference, while the amount is captured by
  // value.
  RBManager::I().RequestTxRecord(WhileAlive(window, [&window, latestFen] {
    // Records that the account really has take precedence, and the window is left as it is.
    if (!RBManager::I().GetTxRecordData().empty()) return;
    std::vector<withdraw::Record> records;
    // The first entry spells out std::pair so that the braced entries after it convert to the same
    // type.
    for (const auto& [date, fen] :
         {std::pair{"2026.02.27", latestFen}, {"2026.02.24", 200}, {"2026.02.21", 100}}) {
      auto& record = records.emplace_back();
      record.date = date;
      record.money = fen;
      record.state = "已经支付";
    }
    window.ShowRecords(std::move(records));
  }));
}

// Open takes no arguments, so the tip's fields have to be filled before it is called.
void OpenTip(UIRBWithdrawCashTip& tip, int coins) {
  tip.isTrue = true;
  tip.coin = coins;
  tip.Open();
}

}  // namespace

void AddWithdrawWindows(WindowCatalog& catalog) {
  catalog.Add<UIRBWithdrawCash>(&UIRBWithdrawCash::Open, false);
  catalog.Add<UIRBWithdrawCashRecord>(OpenRecords, catalog.Sample(500, kHugeFen));
  catalog.Add<UIRBWithdrawCashSuccAlert>(&UIRBWithdrawCashSuccAlert::Open,
                                         catalog.Sample(150, kHugeFen));
  catalog.Add<UIRBWithdrawCashTip>(OpenTip, catalog.Sample(3000, kHugeCoins));
  catalog.Add<UIWithdrawRateRule>(&UIWithdrawRateRule::Open);
}
