/*
 * Plays one whole game through the taps and drags of a Sitting, from the first sign-in to the goal
 * level, and throws when a needed control is missing or a level takes too long. Each turn goes
 * back to the main screen and makes the first move that is possible, so the order of the moves is
 * the strategy. What to do is decided from the saved game, while every action goes through the
 * screen. The money tally is read once the game has quit.
 */
#include "soak/play/keen_player.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/core/error.h"
#include "engine/core/time.h"
#include "engine/platform/random.h"
#include "game/board/board_rules.h"
#include "simulator/simulator.h"
#include "soak/play/sight.h"
#include "soak/play/sitting.h"
#include "soak/play/way_back.h"

namespace soak {
namespace {

constexpr float kSecondsPerMove = 0.33f;
constexpr float kIdleSeconds = 1;
constexpr float kWindowSeconds = 1;
constexpr float kVideoSeconds = 4.5f;
constexpr double kLongestLevelSeconds = 4 * 60 * 60;
// As they are shown.
constexpr int kWithdrawalLevel = 6;
constexpr int kDragonLevel = kFirstDragonId + 1;

std::string CellName(int cell) { return fmt::format("cell{}", cell); }

class KeenPlayer {
 public:
  KeenPlayer(const WholeGameOptions& options, std::ostream& script,
             const MilestoneObserver& onMilestone)
      : options_(options),
        random_(options.seed),
        sitting_(options.seed, 480, script),
        onMilestone_(onMilestone) {}

  void Play() {
    sitting_.Do("start");
    SignInAndLearn();
    for (int level = Level() + 1; level <= options_.goal; ++level) {
      PlayUpTo(level);
      // If one turn gains several levels, PlayUpTo returns at once for those already passed, and
      // each still gets its milestone.
      onMilestone_(level == kDragonLevel ? "a dragon" : fmt::format("LV.{}", level), GameTime());
      if (level == kWithdrawalLevel) Withdraw();
    }
    sitting_.Wait(kWindowSeconds);
    ReturnToMainScreen(sitting_, random_);
    sitting_.Do("quit");
    const MoneyTally money = sitting_.money();
    // Printed before the check, so that the tallies are seen even when the run ends in an error.
    fmt::print("# whole game: {}\n# whole game: {}\n", money.Line(), money.VideoLine());
    if (money.HasFaults()) throw Error(money.Faults() + "; the script says where");
  }

 private:
  // The referee sees to it that this is what the screen shows.
  static const board::Game& Game() { return GameSave::Data(); }

  // unLockLevel counts from zero: 4 in the save is LV.5 here. Any dragon at all counts as
  // kDragonLevel, whatever unLockLevel says.
  static int Level() {
    return std::ranges::max(Game().dragonNumList) > 0 ? kDragonLevel : Game().unLockLevel + 1;
  }

  // A fish in the pond leaves kPondCell in levelNowList and its level in fishInPoorList, so the
  // larger of the two is the fish wherever it swims. Negative means that there is none.
  static int FishOf(int cell) {
    return std::max(Game().levelNowList[cell], Game().fishInPoorList[cell]);
  }

  void Click(std::string_view target, float wait = kWindowSeconds) {
    if (!sitting_.TryTap(target)) {
      throw Error(fmt::format("{} cannot be tapped in [{}]", target,
                              fmt::join(sitting_.driver().Windows(), ", ")));
    }
    sitting_.Wait(wait);
  }

  void SignInAndLearn() {
    Click("toggle");
    Click("OnSingin", 3);
    // The result is not checked: if the unlock window does not follow, the next Click throws.
    sitting_.TryDrag("guideFish", "guideTarget");
    sitting_.Wait(2);
    Click("UIUnlock/ClickGetBtn");
    Click("UIGuideTutorial/outBtn");
    Click("ClickCompleteBtn");
  }

  void Withdraw() {
    sitting_.Wait(kWindowSeconds);
    ReturnToMainScreen(sitting_, random_);
    // The ledger is read before the count is checked, so a withdrawal made on the tenth try still
    // passes.
    for (int tries = 0; simulator::ReadLedger().withdrawals.empty(); ++tries) {
      if (tries == 10) throw Error("the withdrawal has not been made");
      Click("btnWithdraw");
      Click("TxBtn", kVideoSeconds);
      // While the balance is short, the window offers a video towards it.
      sitting_.TryTap("UIRBWithdrawCashTip/btnAd");
      sitting_.Wait(kVideoSeconds);
      ReturnToMainScreen(sitting_, random_);
    }
    const int fen = simulator::ReadLedger().withdrawals.front().fen;
    onMilestone_(fmt::format("{} fen withdrawn", fen), GameTime());
  }

  void PlayUpTo(int level) {
    const double deadline = GameTime() + kLongestLevelSeconds;
    while (Level() < level) {
      if (GameTime() > deadline) throw Error(fmt::format("LV.{} is out of reach", level));
      ReturnToMainScreen(sitting_, random_);
      // Merge has to come before SendToPond, which would otherwise put back the fish that Merge
      // has just taken out.
      const bool hasMoved = Merge() || OpenChest() || Buy() || SendToPond() || SellStraggler();
      sitting_.Wait(hasMoved ? kSecondsPerMove : kIdleSeconds);
    }
  }

  // One step towards a merge: both fish have to be out of the pond.
  bool Merge() {
    for (int from = 0; from < kCellCount; ++from) {
      for (int to = 0; to < from; ++to) {
        if (FishOf(from) < 0 || FishOf(from) != FishOf(to)) continue;
        // One action a turn: with both fish in the pond, two turns take them out and a third drags
        // one onto the other.
        return TakeBack(from) || TakeBack(to) || sitting_.TryDrag(CellName(from), CellName(to));
      }
    }
    return false;
  }

  bool TakeBack(int cell) {
    return Game().levelNowList[cell] == kPondCell && sitting_.TryTap(CellName(cell) + "/backBtn");
  }

  bool OpenChest() {
    if (!options_.opensChests || std::ranges::count(Game().levelNowList, kGiftCell) == 0)
      return false;
    if (!sitting_.TryTap("ClickBoxBtn")) return false;
    sitting_.Wait(kWindowSeconds);
    return true;
  }

  bool Buy() {
    const double price = board::PriceOf(board::BuyLevel(Game()));
    return board::CheckPurchase(Game(), price) == board::Purchase::kPossible &&
           sitting_.TryTap("buy");
  }

  bool SendToPond() {
    for (int cell = 0; cell < kCellCount; ++cell) {
      if (Game().levelNowList[cell] >= 0) return sitting_.TryTap(CellName(cell) + "/outBtn");
    }
    return false;
  }

  // A fish below those on sale will never find a partner.
  bool SellStraggler() {
    for (int cell = 0; cell < kCellCount; ++cell) {
      if (FishOf(cell) < 0 || FishOf(cell) >= board::BuyLevel(Game())) continue;
      // Unlike a merge, this is finished within the turn, since on the next one SendToPond could
      // return the fish to the pond before it is sold.
      if (TakeBack(cell)) sitting_.Wait(kSecondsPerMove);
      return sitting_.TryDrag(CellName(cell), "delete");
    }
    return false;
  }

  WholeGameOptions options_;
  Random random_;
  Sitting sitting_;
  // Held by reference, so the observer must outlive the player; PlayWholeGame's lasts only for its
  // one call.
  const MilestoneObserver& onMilestone_;
};

}  // namespace

void PlayWholeGame(const WholeGameOptions& options, std::ostream& script,
                   const MilestoneObserver& onMilestone) {
  KeenPlayer(options, script, onMilestone).Play();
}

}  // namespace soak
