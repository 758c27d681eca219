// The legacy red-packet windows, with their sample arguments.
#include "cash/legacy/windows/ui_daily_board.h"
#include "cash/legacy/windows/ui_get_money.h"
#include "cash/legacy/windows/ui_get_redpacket.h"
#include "cash/legacy/windows/ui_quest_board.h"
#include "cash/legacy/windows/ui_withdraw.h"
#include "driver/catalog.h"

using namespace DorvNative::RedPacket;

// The arguments after each member pointer go to that member in its own parameter order, so a
// change to the signature of one of these Init methods has to be matched in its entry here.
void AddLegacyWindows(WindowCatalog& catalog) {
  catalog.Add<UIGetRedpacket>(&UIGetRedpacket::Init, nullptr, "现金红包", true);
  catalog.Add<UIGetMoney>(&UIGetMoney::Init, catalog.Sample(0.88f, 9999.99f),
                          catalog.Sample(36.5f, 99999.99f), nullptr, false);
  catalog.Add<UIDailyBoard>(&UIDailyBoard::Init);
  catalog.Add<UIQuestBoard>(&UIQuestBoard::Init);
  catalog.Add<UIWithdraw>(&UIWithdraw::Init, nullptr);
}
