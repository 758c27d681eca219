/*
 * Tells short scripted runs of the game to a MoneyReferee and checks how many faults it reports.
 * Story plays the game's part: it keeps a save, a stack of open windows and the last sight, and
 * its steps become looks, saves, video news and requests to the referee that it owns. Steps that
 * pay or report something reuse the sight of the last look, so a script has to look at the right
 * time, with the right windows open, before it moves money. The tables pair such scripts with
 * exact fault counts, and ExpectFaults tells each one to a Story of its own.
 */
#include "soak/money/money_referee.h"

#include <cmath>
#include <functional>
#include <span>

#include "cash/page/page_rules.h"
#include "game/board/board_rules.h"
#include "game/popups/popup_rules.h"
#include "support/engine_test.h"

namespace soak {
namespace {

using Game = MoneyReferee::Game;
using Step = simulator::VideoNews::Step;

// The pond's level sets what laps and absences are worth. The buy level goes into each look and
// prices the coin fish.
constexpr int kPondLevel = 6, kBuyLevel = 4;
// Both are in seconds, while Play and Restart take the wall clock in minutes; hence the divisions
// by kMinute wherever a story moves both clocks together.
constexpr double kMinute = 60, kHour = 60 * kMinute;
constexpr double kCoinOffer = 1265;
// These have to match the names that the referee tells windows apart by. Play also derives the
// coin offer, the coupon flag and the selected tier from three of them. UITXPage and
// UIRBWithdrawCash are different windows: closing the first leaves its withdrawal due, closing the
// second calls it off.
constexpr char kCoinOfferWindow[] = "UIAddCoin", kCoinFishWindow[] = "UICoinFish",
               kUnlockWindow[] = "UIUnlock", kRedBagWindow[] = "UIRBPassLvRedBag",
               kWithdrawWindow[] = "UITXPage", kWithdrawalWindow[] = "UIRBWithdrawCash",
               kCouponWindow[] = "UIGetRp", kForecastWindow[] = "UIFRBIntelligentForecast",
               kAutoMergeWindow[] = "UIAuoMix";
// What the withdrawal window's two videos are asked by, in the panel of tiers and in the false one,
// and the unlock popup's.
constexpr char kWithdrawButton[] = "UIRBWithdrawCash/UIWithdrawCashRootOld/TxBtn",
               kGainButton[] = "UIRBWithdrawCash/UIWithdrawCashRootOld/adBtn",
               kFalseWithdrawButton[] = "UIRBWithdrawCash/UIFWithdrawCashRoot/row/btnWithdrawCash",
               kFalseGainButton[] = "UIRBWithdrawCash/UIFWithdrawCashRoot/picture/adBtn",
               kTierRow[] = "UIRBWithdrawCash/UIWithdrawCashRootOld/rows/tier1",
               kUnlockPacketButton[] = "UIUnlock/ClickRPGetBtn";

// A player at 10:00 with one fish in the pond, told as what the referee hears.
class Story {
 public:
  // The stored game that the process begins on is the one that the referee was opened on, as Begin
  // requires, so a story starts with nothing to explain.
  explicit Story(const Game& opening = Opening()) : game_(opening) { referee_.Begin(game_, kTen); }

  static Game Opening() {
    // At level 9, the first Unlock of a story reaches level 10, which is why the stories pay
    // UnlockCoins(10) for it.
    Game game{.unLockLevel = 9, .coins = 1000};
    game.levelNowList[0] = kPondLevel;
    board::SendToPond(game, {0, kPondLevel});
    return game;
  }

  // The referee sees the main screen, `seconds` of game time into the run, at the wall clock's
  // `minutes` past ten.
  void Play(double minutes, double seconds, MoneySight sight = {}) {
    // Of what the caller passes in, isSpeedUp, touched and offlineOffer come through as given, and
    // the boosted laps, the tier row and PayAbsence rely on that. The clocks, the buy level, the
    // windows and the mode are overwritten here.
    sight.now = kTen.PlusSeconds(minutes * kMinute);
    sight.gameSeconds = seconds;
    // After a stall of 301 s, a look at game second 2 stands at 303 on the machine's clock. The
    // gap stays for the rest of the story.
    sight.realSeconds = seconds + stalled_;
    sight.isPlaying = true;
    sight.buyLevel = kBuyLevel;
    sight.hasCoinFish = hasCoinFish_;
    sight.windows = windows_;
    // The offer is in sight exactly while its window is in the stack, so closing and opening the
    // window again shows the same amount as a new showing.
    if (std::ranges::count(windows_, kCoinOfferWindow) > 0) sight.coinOffer = kCoinOffer;
    sight.isCouponOpen = std::ranges::count(windows_, kCouponWindow) > 0;
    sight.isFalseMode = isFalseMode_;
    if (std::ranges::count(windows_, kWithdrawalWindow) > 0) sight.tierFen = tierFen_;
    // Kept for the steps that do not look by themselves. A change of mode, tier or coin fish
    // therefore reaches the referee only with the next Play, Open or Close.
    last_ = sight;
    referee_.Look(sight);
  }
  // A window opens in front, or closes, at the game time of `seconds`, a minute past ten.
  void Open(const std::string& window, double seconds) {
    windows_.push_back(window);
    Play(1, seconds);
  }
  void Close(const std::string& window, double seconds) {
    // Removes the window wherever it is in the stack, so one that lies under another can close
    // too, as the forecast does beneath the unlock popup.
    std::erase(windows_, window);
    Play(1, seconds);
  }
  // The scene is made again, as a relogin does: the loading screen, then the main screen.
  // After `away` seconds on the sign-in screen, a minute past ten.
  void Relogin(double seconds, double away = 3) {
    // Whatever was open is dropped, not closed one by one. With the default 3 s, Relogin(20) signs
    // out at game second 20 and shows the main screen again at 23, at 10:01:03 by the wall clock.
    SignOut(seconds);
    windows_ = {"UIGameMain"};
    Play(1 + away / kMinute, seconds + away);
  }
  // Only the first half of that: the sign-in screen is up.
  void SignOut(double seconds) {
    // Goes round Play, which would set isPlaying again. The flag stays off in the kept sight, so a
    // video heard next arrives with no main screen up.
    last_.isPlaying = false;
    last_.gameSeconds = seconds;
    referee_.Look(last_);
  }
  // The red-bag manager's mode, and the tier selected in the withdrawal window.
  void SetFalseMode(bool isFalse) { isFalseMode_ = isFalse; }
  void SelectTier(int fen) { tierFen_ = fen; }
  // An app installed, whose reward the service announces.
  void Install() { Video(0, Step::kAppInstalled); }
  void ShowCoinFish() { hasCoinFish_ = true; }
  // A frame that the machine takes `seconds` longer over than the game's clock allows.
  void Stall(double seconds) { stalled_ += seconds; }
  // Has to agree with what the referee works out from the buyLevel in the sight, since a payment
  // is matched by its amount.
  static double CoinFishPay() { return 6 * board::PriceOf(kBuyLevel); }
  // A fish bought into `cell`, and sold from it for `coins`.
  void Place(int cell, int level) {
    // The coins stay as they were, so this save changes the board and brings no gain to explain.
    // It has to come before a sale, which is checked against the fish that the cell held in the
    // save before.
    game_.levelNowList[cell] = level;
    referee_.Saved(game_, last_);
  }
  void Sell(int cell, double coins) {
    // The emptied cell and the coins have to arrive in one save, because a sale is recognised by
    // comparing the save before with the save after.
    game_.levelNowList[cell] = kEmptyCell;
    Pay(coins);
  }
  void Merge() {
    // One step down of mixCount is a merge target reached, which explains one request for a red
    // packet and no more.
    --game_.mixCount;
    referee_.Saved(game_, last_);
  }
  void Pay(double coins, int packets = 0) {
    // Coins and red packets go into the same save, as a lap pays both. The gain is judged at the
    // time and with the windows of the last look, since paying moves no clock.
    game_.coins += coins;
    game_.fakeRPNum += packets;
    referee_.Saved(game_, last_);
  }
  // The boost multiplies the coins alone; the single red packet of a lap stays one.
  void Lap(int level = kPondLevel, double boost = 1) { Pay(boost * board::LapIncome(level), 1); }
  void Unlock() {
    // Saved without its payment, so the referee has to remember the unlock as unpaid until a later
    // Pay or video settles it.
    ++game_.unLockLevel;
    referee_.Saved(game_, last_);
  }
  // At the game time of the last look, with the windows open then, and asked by what the finger
  // that was lifted had pressed, if anything.
  void Video(int video, Step step, bool paysCoins = false, std::string touched = "") {
    // A copy, so that the pressed control counts for this one piece of news and does not stick to
    // the steps after it.
    MoneySight sight = last_;
    sight.touched = std::move(touched);
    referee_.Heard({.video = video, .step = step, .paysCoins = paysCoins}, sight);
  }
  void Packet() { referee_.AskedForPacket(last_.gameSeconds); }
  void Refused() { referee_.Refused(last_.gameSeconds); }
  // With no amount, the request leaves the sum to the service. With one, it is held against the
  // tier that was selected when the video was asked for.
  void AskToWithdraw(std::optional<int> fen = std::nullopt) {
    referee_.AskedToWithdraw(last_.gameSeconds, {.fen = fen});
  }
  void Withdrew(bool wasAsked) { referee_.Withdrew(wasAsked, "30 fen of coins"); }
  // The process ends, and starts again on what it saved, at the wall clock's `minutes` past ten.
  void Restart(double minutes) {
    // The end comes first, since it closes the absence's account of unsaved seconds. The game
    // clock starts afresh in the new process, so the next Play gives small seconds again, such as
    // 2.5.
    referee_.End();
    referee_.Begin(game_, kTen.PlusSeconds(minutes * kMinute));
  }
  // The popup pays for the absence that it measured.
  void PayAbsence(double seconds, int times = 1) {
    MoneySight open = last_;
    // Absence earns half the pond's income, rounded down: at an income of 10 a second, 90 s would
    // offer 450. A negative time offers 0. `times` is 2 when the player doubles the offer.
    open.offlineOffer = std::floor(board::PondIncome(game_) * std::max(seconds, 0.0) * 0.5);
    // The minutes are worked back from the last look so that neither clock moves: 150,000 ms past
    // ten gives 2.5. The offer has to be seen before it is paid, so this look precedes the Pay.
    Play((last_.now.ms - kTen.ms) / 1000.0 / kMinute, last_.gameSeconds, open);
    Pay(times * *open.offlineOffer);
  }

  std::vector<std::string> Faults() { return referee_.TakeFaults(); }
  const MoneyTally& tally() const { return referee_.tally(); }

 private:
  const LocalTime kTen = LocalTime::From({2026, 3, 1, 10});
  Game game_ = Opening();
  // Initialised from game_, which therefore has to be declared before it. The constructor sets
  // game_ first, so the referee opens on the story's own opening and not on the default one.
  MoneyReferee referee_{game_};
  MoneySight last_;
  std::vector<std::string> windows_{"UIGameMain"};
  bool hasCoinFish_ = false, isFalseMode_ = false;
  // In fen. It is the amount that a withdrawal has to ask for, unless a story selects another tier
  // before the video is asked for.
  int tierFen_ = 30;
  double stalled_ = 0;
};

struct Case {
  const char* story;
  std::function<void(Story&)> tell;
  // An exact count: a referee that reports too much fails the story just as one that misses
  // something does.
  int faults;
  // Left out by the rows that start from the usual game; only a story that needs another balance
  // or pond gives its own.
  Game opening = Story::Opening();
};

// A balance whose last binary place is 128 coins, with a fish beside the one in the pond whose
// boosted lap rounds to the same coins as that one's plain lap.
constexpr int kHalfPondLevel = kPondLevel - 1;
Game HugeBalance() {
  Game game = Story::Opening();
  // Doubles between 2^59, about 5.76e17, and 2^60 lie 2^7 = 128 apart. A lap added to this balance
  // is rounded to a multiple of 128, so the gain read back from two saves can be up to 64 coins
  // off what the lap pays, and an exact comparison would refuse it.
  game.coins = 6e17;
  game.levelNowList[1] = kHalfPondLevel;
  board::SendToPond(game, {1, kHalfPondLevel});
  return game;
}

// In the false mode, a coin offer's video given up in a stall, and a red bag's asked next, which
// hears the coin offer's late answer as its own.
void HearGivenUpAnswer(Story& s) {
  s.SetFalseMode(true);
  s.Open(kCoinOfferWindow, 1);
  s.Video(1, Step::kAsked);
  // The request is made at game second 1. By the Close at 2 the machine has counted 302 s, over
  // the limit of 300, while the game's clock shows only 1 s gone. Without the stall the request
  // would still be alive and would hear its own answer.
  s.Stall(MoneyReferee::kGiveUpSeconds + 1);
  s.Close(kCoinOfferWindow, 2);
  s.Open(kRedBagWindow, 3);
  // Has to come after the stall: only a request made once the earlier one was given up can hear
  // the earlier one's answer.
  s.Video(2, Step::kAsked);
  s.Play(1, 35);
  s.Video(1, Step::kWatched);
}

// Each story, told to a referee of its own, brings as many faults as it says.
void ExpectFaults(std::span<const Case> cases) {
  for (const Case& each : cases) {
    Story story(each.opening);
    each.tell(story);
    // No time passes between the end of a story and this. A watched video that brings nothing is
    // judged only once its time to act is over, so stories about one end with a look some seconds
    // later.
    const std::vector<std::string> faults = story.Faults();
    // An EXPECT lets the remaining stories run after a wrong count, and the faults are printed
    // because the number alone does not tell which payment was refused.
    EXPECT_EQ(std::ssize(faults), each.faults)
        << each.story << ": " << testing::PrintToString(faults);
  }
}

using MoneyRefereeTest = EngineTest;

TEST_F(MoneyRefereeTest, ExplainsEveryGainAndRefusesTheRest) {
  // The stories capture this by reference, which holds because ExpectFaults tells them before the
  // test function returns.
  const double lapSeconds = board::LapSeconds(kPondLevel);
  const Case cases[] = {
      {"laps at their pace",
       [&](Story& s) {
         for (int lap = 1; lap <= 20; ++lap) {
           // Both clocks move on by one lap per turn, so each payment uses up what has accrued
           // since the one before.
           s.Play(lap * lapSeconds / kMinute, lap * lapSeconds);
           s.Lap();
         }
       },
       0},
      {"boosted laps on a huge balance, one of which rounds to another fish's plain lap",
       [&](Story& s) {
         MoneySight boosted{.isSpeedUp = true};
         // The speed-up has to be seen from second 0, so that the first lap is already earned at
         // double pace.
         s.Play(0, 0, boosted);
         for (int lap = 1; lap <= 5; ++lap) {
           s.Play(lap * lapSeconds / kMinute, lap * lapSeconds, boosted);
           // Paid while the other fish's lap is still owed as well. If these coins were charged to
           // that fish as a plain lap, they could leave too little for its doubled lap, which is
           // paid next.
           s.Lap(kHalfPondLevel, 2);
           s.Lap(kPondLevel, 2);
         }
       },
       0, HugeBalance()},
      {"a lap paid twice",
       [&](Story& s) {
         s.Play(0, 0);
         s.Play(lapSeconds / kMinute, lapSeconds);
         s.Lap();
         // Time for one lap has passed, and the payment before this one has used it up.
         s.Lap();
       },
       1},
      {"coins from nowhere",
       [](Story& s) {
         s.Play(0, 0);
         s.Pay(123);
       },
       1},
      {"a red packet from nowhere",
       [](Story& s) {
         s.Play(0, 0);
         s.Pay(0, 10000);
       },
       1},
      {"an unlock paid in coins, or by a video",
       [](Story& s) {
         s.Play(0, 0);
         s.Unlock();
         s.Pay(rules::UnlockCoins(10));
         s.Unlock();
         s.Open(kUnlockWindow, 1);
         s.Video(1, Step::kAsked);
         s.Video(1, Step::kWatched);
         s.Pay(0, 10000);
       },
       0},
      {"a late video that pays the unlock which the coins paid",
       [](Story& s) {
         s.Play(0, 0);
         s.Unlock();
         s.Open(kUnlockWindow, 0);
         s.Video(1, Step::kAsked);
         s.Pay(rules::UnlockCoins(10));
         s.Unlock();
         s.Play(0.5, 30);
         s.Video(1, Step::kWatched);
         // By now level 11 is unlocked and unpaid, but video 1 was asked for level 10, which the
         // coins had settled. A video pays the unlock that it was asked for, not whichever one is
         // open when it answers.
         s.Pay(0, 10000);
       },
       1},
      {"an unlock that two videos pay",
       [](Story& s) {
         s.Play(0, 0);
         s.Unlock();
         s.Open(kUnlockWindow, 0);
         s.Video(1, Step::kAsked);
         s.Video(2, Step::kAsked);
         s.Video(1, Step::kWatched);
         s.Pay(0, 10000);
         s.Video(2, Step::kWatched);
         s.Pay(0, 10000);
       },
       1},
      {"a video paid after its answer was dropped",
       [](Story& s) {
         s.Play(0, 0);
         s.Unlock();
         s.Open(kUnlockWindow, 0);
         s.Video(1, Step::kAsked);
         s.Video(1, Step::kUnwatched);
         // The unwatched answer has ended the request, so the unlock, though still unpaid, has no
         // video left to pay it.
         s.Pay(0, 10000);
       },
       1},
      {"an absence paid once, in double",
       [](Story& s) {
         s.Play(0, 0);
         s.Restart(120);
         s.Play(120, 2.5);
         // Two hours at half the income, doubled, come to the full income of 7,200 s, the most
         // that this absence can bring.
         s.PayAbsence(2 * kHour, 2);
       },
       0},
      {"an absence that overlaps play",
       [&](Story& s) {
         s.Play(0, 0);
         s.Play(30, 30 * kMinute - 1);
         s.Lap();
         s.Restart(150);
         s.Play(150, 2.5);
         // The last look and save are at 10:30 and the restart is at 12:30, so two hours were
         // spent away. Two and a half would pay the first half hour of play a second time.
         s.PayAbsence(2.5 * kHour);
       },
       1},
      {"a clock set back, and then an absence paid twice",
       [](Story& s) {
         s.Play(0, 0);
         s.Restart(-3 * 24 * 60);
         s.Play(-3 * 24 * 60, 2.5);
         // The process starts three days before the wall-clock time at which it ended, so no time
         // has gone by that this minute could pay for.
         s.PayAbsence(kMinute);
         s.Restart(24 * 60);
         s.Play(24 * 60, 2.5);
         s.PayAbsence(24 * kHour);
         s.PayAbsence(24 * kHour);
       },
       2},
      {"thirty minutes of play with no save, a kill, and thirty-one minutes paid as absence",
       [](Story& s) {
         s.Play(0, 0);
         s.Play(30, 30 * kMinute);
         s.Restart(31);
         s.Play(31, 2.5);
         s.PayAbsence(31 * kMinute);
       },
       1},
      {"a minute of absence after a kill, paid with the seconds since the game last noted the time",
       [](Story& s) {
         s.Play(0, 0);
         s.Play(30, 30 * kMinute);
         s.Restart(31);
         s.Play(31, 2.5);
         // The game was last seen at 10:30 and starts again at 10:31, which makes 60 s away. The 5
         // s on top are allowed because the time noted before a kill can be that old. The 31
         // minutes of the story before also count the half hour played, and are refused.
         s.PayAbsence(kMinute + MoneyReferee::kBeatSeconds);
       },
       0},
      {"a coin offer paid by its video, once after the player only closed it",
       [](Story& s) {
         s.Open(kCoinOfferWindow, 1);
         s.Video(1, Step::kAsked);
         s.Video(1, Step::kWatched);
         s.Pay(kCoinOffer);
         s.Close(kCoinOfferWindow, 2);
         s.Open(kCoinOfferWindow, 10);
         s.Video(2, Step::kAsked);
         s.Close(kCoinOfferWindow, 41);
         // The window has closed but has not been shown again, so the offer still belongs to this
         // video and may be paid late.
         s.Video(2, Step::kWatched);
         s.Pay(kCoinOffer);
       },
       0},
      {"a coin offer shown afresh, whose earlier video then pays nothing",
       [](Story& s) {
         s.Open(kCoinOfferWindow, 1);
         s.Video(1, Step::kAsked);
         s.Close(kCoinOfferWindow, 32);
         // A new showing before the answer moves the earlier video on, so paying nothing is right
         // here and no fault is expected.
         s.Open(kCoinOfferWindow, 33);
         s.Video(1, Step::kWatched);
         s.Play(1, 40);
       },
       0},
      {"a coin offer closed and shown again, and its amount paid on the answers of two videos",
       [](Story& s) {
         s.Open(kCoinOfferWindow, 1);
         s.Video(1, Step::kAsked);
         s.Close(kCoinOfferWindow, 32);
         s.Open(kCoinOfferWindow, 33);
         s.Video(2, Step::kAsked);
         s.Video(1, Step::kWatched);
         s.Pay(kCoinOffer);
         s.Play(1, 45);
         s.Video(2, Step::kWatched);
         s.Pay(kCoinOffer);
       },
       2},
      {"a coin offer paid twice by one video, and once with none",
       [](Story& s) {
         s.Open(kCoinOfferWindow, 1);
         s.Video(1, Step::kAsked);
         s.Video(1, Step::kWatched);
         s.Pay(kCoinOffer);
         s.Pay(kCoinOffer);
         s.Close(kCoinOfferWindow, 2);
         s.Open(kCoinOfferWindow, 3);
         s.Pay(kCoinOffer);
       },
       2},
      {"a coin offer whose video was watched to its end and paid nothing",
       [](Story& s) {
         s.Open(kCoinOfferWindow, 1);
         s.Video(1, Step::kAsked);
         s.Video(1, Step::kWatched);
         s.Play(1, 10);
       },
       1},
      {"a coin offer's late answer that pays the coin fish, whose own answer pays nothing",
       [](Story& s) {
         s.ShowCoinFish();
         s.Open(kCoinOfferWindow, 1);
         s.Video(1, Step::kAsked);
         s.Close(kCoinOfferWindow, 32);
         s.Open(kCoinFishWindow, 33);
         s.Video(2, Step::kAsked);
         // Only about 32 s after it was asked for, video 1 has not been given up, so its answer
         // may not be heard by the coin fish's request. Compare HearGivenUpAnswer, where a stall
         // makes that legitimate.
         s.Video(1, Step::kWatched);
         s.Pay(Story::CoinFishPay());
         s.Close(kCoinFishWindow, 42);
         s.Video(2, Step::kWatched);
         s.Play(1, 60);
       },
       2},
      {"a coin fish that spills its coins, and whose video pays it",
       [](Story& s) {
         s.ShowCoinFish();
         s.Play(0, 1);
         for (int spill = 0; spill < 6; ++spill) s.Pay(5);
         s.Open(kCoinFishWindow, 2);
         s.Video(1, Step::kAsked);
         s.Video(1, Step::kWatched);
         s.Pay(Story::CoinFishPay());
       },
       0},
      {"a coin fish that spills once too often, and whose video pays it twice",
       [](Story& s) {
         s.ShowCoinFish();
         s.Play(0, 1);
         // Six spills are explained, as the story before shows, so the seventh is one fault. The
         // second payment on the video is the other.
         for (int spill = 0; spill < 7; ++spill) s.Pay(5);
         s.Open(kCoinFishWindow, 2);
         s.Video(1, Step::kAsked);
         s.Video(1, Step::kWatched);
         s.Pay(Story::CoinFishPay());
         s.Pay(Story::CoinFishPay());
       },
       2},
      {"a fish sold for half its price",
       [](Story& s) {
         s.Play(0, 0);
         s.Place(1, 3);
         s.Sell(1, board::PriceOf(3) / 2);
       },
       0},
      {"a fish sold for its whole price, and one that was not there",
       [](Story& s) {
         s.Play(0, 0);
         s.Place(1, 3);
         s.Sell(1, board::PriceOf(3));
         // Half the price is the right amount, but cell 2 held no fish in the save before: the
         // opening fills cell 0 and Place filled cell 1.
         s.Sell(2, board::PriceOf(3) / 2);
       },
       2},
      {"a coupon video's red packets paid once",
       [](Story& s) {
         s.Play(0, 0);
         s.Video(1, Step::kAsked, true);
         s.Video(1, Step::kWatched, true);
         s.Pay(0, page::BonusFor(1000).max);
       },
       0},
      {"a coupon video's red packets paid above its range, and again",
       [](Story& s) {
         s.Play(0, 0);
         s.Video(1, Step::kAsked, true);
         s.Video(1, Step::kWatched, true);
         // One past the top of the range, which itself is still allowed.
         s.Pay(0, page::BonusFor(1000).max + 1);
         s.Video(2, Step::kAsked, true);
         s.Video(2, Step::kWatched, true);
         s.Pay(0, page::BonusFor(1000).max);
         s.Pay(0, page::BonusFor(1000).max);
       },
       2},
      {"a red packet for a merge target, and one as a red bag's video answers in the false mode",
       [](Story& s) {
         s.SetFalseMode(true);
         s.Play(0, 0);
         s.Merge();
         s.Packet();
         s.Open(kRedBagWindow, 1);
         s.Video(1, Step::kAsked);
         s.Play(1, 40);
         s.Video(1, Step::kWatched);
         s.Packet();
       },
       0},
      {"a red bag's video that answers in the false mode after a relogin made the scene again, and "
       "its red packet asked for as it answers, then one more red packet on nothing",
       [](Story& s) {
         s.SetFalseMode(true);
         s.Open(kRedBagWindow, 1);
         s.Video(1, Step::kAsked);
         s.Relogin(20);
         s.Play(1, 40);
         s.Video(1, Step::kWatched);
         s.Packet();
         s.Play(1, 41);
         // The answer at 40 explained the packet before this one, relogin or not. Nothing is left
         // to explain a second.
         s.Packet();
       },
       1},
      {"a red bag's video that answers in the false mode while the sign-in screen is up, and its "
       "red packet asked for as the main screen comes back",
       [](Story& s) {
         s.SetFalseMode(true);
         s.Open(kRedBagWindow, 1);
         s.Video(1, Step::kAsked);
         s.SignOut(20);
         s.Video(1, Step::kWatched);
         // The sign-in screen stays up until game second 60, 40 s after the answer. The packet can
         // only be asked for once the main screen is back, so the wait must not count against the
         // video.
         s.Relogin(40, 20);
         s.Packet();
       },
       0},
      {"a red packet on the answer of the video that the forecast asked for by itself under an "
       "unlock popup, and one on the answer of the popup's own",
       [](Story& s) {
         s.SetFalseMode(true);
         s.Open(kForecastWindow, 1);
         s.Unlock();
         s.Open(kUnlockWindow, 2);
         // No finger asked for this one, so no control is named, although the unlock popup is in
         // front. The popup's own request, below, is told apart by the button that it gives.
         s.Video(1, Step::kAsked);
         s.Close(kForecastWindow, 3);
         s.Video(1, Step::kWatched);
         s.Packet();
         s.Video(2, Step::kAsked, false, kUnlockPacketButton);
         s.Video(2, Step::kWatched);
         s.Packet();
       },
       1},
      {"a red packet that the red bag asks for on the answer it heard in place of its own",
       [](Story& s) {
         HearGivenUpAnswer(s);
         s.Packet();
         s.Play(1, 45);
         s.Video(2, Step::kWatched);
         s.Play(1, 60);
       },
       0},
      {"a red packet asked for again on the red bag's own answer, which nothing was owed",
       [](Story& s) {
         HearGivenUpAnswer(s);
         s.Packet();
         s.Play(1, 45);
         s.Video(2, Step::kWatched);
         // The red bag's request ended when it heard video 1's answer, and the packet for that has
         // been asked for. Its own answer is owed nothing: silence is right in the story before,
         // and a packet is a fault here.
         s.Packet();
         s.Play(1, 60);
       },
       1},
      {"one merge target, a coin video watched 6 s before, and two red packets asked for",
       [](Story& s) {
         s.Play(0, 0);
         s.Open(kRedBagWindow, 1);
         s.Video(1, Step::kAsked, true);
         s.Play(1, 4);
         s.Video(1, Step::kWatched, true);
         s.Play(1, 10);
         s.Merge();
         s.Packet();
         // The merge target explains one packet. The video, which pays coins and was watched at
         // second 4, cannot explain the other.
         s.Packet();
       },
       1},
      {"a red packet asked for as a coin offer's answer comes, and none for the coin offer",
       [](Story& s) {
         s.Open(kCoinOfferWindow, 1);
         s.Video(1, Step::kAsked);
         s.Close(kCoinOfferWindow, 32);
         s.Video(1, Step::kWatched);
         s.Packet();
         s.Play(1, 40);
       },
       1},
      {"a withdrawal that the withdraw page's video brings after the page was closed",
       [](Story& s) {
         s.Open(kWithdrawWindow, 1);
         s.Video(1, Step::kAsked);
         s.Close(kWithdrawWindow, 32);
         s.Video(1, Step::kWatched);
         s.AskToWithdraw();
         s.Withdrew(true);
         s.Play(1, 40);
       },
       0},
      {"a withdrawal that was not asked for, one that a coin offer's answer asked for, and a "
       "withdrawal's video that brought none",
       [](Story& s) {
         s.Play(0, 0);
         s.Withdrew(false);
         s.Open(kCoinOfferWindow, 1);
         s.Video(1, Step::kAsked);
         s.Video(1, Step::kWatched);
         s.AskToWithdraw();
         s.Close(kCoinOfferWindow, 2);
         s.Open(kWithdrawWindow, 3);
         s.Video(2, Step::kAsked);
         s.Video(2, Step::kWatched);
         s.Play(1, 10);
       },
       3},
      {"withdrawals of the withdrawal window that its closing and another row chosen moved on, "
       "which withdraw nothing",
       [](Story& s) {
         s.Open(kWithdrawalWindow, 1);
         s.Video(1, Step::kAsked, false, kWithdrawButton);
         s.Close(kWithdrawalWindow, 32);
         s.Video(1, Step::kWatched);
         s.Play(1, 40);
         s.Open(kWithdrawalWindow, 41);
         s.Video(2, Step::kAsked, false, kWithdrawButton);
         // The selected amount stays at 30 fen; it is the press on a tier's row that moves the
         // waiting withdrawal on.
         s.Play(1, 73, {.touched = kTierRow});
         s.Video(2, Step::kWatched);
         s.Play(1, 80);
       },
       0},
      {"a withdrawal window's withdrawal paid once, after its gain video paid nothing",
       [](Story& s) {
         s.Open(kWithdrawalWindow, 1);
         s.Video(1, Step::kAsked, false, kGainButton);
         s.Video(1, Step::kWatched);
         s.Play(1, 10);
         // Same window, same showing and same tier as the request before. Only the pressed button
         // tells a withdrawal, which owes a request, from a gain video, which owes none.
         s.Video(2, Step::kAsked, false, kWithdrawButton);
         s.Video(2, Step::kWatched);
         s.AskToWithdraw();
         s.Play(1, 20);
       },
       0},
      // The gain button acts wherever the finger is lifted, so a drag from it that ends over the
      // withdraw button asks for the gain video that it pressed for.
      {"the false panel's gain video, pressed for and lifted over its withdraw button, which "
       "rightly withdraws nothing, and then that button's own video, which wrongly does too",
       [](Story& s) {
         s.Open(kWithdrawalWindow, 1);
         s.Video(1, Step::kAsked, false, kFalseGainButton);
         s.Video(1, Step::kWatched);
         s.Open("UIRBGainRedBag", 2);
         s.Play(1, 10);
         s.Close("UIRBGainRedBag", 11);
         s.Video(2, Step::kAsked, false, kFalseWithdrawButton);
         s.Video(2, Step::kWatched);
         s.Play(1, 20);
       },
       1},
      {"a withdrawal video answered as the gain video asked next, a gain video that withdraws, "
       "and a withdrawal asked for twice",
       [](Story& s) {
         s.Open(kWithdrawalWindow, 1);
         s.Video(1, Step::kAsked, false, kWithdrawButton);
         s.Play(1, 32);
         s.Video(2, Step::kAsked, false, kGainButton);
         s.Video(1, Step::kWatched);
         s.Play(1, 40);
         s.Video(2, Step::kWatched);
         s.AskToWithdraw();
         s.AskToWithdraw();
         s.Play(1, 50);
       },
       3},
      {"a coupon video whose window opens after the page that asked was closed",
       [](Story& s) {
         s.Open(kWithdrawWindow, 1);
         s.Video(1, Step::kAsked, true);
         s.Close(kWithdrawWindow, 32);
         s.Video(1, Step::kWatched, true);
         s.Open(kCouponWindow, 33);
         s.Pay(0, page::BonusFor(1000).max);
         s.Play(1, 40);
       },
       0},
      {"a coupon video given up in a stall, whose late skip ends the request of a coupon video "
       "that "
       "then never opens its window",
       [](Story& s) {
         s.Open(kCoinOfferWindow, 1);
         s.Video(1, Step::kAsked);
         s.Stall(MoneyReferee::kGiveUpSeconds + 1);
         s.Close(kCoinOfferWindow, 2);
         s.Open(kWithdrawWindow, 3);
         s.Video(2, Step::kAsked, true);
         s.Play(1, 32);
         // Video 1 was given up in the stall, so its late skip is heard by the coupon's request
         // and ends it. When video 2 is then watched to its end, no coupon window is owed for it.
         s.Video(1, Step::kUnwatched);
         s.Play(1, 50);
         s.Video(2, Step::kWatched, true);
         s.Play(1, 60);
       },
       0},
      // Once the game has given a request up, the next one that it makes hears whatever answer
      // comes.
      {"an auto-merge video given up in a stall, whose late answer the forecast's video asked "
       "next hears, and asks for the forecast's red packet",
       [](Story& s) {
         s.SetFalseMode(true);
         s.Open(kAutoMergeWindow, 1);
         s.Video(1, Step::kAsked);
         s.Close(kAutoMergeWindow, 32);
         s.Stall(MoneyReferee::kGiveUpSeconds + 1);
         s.Open(kForecastWindow, 33);
         s.Video(2, Step::kAsked);
         s.Close(kForecastWindow, 34);
         s.Play(1, 38);
         s.Video(1, Step::kWatched);
         // Judged by the request that heard the answer: the forecast's may ask for a packet in the
         // false mode. The next story has the roles the other way round, and a packet asked for by
         // the auto-merge offer is a fault, although a red bag's video was the one answered.
         s.Packet();
         s.Play(1, 50);
       },
       0},
      {"a red bag's video given up in a stall, whose late answer the auto-merge offer's video "
       "asked next hears, and which asks for a red packet",
       [](Story& s) {
         s.SetFalseMode(true);
         s.Open(kRedBagWindow, 1);
         s.Video(1, Step::kAsked);
         s.Close(kRedBagWindow, 32);
         s.Stall(MoneyReferee::kGiveUpSeconds + 1);
         s.Open(kAutoMergeWindow, 33);
         s.Video(2, Step::kAsked);
         s.Play(1, 38);
         s.Video(1, Step::kWatched);
         s.Packet();
         s.Play(1, 50);
       },
       1},
      {"a coupon video whose coupon window never opens",
       [](Story& s) {
         s.Open(kWithdrawWindow, 1);
         s.Video(1, Step::kAsked, true);
         s.Close(kWithdrawWindow, 32);
         // Another window opening does not stand in for the coupon window, which the answer still
         // owes.
         s.Open(kRedBagWindow, 33);
         s.Video(1, Step::kWatched, true);
         s.Play(1, 40);
       },
       1},
  };
  ExpectFaults(cases);
}

// A request is judged by what held when it was asked for: the window of the control pressed, the
// mode, the row selected, and what it was for, whatever came before its answer.
TEST_F(MoneyRefereeTest, JudgesEachRequestByWhatHeldWhenItWasAsked) {
  // The helpers up to gainVideo stop as the answer arrives, and the stories add what followed, so
  // that a right outcome and a wrong one differ in a single step.
  const auto coinOfferAcrossARelogin = [](Story& s) {
    s.Open(kCoinOfferWindow, 1);
    s.Video(1, Step::kAsked);
    s.Relogin(20);
    s.Play(1, 40);
    s.Video(1, Step::kWatched);
  };
  // The forecast asks by itself and closes, and purchases open it again before the answer.
  const auto forecastReopened = [](Story& s) {
    s.SetFalseMode(true);
    s.Open(kForecastWindow, 1);
    s.Video(1, Step::kAsked);
    s.Close(kForecastWindow, 2);
    // Unlike a coin offer shown again, this reopened window does not move its video on: the answer
    // still owes a red packet, and bringing none is a fault.
    s.Open(kForecastWindow, 31);
    s.Close(kForecastWindow, 32);
    s.Play(1, 40);
    s.Video(1, Step::kWatched);
  };
  const auto gainVideo = [](Story& s, bool isFalseAtAsk) {
    s.SetFalseMode(isFalseAtAsk);
    s.Open(kWithdrawalWindow, 1);
    s.Video(1, Step::kAsked, false, kFalseGainButton);
    // Flipped between the request and its answer, and made visible by the look that follows, so
    // that a referee judging by the mode at the answer would get these stories wrong.
    s.SetFalseMode(!isFalseAtAsk);
    s.Play(1, 40);
    s.Video(1, Step::kWatched);
  };
  const auto withdrawal = [](Story& s) {
    s.Open(kWithdrawalWindow, 1);
    s.Video(1, Step::kAsked, false, kWithdrawButton);
  };
  const auto signInFor = [](Story& s, double away) {
    s.Play(0, 0);
    // There is no Restart here: the process goes on, so the absence has to be measured from the
    // time spent away from the main screen.
    s.Relogin(10, away);
  };
  const Case cases[] = {
      {"the withdrawal window's gain video, pressed in the step in which the coin fish opened over "
       "the window, whose answer asks for its red packet in the false mode",
       [](Story& s) {
         s.SetFalseMode(true);
         s.ShowCoinFish();
         s.Open(kWithdrawalWindow, 1);
         s.Open(kCoinFishWindow, 2);
         // The coin fish's window is in front by now, but the pressed control belongs to the
         // withdrawal window, and that decides whose video it is.
         s.Video(1, Step::kAsked, false, kFalseGainButton);
         s.Video(1, Step::kWatched);
         s.Packet();
         s.Play(1, 10);
       },
       0},
      {"a coin offer's video watched after a relogin, which pays the offer",
       [&](Story& s) {
         coinOfferAcrossARelogin(s);
         s.Pay(kCoinOffer);
         s.Play(1, 50);
       },
       0},
      {"a coin offer's video watched after a relogin, which pays nothing",
       [&](Story& s) {
         coinOfferAcrossARelogin(s);
         s.Play(1, 50);
       },
       1},
      {"the forecast's video, its window reopened by the game, which asks for its red packet",
       [&](Story& s) {
         forecastReopened(s);
         s.Packet();
         s.Play(1, 50);
       },
       0},
      {"the forecast's video, its window reopened by the game, which asks for none",
       [&](Story& s) {
         forecastReopened(s);
         s.Play(1, 50);
       },
       1},
      {"a withdrawal asked for after the withdrawal window closed",
       [&](Story& s) {
         withdrawal(s);
         s.Close(kWithdrawalWindow, 2);
         s.Play(1, 40);
         s.Video(1, Step::kWatched);
         // The amount matches the tier, yet the closed window had already called the withdrawal
         // off, so any request on this answer is a fault.
         s.AskToWithdraw(30);
         s.Play(1, 50);
       },
       1},
      {"a withdrawal after a relogin, which withdraws nothing",
       [&](Story& s) {
         withdrawal(s);
         s.Relogin(20);
         s.Play(1, 40);
         s.Video(1, Step::kWatched);
         s.Play(1, 50);
       },
       0},
      {"a withdrawal at the tier pressed",
       [&](Story& s) {
         withdrawal(s);
         s.Play(1, 40);
         s.Video(1, Step::kWatched);
         s.AskToWithdraw(30);
         s.Play(1, 50);
       },
       0},
      {"a withdrawal at a tier chosen after the press",
       [&](Story& s) {
         withdrawal(s);
         s.SelectTier(50);
         s.Play(1, 40);
         s.Video(1, Step::kWatched);
         // The request was made with 30 fen selected and may withdraw only that, even though the
         // window shows 50 by the time of the answer.
         s.AskToWithdraw(50);
         s.Play(1, 50);
       },
       1},
      {"a gain video asked for in the false mode and answered in the true one, with its packet",
       [&](Story& s) {
         gainVideo(s, true);
         s.Packet();
         s.Play(1, 50);
       },
       0},
      {"a gain video asked for in the false mode and answered in the true one, with no packet",
       [&](Story& s) {
         gainVideo(s, true);
         s.Play(1, 50);
       },
       1},
      {"a gain video asked for in the true mode and answered in the false one, with a packet",
       [&](Story& s) {
         gainVideo(s, false);
         s.Packet();
         s.Play(1, 50);
       },
       1},
      {"a minute and a half on the sign-in screen, paid as absence",
       [&](Story& s) {
         signInFor(s, 90);
         s.PayAbsence(90);
       },
       0},
      {"a minute and a half on the sign-in screen, of which the offline offer pays none",
       [&](Story& s) {
         signInFor(s, 90);
         // Offers and pays 0 coins, so no gain is there to refuse. The fault is the 90 s that the
         // offer should have covered.
         s.PayAbsence(0);
       },
       1},
      {"an install in the false mode, whose red packet is asked for at once, and a merge "
       "target's asked for later",
       [](Story& s) {
         s.SetFalseMode(true);
         s.Play(0, 0);
         s.Merge();
         s.Install();
         // An install may bring its packet only for a limited time, while a merge target waits.
         // Charging this packet to the merge target could leave the one asked for 30 s later with
         // no source.
         s.Packet();
         s.Play(1, 30);
         s.Packet();
       },
       0},
      {"an install in the false mode, and two red packets asked for on it",
       [](Story& s) {
         s.SetFalseMode(true);
         s.Play(0, 0);
         s.Install();
         s.Packet();
         s.Packet();
       },
       1},
      {"an install in the true mode, which the service pays in coins, and a red packet asked for "
       "on it",
       [](Story& s) {
         s.Play(0, 0);
         s.Install();
         s.Packet();
       },
       1},
  };
  ExpectFaults(cases);
}

// Every video watched is told apart once: paid, moved on, or given up, and a refusal is counted
// only while a video is owed an answer.
TEST_F(MoneyRefereeTest, AccountsForEveryVideoWatched) {
  // Told outside the tables because the tally is checked as well as the faults.
  Story s;
  s.Open(kCoinOfferWindow, 1);
  s.Video(1, Step::kAsked);
  s.Refused();
  s.Video(1, Step::kWatched);
  s.Pay(kCoinOffer);
  s.Refused();
  s.Close(kCoinOfferWindow, 2);
  s.Open(kCoinOfferWindow, 3);
  s.Video(2, Step::kAsked);
  s.Close(kCoinOfferWindow, 34);
  s.Open(kCoinOfferWindow, 35);
  // The coin offer was shown again at second 35, so video 2 has moved on and its answer rightly
  // brings nothing.
  s.Video(2, Step::kWatched);
  s.Video(3, Step::kAsked);
  // Video 3 was asked for at 35, so its answer comes 365 s later, past the 300 s after which the
  // game gives up. It pays nothing, and that is no fault.
  s.Play(1, 400);
  s.Video(3, Step::kWatched);
  s.Play(1, 410);
  EXPECT_THAT(s.Faults(), testing::IsEmpty());
  EXPECT_EQ(s.tally().VideoLine(),
            "videos: 3 watched, 1 paid, 1 moved on, 2 refused, 0 unaccounted");
}

}  // namespace
}  // namespace soak
