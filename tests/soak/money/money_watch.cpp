#include "soak/money/money_watch.h"

#include <fmt/format.h>

#include <algorithm>

#include "cash/page/ui_get_rp.h"
#include "engine/core/application.h"
#include "engine/core/object.h"
#include "engine/core/time.h"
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
  MoneySight sight{.now = wallclock::Now(), .gameSeconds = GameTime()};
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
  if (const auto* offline = OpenWindow<UIOffline>("UIOffline"))
    sight.offlineOffer = offline->coinNum;
  return sight;
}

void MoneyWatch::Launched(std::function<void(const Store::Write&)> alsoTell) {
  const Game stored = ReadGame(Store::Game().GetString(GameKey()));
  if (!referee_) {
    referee_.emplace(stored, clock_);
  } else {
    referee_->Begin(stored);
  }
  isRunning_ = true;
  requests_.clear();
  looksToLedger_ = 0;
  withdrawalsSeen_ = SIZE_MAX;
  Store::ObserveWrites([this, alsoTell = std::move(alsoTell)](const Store::Write& write) {
    if (alsoTell) alsoTell(write);
    Hear(write);
  });
  simulator::ObserveVideos(
      [this](const simulator::VideoNews& news) { referee_->Heard(news, GameTime()); });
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
  if (!referee_) return;
  if (!isRunning) {
    if (std::exchange(isRunning_, false)) referee_->End();
    return;
  }
  const MoneySight sight = SeeMoney();
  referee_->Look(sight);
  for (const std::string& call : calls) {
    if (call == R"(["getRedPacketReward"])") referee_->AskedForPacket(sight.gameSeconds);
    if (call.starts_with(R"(["wxtx",)")) {
      const std::vector<int> numbers = Numbers(call);
      if (numbers.size() == 2) requests_.push_back({numbers[0], numbers[1] == 2});
      looksToLedger_ = 0;
    }
    if (call == R"(["txAll"])" || call == R"(["txRandom"])") {
      requests_.push_back({});
      looksToLedger_ = 0;
    }
  }
  if (--looksToLedger_ <= 0) CheckWithdrawals();
}

// Each withdrawal in the ledger was asked for, at exactly its amount, and by one request.
void MoneyWatch::CheckWithdrawals() {
  looksToLedger_ = kLooksPerLedger;
  const std::vector<simulator::Withdrawal> made = simulator::ReadLedger().withdrawals;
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

std::vector<std::string> MoneyWatch::TakeFaults() {
  return referee_ ? referee_->TakeFaults() : std::vector<std::string>();
}

}  // namespace soak
