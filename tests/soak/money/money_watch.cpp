#include "soak/money/money_watch.h"

#include <fmt/format.h>

#include <algorithm>

#include "cash/common/money.h"
#include "cash/managers/frb_manager_server.h"
#include "cash/managers/rb_manager.h"
#include "cash/page/page_rules.h"
#include "cash/page/ui_get_rp.h"
#include "cash/page/ui_tx_succes.h"
#include "cash/widgets/balance_widgets.h"
#include "cash/withdraw/ui_f_withdraw_cash_root.h"
#include "cash/withdraw/ui_rb_withdraw_cash.h"
#include "cash/withdraw/ui_rb_withdraw_cash_succ_alert.h"
#include "cash/withdraw/ui_rb_withdraw_cash_tip.h"
#include "cash/withdraw/ui_withdraw_cash_root_old.h"
#include "engine/core/application.h"
#include "engine/core/object.h"
#include "engine/core/time.h"
#include "engine/draw/text.h"
#include "engine/platform/json.h"
#include "engine/platform/strings.h"
#include "framework/saves/stored_record.h"
#include "game/main_screen/speed_up.h"
#include "game/main_screen/ui_game_main.h"
#include "game/popups/coin_gifts.h"
#include "game/popups/video_offers.h"
#include "simulator/simulator.h"
#include "ui/windows/ui_manager.h"

namespace soak {
namespace {

using Game = MoneyReferee::Game;

// The ledger is costly to copy, and a withdrawal that it holds does not go away.
constexpr int kLooksPerLedger = 32;
// Long enough after the service's last answer for every refresh that it sends to have landed.
constexpr double kSettleSeconds = 10;
// What a player is told when a video is asked for while another is still owed an answer.
constexpr std::string_view kTryLaterText = "视频准备中，请稍后重试";
// The overlays that wait for a video or tell of something, above the window that was touched.
constexpr std::string_view kOverlays[] = {"UIADSLoad", "UIAdLoadingTip", "UITips"};
// A withdrawal that the service never answers is given up by the game as a video is. One that
// it answers is answered within the latency, checked at the start of a frame.
constexpr double kAnswerSlack = 0.5;

// A store holds the record as a string, which a write gives as JSON.
struct StoredText {
  std::string text;

  RECORD_FIELDS(text)
};

std::string GameKey() { return RecordKey<Game>("game"); }

Game ReadGame(std::string_view text) { return json::Read<Game>(text).value_or(Game()); }

template <class Window>
Window* OpenWindow(std::string_view name) {
  const Object* window = UIManager::Instance().object().Find(name);
  return window && window->IsActive() ? window->Get<Window>() : nullptr;
}

// The number after the method's name, as in ["wxtx",30,1].
std::vector<int> Numbers(std::string_view call) {
  std::vector<int> numbers;
  for (const std::string& part : Split(call.substr(1, call.size() - 2), ",")) {
    if (const auto number = ParseNumber<int>(part)) numbers.push_back(*number);
  }
  return numbers;
}

}  // namespace

MoneySight SeeMoney() {
  MoneySight sight{.now = wallclock::Now(), .gameSeconds = GameTime(), .realSeconds = RealTime()};
  if (!UIManager::HasInstance()) return sight;
  const auto* screen = OpenWindow<UIGameMain>("UIGameMain");
  if (!screen) return sight;
  sight.isPlaying = true;
  sight.isSpeedUp = screen->speedItem && screen->speedItem->isSpeedUp;
  sight.hasCoinFish = screen->isHaveCoinFish;
  sight.buyLevel = screen->buyLevel;
  if (const auto* offer = OpenWindow<UIAddCoin>("UIAddCoin")) sight.coinOffer = offer->coinNum;
  if (const auto* gift = OpenWindow<UILessCoins>("UILessCoins")) sight.coinGift = gift->num;
  sight.isCouponOpen = OpenWindow<UIGetRp>("UIGetRp") != nullptr;
  if (const auto* tip = OpenWindow<UIRBWithdrawCashTip>("UIRBWithdrawCashTip")) {
    sight.tipAction = tip->txtBtn->text;
  }
  sight.isFalseMode = !RBManager::I().isOpen;
  if (const auto* window = OpenWindow<UIRBWithdrawCash>("UIRBWithdrawCash")) {
    if (const auto tier = window->uIWithdrawCashRootOld->GetSelectWithDrawData()) {
      sight.tierFen = tier->curMoney;
    }
    if (const auto item = window->uIFWithdrawCashRoot->GetSelectWithDrawData()) {
      sight.itemFen = item->amount;
    }
  }
  if (const auto* offline = OpenWindow<UIOffline>("UIOffline"))
    sight.offlineOffer = offline->coinNum;
  const UIManager& root = UIManager::Instance();
  for (const Object& window : root.object().ChildView()) {
    const bool isOverlay =
        std::ranges::count(kOverlays, window.name) > 0 || &window == root.mUILockMask.get();
    if (window.IsActive() && !isOverlay) {
      sight.windows.push_back(window.name);
    }
  }
  return sight;
}

void MoneyWatch::Launched(std::function<void(const Store::Write&)> alsoTell) {
  stored_ = ReadGame(Store::Game().GetString(GameKey()));
  if (!referee_) referee_.emplace(stored_, clock_);
  // The clock is the driver's only once the game has started.
  isStarting_ = isRunning_ = true;
  requests_.clear();
  inFlightUntil_.reset();
  looksToLedger_ = 0;
  withdrawalsSeen_ = SIZE_MAX;
  Store::ObserveWrites([this, alsoTell = std::move(alsoTell)](const Store::Write& write) {
    if (alsoTell) alsoTell(write);
    Hear(write);
  });
  simulator::ObserveVideos([this](const simulator::VideoNews& news) {
    MoneySight sight = SeeMoney();
    sight.touched = touched_;
    referee_->Heard(news, sight);
  });
}

void MoneyWatch::Hear(const Store::Write& write) {
  if (write.hasReturned || write.store != Store::kGameName || write.key != GameKey()) return;
  const std::optional<StoredText> stored = json::Read<StoredText>(R"({"text":)" + write.json + "}");
  if (!stored) return;
  if (const std::optional<Game> game = json::Read<Game>(stored->text)) {
    referee_->Saved(*game, SeeMoney());
  }
}

void MoneyWatch::Look(bool isRunning, const std::vector<std::string>& calls) {
  const std::string touched = std::exchange(touched_, {});
  if (!referee_) return;
  if (!isRunning) {
    if (std::exchange(isRunning_, false)) referee_->End();
    return;
  }
  MoneySight sight = SeeMoney();
  sight.touched = touched;
  // A withdrawal owed on a scene since made again is not the new scene's.
  if (!sight.isPlaying) inFlightUntil_.reset();
  if (std::exchange(isStarting_, false)) {
    referee_->Begin(stored_, sight.now);
    setByHand_.emplace();
  }
  referee_->Look(sight);
  bool hasAskedForVideo = false;
  for (const std::string& call : calls) {
    hasAskedForVideo = hasAskedForVideo || call.starts_with(R"(["playRewardedVideo",)") ||
                       call.starts_with(R"(["getReward",)");
    if (call == R"(["getRedPacketReward"])") referee_->AskedForPacket(sight.gameSeconds);
    const bool isTier = call.starts_with(R"(["wxtx",)");
    if (isTier || call == R"(["txAll"])" || call == R"(["txRandom"])") {
      Request request;
      if (const std::vector<int> numbers = Numbers(call); isTier && numbers.size() == 2) {
        request = {numbers[0], numbers[1] == 2};
      }
      requests_.push_back(request);
      looksToLedger_ = 0;
      referee_->AskedToWithdraw(sight.gameSeconds, {request.fen, request.isPackets});
      AskedToWithdraw(call, sight.gameSeconds);
    }
  }
  CheckSuccess(sight.isPlaying);
  const int toasts = std::exchange(tryLaterToasts_, CountTryLaterToasts());
  if (tryLaterToasts_ > toasts && !hasAskedForVideo) referee_->Refused(sight.gameSeconds);
  // Every look, though the ledger is read only now and then: a popup that closed a moment ago
  // may still be flying its coins to the balance.
  if (!IsBoardClear() || !simulator::IsQuiet()) stillSince_ = sight.gameSeconds;
  if (--looksToLedger_ > 0) return;
  looksToLedger_ = kLooksPerLedger;
  const simulator::Ledger ledger = simulator::ReadLedger();
  CheckWithdrawals(ledger);
  CheckBalances(ledger, sight.gameSeconds);
}

// One withdrawal is owed an answer at a time.
void MoneyWatch::AskedToWithdraw(const std::string& call, double gameSeconds) {
  if (inFlightUntil_ && gameSeconds < *inFlightUntil_) referee_->WithdrewTwice(call);
  if (withdrawOutcome_ == "silent") {
    inFlightUntil_ = gameSeconds + MoneyReferee::kGiveUpSeconds;
  } else {
    inFlightUntil_ = gameSeconds + latency_ - kAnswerSlack;
  }
}

// A success window that opens shows a withdrawal that the service made since the last one.
void MoneyWatch::CheckSuccess(bool isPlaying) {
  std::string shown;
  bool isPage = false;
  if (isPlaying) {
    if (const auto* alert = OpenWindow<UIRBWithdrawCashSuccAlert>("UIRBWithdrawCashSuccAlert")) {
      shown = alert->txtDesc->text;
    } else if (const auto* page = OpenWindow<UITXSucces>("UITXSucces")) {
      shown = page->NoticeText->text;
      isPage = true;
    }
  }
  if (std::exchange(successShown_, shown) == shown || shown.empty()) return;
  const std::vector<simulator::Withdrawal> made = simulator::ReadLedger().withdrawals;
  const auto textOf = [&](const simulator::Withdrawal& withdrawal) {
    return isPage ? page::SuccessText(withdrawal.fen * kCoinsPerFen)
                  : fmt::format("提现{}元成功!", RBManager::SwitchCentsToMoney(withdrawal.fen));
  };
  const size_t since = std::min(celebratedSeen_, made.size());
  const bool isRight =
      std::any_of(made.begin() + static_cast<std::ptrdiff_t>(since), made.end(),
                  [&](const auto& withdrawal) { return textOf(withdrawal) == shown; });
  referee_->Celebrated(isRight, fmt::format("shows \"{}\", and the service withdrew {}", shown,
                                            made.empty() ? "nothing" : textOf(made.back())));
  celebratedSeen_ = made.size();
}

// Each withdrawal in the ledger was asked for, at exactly its amount, and by one request.
void MoneyWatch::CheckWithdrawals(const simulator::Ledger& ledger) {
  const std::vector<simulator::Withdrawal>& made = ledger.withdrawals;
  if (withdrawalsSeen_ > made.size()) withdrawalsSeen_ = made.size();
  for (; withdrawalsSeen_ < made.size(); ++withdrawalsSeen_) {
    const simulator::Withdrawal& withdrawal = made[withdrawalsSeen_];
    const bool isPackets = withdrawal.source == simulator::Source::kRedPackets;
    const auto request = std::ranges::find_if(requests_, [&](const Request& asked) {
      return asked.isPackets == isPackets && asked.fen.value_or(withdrawal.fen) == withdrawal.fen;
    });
    referee_->Withdrew(
        request != requests_.end(),
        fmt::format("{} fen of {}", withdrawal.fen, isPackets ? "red packets" : "coins"));
    if (request != requests_.end()) requests_.erase(request);
  }
}

// The widgets show the service's balances as the game holds them, once nothing moves any more and
// the service has answered all that it was asked.
void MoneyWatch::CheckBalances(const simulator::Ledger& ledger, double gameSeconds) {
  if (!UIManager::HasInstance() || !setByHand_) return;
  const std::array<std::int64_t, 2> balances{ledger.coins.balance, ledger.redPackets.balance};
  if (balances != balances_ || gameSeconds < stillSince_ || !IsBoardClear() ||
      !simulator::IsQuiet()) {
    balances_ = balances;
    stillSince_ = gameSeconds;
    return;
  }
  if (gameSeconds - stillSince_ < kSettleSeconds) return;

  // A balance set by hand during the run is not told to the game, which reads it again only at
  // its next refresh. The true balance is the player's only in the true mode.
  for (const RBInfoRoot* widget : UIManager::Instance().object().GetAllBelow<RBInfoRoot>()) {
    if (!widget->object().IsActiveInTree() || !RBManager::I().isOpen || (*setByHand_)[0]) {
      continue;
    }
    const bool isCoins = RBManager::I().openSeverWithdraw;
    const std::string shown =
        fmt::format("{}元", ShortYuanText(isCoins ? ledger.coins.balance : ledger.coins.Fen()));
    referee_->Shows(widget->txtRedBag->text == shown,
                    fmt::format("the balance shows {} for {}", widget->txtRedBag->text, shown));
  }
  for (const FRBInfoRoot* widget : UIManager::Instance().object().GetAllBelow<FRBInfoRoot>()) {
    if (!widget->object().IsActiveInTree() || (*setByHand_)[1]) continue;
    const FRBManagerServer& server = FRBManagerServer::I();
    referee_->Shows(server.redPacketNumber == ledger.redPackets.balance,
                    fmt::format("the game holds {} red packets, and the service {}",
                                server.redPacketNumber, ledger.redPackets.balance));
    const std::string shown = fmt::format("{}元", YuanText(server.moneyTotal()));
    referee_->Shows(widget->txtFRB->text == shown,
                    fmt::format("the red packets show {} for {}", widget->txtFRB->text, shown));
  }
}

// A popup holds back the refresh until its coins have flown.
bool MoneyWatch::IsBoardClear() {
  return UIManager::HasInstance() &&
         std::ranges::all_of(UIManager::Instance().object().ChildView(), [](const Object& window) {
           return !window.IsActive() || window.name == "UIGameMain" || window.name == "UITips";
         });
}

// The toasts that tell the player to try a video again later, as they rise and fade.
int MoneyWatch::CountTryLaterToasts() {
  const Object* tips =
      UIManager::HasInstance() ? UIManager::Instance().object().Find("UITips") : nullptr;
  if (!tips || !tips->IsActive()) return 0;
  int count = 0;
  for (const Object& toast : tips->ChildView()) {
    const Text* text =
        toast.IsActive() && toast.ChildCount() > 0 ? toast.Child(0).Get<Text>() : nullptr;
    if (text && text->text == kTryLaterText) ++count;
  }
  return count;
}

void MoneyWatch::SetByHand(const std::string& line) {
  if (line.starts_with("service latency ")) {
    latency_ = ParseNumber<double>(line.substr(line.rfind(' ') + 1)).value_or(latency_);
  }
  if (line.starts_with("service withdraw ")) withdrawOutcome_ = line.substr(line.rfind(' ') + 1);
  if (!setByHand_) return;
  if (line.starts_with("service coins ")) (*setByHand_)[0] = true;
  if (line.starts_with("service redPackets ")) (*setByHand_)[1] = true;
}

std::vector<std::string> MoneyWatch::TakeStale() {
  return referee_ ? referee_->TakeStale() : std::vector<std::string>();
}

std::vector<std::string> MoneyWatch::TakeFaults() {
  return referee_ ? referee_->TakeFaults() : std::vector<std::string>();
}

}  // namespace soak
