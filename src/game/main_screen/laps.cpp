// The main screen's pond: sending fish in and taking them back, their leaps and their pay.
#include "engine/draw/image.h"
#include "engine/draw/text.h"
#include "engine/motion/particles.h"
#include "framework/tools/my_random.h"
#include "game/board/fish_item.h"
#include "game/game_manager.h"
#include "game/main_screen/speed_up.h"
#include "game/main_screen/ui_game_main.h"
#include "game/pond/fish_poor_manager.h"

using DorvUtils::MyRandom;

namespace {

// Seconds between two fish put back by RefillPond; four missing ones take two seconds.
constexpr float kRefillGap = 0.5f;
constexpr float kLeapHeight = 180;
constexpr float kLeapTurn = 50;

// About the time that the hidden swimmer needs to pass under the leap.
float LeapSeconds(int level) { return 1.8f - 0.2f * (10 - board::LapSeconds(level)); }

void SplashAt(Object& splash, Vec3 position) {
  splash.SetPosition(position);
  splash.Need<ParticleSystem>().Play();
}

void FloatAway(Object& label) {
  // The position is set before the sequence is built, because the rise takes its goal from the
  // label's current height.
  label.SetLocalPosition(Vec3(100 + MyRandom::Range(0, 50), MyRandom::Range(0, 50), 0));
  label.SetActive(true);
  Sequence(label)
      .Insert(0.5f, tween::Fade(label.Need<Text>(), 0, 0.5f))
      .Insert(0.5f, tween::LocalMoveY(label, label.LocalPosition().y + 50, 0.6f))
      .Delay(0.1f)
      .OnComplete([&label] { label.Destroy(); });
}

}  // namespace

// Moves a fish from its cell to the pond, in the saved game first and on the screen after. A
// refusal at any step returns before the swimmer is made.
void UIGameMain::DragFishToPool(fishItem& item) {
  if (item.level < 0 || item.IsBusy()) return;
  board::Game& game = GameSave::Data();
  // Checked before a cell is given below, so a full pond doesn't leave a new fish on the board.
  if (board::IsPondFull(game)) return Toast("鱼池已经满了");

  if (!game.isTutorial && !item.object().IsWithin(*fishGrid)) {
    const std::optional<int> cell = board::GiveFish(game, item.Seen());
    if (!cell) return;
    // The item outside the grid takes over the index of the cell just given, so that the calls
    // below work on that cell.
    item.index = *cell;
  }
  if (!board::SendToPond(game, item.Seen())) return;
  GameSave::Save();
  PlaySound("inPoor");
  FishPoorManager::instance().CreateFishToPool(item);
  RefreshFish();
}

// Undoes DragFishToPool: the saved game gives the fish back first, and a refusal leaves the pond
// untouched.
void UIGameMain::ClickFishBtn(fishItem& item) {
  if (!board::TakeFromPond(GameSave::Data(), item.Seen())) return;
  GameSave::Save();
  RefreshFish();
  Cell(item.index).Bounce();
  FishPoorManager::instance().DeleteFish(item);
  // The fish may be in mid-leap. Stopping it also drops the landing, which would otherwise splash
  // for a swimmer already deleted.
  StopLeap(*jumpIconList.at(item.index));
}

// Makes swimmers for the fish that the saved game has in the pond but the pond does not show.
// Cells that need nothing cost no wait.
Routine UIGameMain::RefillPond() {
  FishPoorManager& pond = FishPoorManager::instance();
  const auto isMissing = [this, &pond](int cell) {
    return GameSave::Data().fishInPoorList[cell] != kNoFish && !pond.HasFish(Cell(cell));
  };
  maskBg->SetActive(true);
  for (int cell = 0; cell < kCellCount; ++cell) {
    if (isMissing(cell)) co_await Seconds(kRefillGap);
    // It may have been taken back, or sent in afresh, during the wait.
    if (isMissing(cell)) pond.CreateFishToPool(Cell(cell));
  }
  maskBg->SetActive(false);
}

// Applied to the pond's fish, both for the rate shown and for a lap. The coin fish's lap goes
// straight to PayLap and is not doubled.
double UIGameMain::Boosted(double income) const {
  return speedItem->isSpeedUp ? 2 * income : income;
}

void UIGameMain::RefreshIncome() {
  addCoinsNumOneSecondTex->text =
      "+" + CoinsText(Boosted(board::PondIncome(GameSave::Data()))) + "/S";
}

void UIGameMain::FlyCoinAni(int level) { PayLap(Boosted(board::LapIncome(level))); }

// Takes the final sum, boost included. The balance changes before FlyCoin, which redraws it from
// the saved game.
void UIGameMain::PayLap(double income) {
  PlaySound("jump");
  board::PayLap(GameSave::Data(), income);
  GameSave::Save();
  FlyCoin(true);

  Object& label = addTexItem->object().Clone(*endPos);
  label.Need<Text>().text = "+" + CoinsText(income);
  FloatAway(label);
}

void UIGameMain::DoJumpAni(Object& fish, fishItem& item) {
  Object& picture = *jumpIconList.at(item.index);
  picture.Need<fishColliderItem>().item = item;
  auto& image = picture.Need<Image>();
  image.sprite = GameManager::Instance().GetJunmpSpriteFromIndex(item.level);
  // The pictures differ from level to level, and this one object is reused for whatever fish its
  // cell holds.
  image.SetNativeSize();

  Object& splash = *listPartical.at(item.index);
  // A lap of 10 seconds gives a leap of 1.8, and one of 7 gives 1.2. The swimmer is held by a
  // handle because it may be destroyed before the landing, which then only splashes.
  Leap(picture, splash, LeapSeconds(item.level), [this, &splash, swimmer = Handle<Object>(fish)] {
    if (swimmer) swimmer->SetActive(true);
    SplashAt(splash, endJumpPos->Position());
    PlaySound("inPoor");
  });
}

void UIGameMain::DoJumpCoinFish(Object& coinFish) {
  constexpr float kSeconds = 1.7f;
  Object& picture = coinFishJumpStart->Child(0);
  // Not on landing, which never comes if another coin fish takes the picture over.
  coinFish.Destroy(kSeconds);
  // Nothing is left to do on landing, as the swimmer is destroyed by its own timer after the same
  // 1.7 seconds.
  Leap(picture, coinFishJumpStart->Child(1), kSeconds, nullptr);
}

// Carries a picture from the start point to endJumpPos, hides it and then calls onLanded, which
// may be empty.
void UIGameMain::Leap(Object& picture, Object& splash, float seconds, Action onLanded) {
  // The picture may still be flying from an earlier leap. This puts it back at the start,
  // unturned, and must come before SetActive(true) because it also hides it.
  StopLeap(picture);
  picture.SetActive(true);
  PlaySound("outPool");
  SplashAt(splash, pos());
  tween::Rotate(picture, {0, 0, kLeapTurn}, seconds).With(Ease::Linear);
  tween::Jump(picture, endJumpPos->Position(), kLeapHeight, 1, seconds)
      .With(Ease::Linear)
      .OnComplete([&picture, onLanded = std::move(onLanded)] {
        picture.SetActive(false);
        if (onLanded) onLanded();
      });
}

void UIGameMain::StopLeap(Object& picture) const {
  // The tweens go first, or their next step would overwrite the position and angles set below. A
  // killed leap never calls its onLanded.
  tween::Kill(picture);
  picture.SetActive(false);
  picture.SetPosition(pos());
  picture.SetAngles(Vec3(0));
}

Vec3 UIGameMain::pos() const { return jumpIcon->Position(); }
