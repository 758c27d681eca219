// The withdrawal windows, with their sample arguments.
#include "cash/withdraw/ui_rb_withdraw_cash.h"
#include "cash/withdraw/ui_rb_withdraw_cash_record.h"
#include "cash/withdraw/ui_rb_withdraw_cash_succ_alert.h"
#include "cash/withdraw/ui_rb_withdraw_cash_tip.h"
#include "cash/withdraw/ui_withdraw_cash_root.h"
#include "driver/catalog.h"

void AddWithdrawWindows(WindowCatalog& catalog) {
  catalog.Add<UIRBWithdrawCash>(&UIRBWithdrawCash::Open, false);
  catalog.Add<UIRBWithdrawCashRecord>(&UIRBWithdrawCashRecord::Open);
  catalog.Add<UIRBWithdrawCashSuccAlert>(&UIRBWithdrawCashSuccAlert::Open, 150);
  catalog.Add<UIRBWithdrawCashTip>([](UIRBWithdrawCashTip& tip) {
    tip.isTrue = true;
    tip.coin = 3000;
    tip.Open();
  });
  catalog.Add<UIWithdrawRateRule>(&UIWithdrawRateRule::Open);
}
