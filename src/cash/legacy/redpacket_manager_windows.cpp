// How RedpacketManager pays money and opens its windows.
#include "cash/common/service.h"
#include "cash/legacy/redpacket_manager.h"
#include "cash/legacy/windows/ui_daily_board.h"
#include "cash/legacy/windows/ui_get_money.h"
#include "cash/legacy/windows/ui_get_redpacket.h"
#include "cash/legacy/windows/ui_quest_board.h"
#include "cash/legacy/windows/ui_withdraw.h"
#include "engine/core/log.h"
#include "ui/windows/ui_manager.h"

namespace DorvNative::RedPacket {
namespace {

using MoneyAnswer = std::optional<Ads::MoneyChangeData>;

// An answer of the service may come when the scene with the window root is gone.
template <class Window>
Handle<Window> OpenWindow() {
  return UIManager::HasInstance() ? UIManager::Instance().OpenWindow<Window>() : nullptr;
}

void ShowMoneyWindow(const Ads::MoneyChangeData& change, Action onClose, bool showCardAd) {
  if (const auto window = OpenWindow<UIGetMoney>()) {
    window->Init(change.money, change.total, std::move(onClose), showCardAd);
  } else {
    LogWarning("需要配置 UIGetMoney 窗口显示获得红包数量");
  }
}

}  // namespace

void RedpacketManager::ShowRedpacket(PaidCallback callback, const std::string& redpacketName,
                                     bool isFree) {
  const bool isOffered = isFree || Service().IsHbAvailable();
  if (const auto window = isOffered ? OpenWindow<UIGetRedpacket>() : nullptr) {
    window->Init(std::move(callback), redpacketName, isFree);
  } else if (callback) {
    callback(false);
  }
}

void RedpacketManager::ShowMoneyVideo(PaidCallback onGetMoneyClose, Action onShowVideoSucceed,
                                      bool /*fromRedpacket*/) {
  const auto finish = [onGetMoneyClose](bool isPaid) {
    if (onGetMoneyClose) onGetMoneyClose(isPaid);
  };
  Service().ShowMoneyVideoAd([=](bool succeeded, const MoneyAnswer& change) {
    if (!succeeded) return finish(false);
    if (onShowVideoSucceed) onShowVideoSucceed();
    ShowMoneyWindow(*change, std::bind_front(finish, true), /*showCardAd=*/true);
  });
}

void RedpacketManager::ShowMoneyGet(Action onWindowClose, Action onOpenGetMoney, bool showCardAd) {
  Service().GetRedpacket([=](bool succeeded, const MoneyAnswer& change) {
    if (!succeeded) return;
    if (onOpenGetMoney) onOpenGetMoney();
    ShowMoneyWindow(*change, onWindowClose, showCardAd);
  });
}

void RedpacketManager::ShowDailyBoard() {
  if (const auto board = OpenWindow<UIDailyBoard>()) board->Init();
}

void RedpacketManager::ShowQuestBoard() {
  if (const auto board = OpenWindow<UIQuestBoard>()) board->Init();
}

void RedpacketManager::ShowWithdraw(Action callback) {
  if (const auto page = OpenWindow<UIWithdraw>()) page->Init(std::move(callback));
}

}  // namespace DorvNative::RedPacket
