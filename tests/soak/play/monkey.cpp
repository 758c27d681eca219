#include "soak/play/monkey.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <glm/common.hpp>
#include <span>

#include "engine/core/object.h"
#include "engine/draw/effects.h"
#include "engine/platform/clock.h"
#include "engine/platform/device.h"
#include "engine/platform/random.h"
#include "engine/platform/strings.h"
#include "framework/saves/stored_record.h"
#include "game/board/fish_item.h"
#include "game/main_screen/ui_game_main.h"
#include "simulator/simulator.h"
#include "soak/play/sight.h"
#include "soak/play/sitting.h"
#include "soak/play/way_back.h"

namespace soak {
namespace {

// A value that is listed twice comes twice as often.
struct ServiceValues {
  std::string_view key;
  std::vector<std::string_view> values;
};

const ServiceValues kServiceValues[] = {
    {"login", {"ok", "ok", "fail", "silent"}},
    {"video", {"ok", "ok", "ok", "ok", "error", "skip", "silent"}},
    {"withdraw", {"ok", "ok", "fail", "silent"}},
    {"latency", {"0", "0.05", "0.05", "0.05", "0.3", "1", "4", "35"}},
    {"tof", {"1", "0", "-1"}},
    {"ibu", {"false", "true"}},
    {"channel", {"local", "baidu"}},
    {"gameConfig", {"", R"({"param1":"-1","param2":"2","param3":"3","param4":"1"})", "{broken"}},
    {"coins", {"0", "2999", "3000", "60000", "5000000"}},
    {"redPackets", {"0", "3000", "60000", "5000000"}},
    {"level", {"1", "4", "30", "200"}},
};

// Roads that chance alone would seldom follow to their end.
constexpr std::string_view kErrands[] = {
    "btnWithdraw TxBtn",
    "btnWithdraw TxBtn btnAd",
    "btnWithdraw btnWithdrawCash",
    "btnWithdraw btnAd btnAd btnAd btnGain",
    "TxPage ClickTxBtn",
    "TxPage ClickAdsBtn ClickDoubleGetBtn",
    "autoBtn ClickAutoMixBtn",
    "speedUp",
    "qipao",
    "ClickBoxBtn",
    "ClickCoinFishBtn ClickCoinFishBtn ClickGetBtn",
    "shop buyBtn buyBtn buyBtn",
};

constexpr float kVideoSeconds = 3.3f;

// The buttons that ask for a video, or take the other choice of an offer that has one.
constexpr std::string_view kVideoButtons[] = {"ClickRPGetBtn",   "ClickGetBtn", "ClickDoubleGetBtn",
                                              "ClickAutoMixBtn", "ClickAdsBtn", "ClickTxBtn",
                                              "btnAd",           "RBBtn",       "speedUp",
                                              "btnGain"};
// Windows that offer something for a video.
constexpr std::string_view kVideoOffers[] = {"UIUnlock", "UIAddCoin",       "UICoinFish",
                                             "UIAuoMix", "UIGetRp",         "UIRBGainRedBag",
                                             "UITXPage", "UIRBPassLvRedBag"};
// Slower than the 30 s that the video-wait overlay waits, or nearly so.
constexpr std::string_view kSlowLatencies[] = {"8", "31", "35", "40"};
constexpr float kOverlaySeconds = 31;

// An offer that a video pays for, and the way to it from the main screen. The way is taken with
// the service quick, and the video asked for with it slow.
struct OfferRoad {
  std::string_view way, video;
};
constexpr OfferRoad kOfferRoads[] = {
    {"addCoinBtn", "UIAddCoin/ClickGetBtn"},
    {"ClickCoinFishBtn", "UICoinFish/ClickGetBtn"},
    {"qipao", "UIRBPassLvRedBag/openBtn"},
    {"TxPage", "UITXPage/ClickAdsBtn"},
    {"btnWithdraw", "TxBtn"},
    // The withdrawal window's other video, which brings a gain window.
    {"btnWithdraw", "adBtn"},
    {"TxPage UITXPage/ClickTxBtn", "UIAdsTips/ClickTXBtn"},
    // A merge may open the unlock popup, whose video brings the level's red packet.
    {"merge merge merge", "UIUnlock/ClickRPGetBtn"},
    // 再领一个, once the red bag's own video has paid.
    {"qipao UIRBPassLvRedBag/openBtn video", "UIRBGainRedBag/btnAd"},
};
constexpr std::string_view kCloseButtons[] = {"ClickCloseBtn", "Close", "close", "btnClose",
                                              "BtnClose"};
constexpr int kKitCodes[] = {500, 1000, 1030, 1095, 7};
constexpr double kMinute = 60, kHour = 60 * kMinute, kDay = 24 * kHour;
constexpr double kClockJumps[] = {10 * kMinute, 5 * kHour, kDay,     kDay,
                                  400 * kDay,   -kHour,    -3 * kDay};

class Monkey {
 public:
  Monkey(std::uint64_t seed, std::ostream& script)
      : random_(seed), crossings_(~seed), sitting_(seed, OneOf({480, 540, 600}), script) {}

  MonkeyReport Play(int actions) {
    ChooseWorld();
    while (report_.actions < actions) {
      if (!IsRunning()) Start();
      if (Chance(troubleRate_)) Make(ChooseFrom(kTroubles));
      if (Chance(restartRate_)) Make(ChooseFrom(kEndings));
      if (HasLearnt() && errand_.empty() && Chance(0.015)) Make(&Monkey::BeginErrand);
      if (Chance(0.6)) Make(&Monkey::WatchVideo);
      if (IsOfferInFront() && Chance(0.1)) Make(&Monkey::AnswerLate);
      if (HasLearnt() && Chance(0.003)) Make(&Monkey::CrossOffers);
      if (HasLearnt() && crossings_.Fraction() < 0.004) Make(&Monkey::OweAcross);
      if (crossings_.Fraction() < 0.2) Make(&Monkey::TapAdvertCard);
      if (!IsRunning()) continue;

      Make(!errand_.empty() && Chance(0.85) ? &Monkey::RunErrand : ChooseFrom(kTouches));
      ++report_.actions;
      if (Chance(0.3)) sitting_.Wait(random_.Range(0.05f, 0.66f));
      if (Chance(0.02) && IsRunning()) sitting_.Do("draw");
      NoteWindows();
    }
    if (!IsRunning()) Start();
    GoBack();
    report_.withdrawals = std::ssize(simulator::ReadLedger().withdrawals);
    sitting_.Do("quit");
    report_.lines = sitting_.lines();
    report_.board = sitting_.referee().tally();
    report_.money = sitting_.money();
    return report_;
  }

 private:
  using Move = void (Monkey::*)();
  struct Weighted {
    int weight;
    Move move;
  };

  bool IsRunning() const { return sitting_.driver().IsRunning(); }
  // It gets no help through the tutorial.
  bool HasLearnt() const { return sitting_.referee().saved().isTutorial; }
  bool Chance(double share) { return random_.Fraction() < share; }

  template <class Range>
  auto Pick(const Range& range) {
    return std::begin(range)[random_.Range(0, static_cast<int>(std::size(range)))];
  }
  template <class T>
  T OneOf(std::initializer_list<T> values) {
    return Pick(values);
  }

  Move ChooseFrom(std::span<const Weighted> table) {
    int total = 0;
    for (const Weighted& row : table) total += row.weight;
    int draw = random_.Range(0, total);
    return std::ranges::find_if(table,
                                [&](const Weighted& row) { return (draw -= row.weight) < 0; })
        ->move;
  }

  // --- The world

  void ChooseWorld() {
    troubleRate_ = OneOf({0.03, 0.06, 0.15});
    // Without restarts, whatever piles up has the time to.
    restartRate_ = OneOf({0.0, 0.003, 0.01});
    if (Chance(0.75)) StoreGameUnderWay();
    for (const char* flag : {"isRealName", "isOpenShare", "isDLApkLoad"}) {
      sitting_.Do(fmt::format("setting {} {}", flag, Chance(0.5)));
    }
    for (const ServiceValues& service : kServiceValues) {
      if (Chance(0.5)) SetService(service);
    }
  }

  void StoreGameUnderWay() {
    GameSave::SaveData game{.unLockLevel = OneOf({1, 4, 5, 14, 24, 32, 33, 33}),
                            .isTutorial = true};
    game.coins = OneOf({0.0, 10.0, 100.0, 1e4, 1e6}) * std::pow(2.3, game.unLockLevel);
    for (int cell = 0; cell < kCellCount; ++cell) {
      const int level = std::max(game.unLockLevel - random_.Range(0, 3), 0);
      if (Chance(0.3)) continue;
      game.levelNowList[cell] = level;
      if (Chance(0.4)) board::SendToPond(game, {cell, level});
    }
    sitting_.Do(
        fmt::format("store {} {}", RecordKey<GameSave::SaveData>("game"), json::Write(game)));
    sitting_.Do("store-int Signin 1");
    if (Chance(0.7)) sitting_.Do("service newUser false");
  }

  void SetService(const ServiceValues& service) {
    sitting_.Do(fmt::format("service {} {}", service.key, Pick(service.values)));
  }

  void Start() {
    sitting_.Do("start");
    ++report_.starts;
    if (Chance(0.8)) sitting_.Wait(2.5f);
  }

  void NoteWindows() {
    for (const std::string& window : sitting_.driver().Windows()) {
      const auto place = std::ranges::find(catalog_, window) - catalog_.begin();
      if (place < std::ssize(catalog_)) report_.windows.set(place);
    }
  }

  // --- Trouble, which may also come in the middle of a touch

  // The kit can end the game at any frame.
  void Make(Move move) {
    if (IsRunning()) (this->*move)();
  }

  void Stall() { sitting_.Frame(OneOf({0.0f, 0.2f, 1.0f, 20.0f, 4000.0f})); }
  void Linger() { sitting_.Wait(Chance(0.03) ? 35 : random_.Range(1.0f, 4.0f)); }
  void ChangeService() { SetService(Pick(kServiceValues)); }
  void LoseFocus() { sitting_.Do("lose-focus"); }
  void SendKitMessage() { sitting_.Do(fmt::format("event kit {}", Pick(kKitCodes))); }

  void JumpClock() {
    sitting_.Do("clock " + wallclock::Now().PlusSeconds(Pick(kClockJumps)).Text());
  }

  void EndLogin() { sitting_.Do(Chance(0.5) ? "event relogin" : "event logout"); }

  // The answer comes after the overlay has given up and the player has moved on: taken the other
  // choice, closed the offer or opened the next, or ended the game while it was on its way.
  void AnswerLate() {
    sitting_.Do(fmt::format("service latency {}", Pick(kSlowLatencies)));
    if (!TryVideoButton()) TapControl();
    if (Chance(0.3)) {
      Make(ChooseFrom(kEndings));
    } else {
      sitting_.Wait(Chance(0.7) ? kOverlaySeconds : random_.Range(1.0f, 10.0f));
      for (int touch = random_.Range(1, 4); touch > 0 && IsRunning(); --touch) {
        if (!Chance(0.5) || !TryVideoButton()) Make(ChooseFrom(kTouches));
      }
    }
    sitting_.Do(fmt::format("service latency {}", OneOf({"0", "0.05", "0.3"})));
  }

  // One offer's video asked for on a slow service, its overlay left to give up, the offer closed
  // or left, and then another offer's video asked for, in either mode; and then the game is
  // ended, or its player signed in again, or left to hear the answers.
  void CrossOffers() {
    GoBack();
    // Only a negative value gives the false mode.
    sitting_.Do(fmt::format("service tof {}", OneOf({"1", "-1"})));
    const auto first = random_.Range(0, static_cast<int>(std::size(kOfferRoads)));
    if (AskOffer(kOfferRoads[first])) {
      sitting_.Wait(kOverlaySeconds);
      if (Chance(0.7)) {
        for (const std::string_view button : kCloseButtons) {
          if (sitting_.TryTap(button)) break;
        }
        sitting_.Wait(1);
      }
      const int step = random_.Range(1, static_cast<int>(std::size(kOfferRoads)));
      AskOffer(kOfferRoads[(first + step) % std::size(kOfferRoads)]);
      sitting_.Wait(random_.Range(1.0f, 45.0f));
      // The second offer's way may have ended the game already.
      const int ending = random_.Range(0, 3);
      if (ending == 0 && IsRunning()) sitting_.Do("kill");
      if (ending == 1 && IsRunning()) sitting_.Do("event relogin");
      if (ending == 2) sitting_.Wait(2 * kOverlaySeconds);
    }
    sitting_.Do(fmt::format("service latency {}", OneOf({"0", "0.05", "0.3"})));
  }

  // What may come between a video's request and its answer, on a slow service in either mode: the
  // player signed in again, at once or after a minute or more on the sign-in screen; a long frame
  // and then another offer; another row chosen in the withdrawal window; a second withdrawal;
  // purchases, which reopen the forecast; or a change of mode and another video.
  void OweAcross() {
    GoBack();
    sitting_.Do(fmt::format("service tof {}", OneOf({"1", "-1"})));
    const OfferRoad& road = Pick(kOfferRoads);
    if (AskOffer(road)) {
      sitting_.Wait(random_.Range(1.0f, 5.0f));
      switch (random_.Range(0, 7)) {
        case 0:
          SignInAgain(random_.Range(0.5f, 3.0f));
          break;
        case 1:
          SignInAgain(random_.Range(60.0f, 150.0f));
          break;
        case 2:
          sitting_.Frame(400);
          AskOffer(Pick(kOfferRoads));
          break;
        case 3:
          sitting_.TryTap(OneOf<std::string_view>({"tier0", "tier1", "tier2"}));
          break;
        case 4:
          sitting_.TryTap(road.video);
          sitting_.TryTap("UIRBWithdrawCashTip/btnAd");
          break;
        case 5:
          for (int purchase = random_.Range(2, 6); purchase > 0 && IsRunning(); --purchase) {
            Buy();
            sitting_.Wait(random_.Range(0.3f, 2.5f));
          }
          break;
        default:
          sitting_.Do(fmt::format("service tof {}", OneOf({"1", "-1"})));
          TryVideoButton();
      }
      sitting_.Do("service latency 0.05");
      sitting_.Wait(45);
    }
    sitting_.Do(fmt::format("service latency {}", OneOf({"0", "0.05", "0.3"})));
  }

  // Signed out by the service, and back from the sign-in screen after `seconds` on it.
  void SignInAgain(float seconds) {
    if (!IsRunning()) return;
    sitting_.Do(Chance(0.5) ? "event relogin" : "event logout");
    sitting_.Wait(1);
    sitting_.TryTap("btnBack");
    sitting_.Wait(seconds);
    GoBack();
  }

  // The advert cards of a gain window, which pay an install.
  void TapAdvertCard() {
    const std::vector<std::string> windows = sitting_.driver().Windows();
    if (windows.empty() || windows.back() != "UIRBGainRedBag") return;
    std::vector<Object*> cards = ControlsInFront();
    std::erase_if(cards, [](const Object* card) {
      return card->Path().find("/UIApkLoad/") == std::string::npos;
    });
    if (!cards.empty()) sitting_.Tap(CenterOf(*Pick(cards)));
  }

  // True when the video was asked for.
  bool AskOffer(const OfferRoad& road) {
    if (!IsRunning()) return false;
    sitting_.Do("service latency 0.05");
    for (const std::string_view step : Split(road.way, " ")) {
      // A drag on the way may have ended the game.
      if (!IsRunning()) return false;
      if (step == "merge") {
        DragPair();
      } else if (step == "video") {
        sitting_.Wait(kVideoSeconds + 1);
      } else {
        sitting_.TryTap(step);
      }
      sitting_.Wait(0.66f);
    }
    sitting_.Do(fmt::format("service latency {}", Pick(kSlowLatencies)));
    return sitting_.TryTap(road.video);
  }

  bool IsOfferInFront() const {
    const std::vector<std::string> windows = sitting_.driver().Windows();
    return !windows.empty() && std::ranges::count(kVideoOffers, windows.back()) > 0;
  }

  bool TryVideoButton() {
    for (int tries = 0; tries < 4; ++tries) {
      if (sitting_.TryTap(Pick(kVideoButtons))) return true;
    }
    return false;
  }

  void Leave() {
    const LocalTime later = wallclock::Now().PlusSeconds(Pick(kClockJumps));
    sitting_.Do(Chance(0.5) ? "quit" : "kill");
    if (Chance(0.5)) sitting_.Do("clock " + later.Text());
  }

  // Nobody can get in while the sign-in is out of order. Everything else stays as bad as it is.
  void GoBack() {
    sitting_.Do("service login ok");
    ReturnToMainScreen(sitting_, random_);
    ++report_.returns;
  }

  // --- Touches

  Vec2 Anywhere() {
    const Vec2 screen = ScreenSize();
    const float x = random_.Range(0.0f, screen.x);
    return {x, random_.Range(0.0f, screen.y)};
  }

  Vec2 OnControl() {
    constexpr int kTries = 3;
    const std::vector<Object*> controls = ControlsInFront();
    if (controls.empty()) return Anywhere();
    const Object* control = Pick(controls);
    for (int i = 1; i < kTries && !IsWithinReach(*control); ++i) control = Pick(controls);
    return CenterOf(*control);
  }

  Vec2 OnCell(int cell) {
    const UIGameMain* screen = MainScreen();
    return screen ? CenterOf(screen->Cell(cell).object()) : Anywhere();
  }
  Vec2 OnAnyCell() { return OnCell(random_.Range(0, kCellCount)); }

  void TapControl() { sitting_.Tap(OnControl()); }
  void TapAnywhere() { sitting_.Tap(Anywhere()); }

  // The second tap lands in the very next frames, or on whatever the first one brought up.
  void DoubleTap() {
    const Vec2 place = OnControl();
    sitting_.Tap(place);
    if (Chance(0.5)) sitting_.Frame(random_.Range(0.02f, 0.3f));
    sitting_.Tap(place);
  }

  void Buy() {
    if (!sitting_.TryTap("buy")) TapControl();
  }

  void HoldControl() {
    sitting_.Press(OnControl());
    Make(ChooseFrom(kTroubles));
    sitting_.Release();
  }

  void Drag(Vec2 from, Vec2 to) {
    sitting_.Press(from);
    sitting_.Move(glm::mix(from, to, 0.5f));
    if (Chance(0.1)) Make(ChooseFrom(kTroubles));
    if (Chance(restartRate_)) Make(ChooseFrom(kEndings));
    sitting_.Move(to);
    sitting_.Release();
  }

  void DragAnywhere() {
    const Vec2 from = Chance(0.5) ? OnControl() : Anywhere();
    Drag(from, Anywhere());
  }

  void DragFish() {
    const UIGameMain* screen = MainScreen();
    const Vec2 from = OnAnyCell();
    if (screen && Chance(0.15)) return Drag(from, CenterOf(screen->deleteBtnEffect->object()));
    Drag(from, Chance(0.8) ? OnAnyCell() : OnControl());
  }

  void DragPair() {
    if (!HasLearnt() && sitting_.TryDrag("guideFish", "guideTarget")) return;
    const auto [from, to] = board::FindPair(GameSave::Data());
    if (from < 0) return Buy();
    const Vec2 start = OnCell(from);
    Drag(start, OnCell(to));
  }

  // Left to itself, a monkey spends its day in the windows.
  void PlayBoard() {
    if (HasLearnt() && Chance(0.25)) GoBack();
    Make(OneOf<Move>({&Monkey::Buy, &Monkey::DragPair}));
  }

  void WatchVideo() {
    if (IsVideoPlaying()) sitting_.Wait(kVideoSeconds);
  }

  void BeginErrand() {
    GoBack();
    errand_ = Pick(kErrands);
  }

  void RunErrand() {
    const std::string_view target = errand_.substr(0, errand_.find(' '));
    errand_.remove_prefix(std::min(target.size() + 1, errand_.size()));
    if (!sitting_.TryTap(target)) TapControl();
    sitting_.Wait(0.66f);
  }

  static constexpr Weighted kTouches[] = {{38, &Monkey::TapControl},  {10, &Monkey::TapAnywhere},
                                          {12, &Monkey::DoubleTap},   {3, &Monkey::HoldControl},
                                          {5, &Monkey::DragAnywhere}, {12, &Monkey::DragFish},
                                          {20, &Monkey::PlayBoard}};
  static constexpr Weighted kTroubles[] = {
      {25, &Monkey::Stall},     {30, &Monkey::Linger},   {30, &Monkey::ChangeService},
      {10, &Monkey::JumpClock}, {4, &Monkey::LoseFocus}, {1, &Monkey::SendKitMessage},
      {6, &Monkey::AnswerLate}};
  static constexpr Weighted kEndings[] = {{3, &Monkey::Leave}, {2, &Monkey::EndLogin}};

  Random random_;
  // Draws when to cross a request with what comes before its answer, apart from the other draws,
  // so that a seed plays as it did until the first crossing.
  Random crossings_;
  Sitting sitting_;
  const std::vector<std::string> catalog_ = Driver::Catalog();
  // The targets that are still to be tapped.
  std::string_view errand_;
  // For each touch.
  double troubleRate_ = 0, restartRate_ = 0;
  MonkeyReport report_;
};

}  // namespace

void MonkeyReport::Add(const MonkeyReport& other) {
  actions += other.actions;
  lines += other.lines;
  starts += other.starts;
  returns += other.returns;
  withdrawals += other.withdrawals;
  board.merges += other.board.merges;
  board.purchases += other.board.purchases;
  board.sales += other.board.sales;
  board.chests += other.board.chests;
  money.Add(other.money);
  windows |= other.windows;
}

MonkeyReport PlayMonkey(std::uint64_t seed, int actions, std::ostream& script) {
  return Monkey(seed, script).Play(actions);
}

}  // namespace soak
