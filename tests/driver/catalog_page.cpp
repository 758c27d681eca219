// The withdraw page and its popups, with their sample arguments.
#include "cash/page/ui_ads_tips.h"
#include "cash/page/ui_get_rp.h"
#include "cash/page/ui_redpackge.h"
#include "cash/page/ui_tx_page.h"
#include "cash/page/ui_tx_succes.h"
#include "driver/catalog.h"

using namespace DorvNative::Ads;

void AddPageWindows(WindowCatalog& catalog) {
  const WithDrawJsonMissionData tier{
      .curMoney = 30, .itemType = 1, .remainTimes = 1, .totalCount = 3000};
  // Sample is called while the reward is built, so its number is settled before the first window
  // is added.
  const CoinsChangeData reward{.number = catalog.Sample(680, kHugeCoins),
                               .tips = "再看4个视频即可提现0.3元"};

  catalog.Add<UITXPage>(&UITXPage::Init);
  catalog.Add<UITXSucces>(&UITXSucces::Init, catalog.Sample(3000, kHugeCoins));
  // Only the amount goes through Sample; the tier keeps its plain numbers, such as a total of
  // 3000, whichever amount is used.
  catalog.Add<UIAdsTips>(&UIAdsTips::Init, catalog.Sample(0.3f, 99999.9f), tier);
  catalog.Add<UIGetRp>(&UIGetRp::Init, reward);
  catalog.Add<UIRedpackge>(&UIRedpackge::Init);
}
