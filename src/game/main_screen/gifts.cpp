// What comes and goes on the main screen by itself: the chest, the coin fish and the bubble.
#include "cash/managers/rb_manager.h"
#include "engine/core/time.h"
#include "engine/draw/camera.h"
#include "engine/draw/canvas.h"
#include "engine/widgets/button.h"
#include "game/board/fish_item.h"
#include "game/game_manager.h"
#include "game/main_screen/ui_game_main.h"
#include "game/pond/fish_poor_manager.h"
#include "game/popups/video_offers.h"
#include "ui/fly/ui_image_fly_to.h"
#include "ui/index/ui_switch_child.h"
#include "ui/pools/bhv_particle.h"
#include "ui/pools/easy_pool_mgr.h"
#include "ui/windows/ui_manager.h"

namespace {

constexpr int kChestClosed = 0, kChestOpen = 1;
constexpr Vec3 kDropHeight{0, 40, 0};
constexpr float kShakeSeconds = 0.7f;
constexpr float kRevealSeconds = 0.5f;

// What the coin fish pays at once, and again for its lap, in prices of the buy button's fish.
constexpr double kCoinFishPrices = 6;
constexpr int kSpills = 6;
constexpr float kSpillGap = 0.5f;
constexpr double kCoinsPerSpill = 5;

constexpr int kBubbleLegs = 4;
constexpr float kBubbleLegSeconds = 8;
constexpr float kBubbleFadeSeconds = 0.5f;

// True, with the timer reset, once it has run for `seconds`.
bool RunsOut(float& timer, float seconds) {
  timer += FrameTime();
  if (timer < seconds) return false;
  timer = 0;
  return true;
}

}  // namespace

void UIGameMain::AdvanceGiftTimers() {
  if (isComposing && RunsOut(_chestTime, waitForOpenDuration)) {
    isComposing = false;
    CheckOpenChest();
  }
  if (isCanHaveCoinFish && RunsOut(_coinFishTime, GameManager::Instance().coinFishTimer)) {
    isCanHaveCoinFish = false;
  }
}

void UIGameMain::DropGift(Object& button, int cell, float seconds) {
  RefreshFish();
  button.SetParent(Cell(cell).object());
  button.SetLocalPosition(kDropHeight);
  button.SetActive(true);
  tween::LocalMove(button, Vec3(0), seconds).With(Ease::OutBounce);
}

Routine UIGameMain::BurstOpen(Handle<Object> button) {
  // A shake ends where it began, so a gift that is still falling lands first.
  tween::Kill(*button);
  button->SetLocalPosition(Vec3(0));
  tween::Shake(*button, Vec3(10), kShakeSeconds, 40);
  co_await Seconds(kShakeSeconds);
  PlaySound("openBox");
  PlayBhvParticle(E_EasyPollType::BoxOpen, button->Position(), *UIRoot);
}

void UIGameMain::PlayBhvParticle(const std::string& poolName, Vec3 position, Object& parent) {
  const Handle<Object> effect = EasyPoolMgr::I().GetTarget(poolName);
  if (!effect) return;
  effect->SetParent(parent);
  effect->SetPosition(position);
  effect->Need<BhvParticle>().Play(poolName);
}

// --- The chest

void UIGameMain::CheckOpenChest() {
  const std::optional<int> cell = board::PlaceGift(GameSave::Data());
  if (!cell) return;
  boxIndex = *cell;
  boxBtn->set_index(kChestClosed);
  DropGift(boxBtn->object(), boxIndex, 0.8f);
}

void UIGameMain::ClickBoxBtn() {
  if (!chestOpening_.IsRunning()) chestOpening_ = Start(OpenChest());
}

Routine UIGameMain::OpenChest() {
  co_await BurstOpen(boxBtn->object());
  boxBtn->set_index(kChestOpen);
  isComposing = true;
  co_await Seconds(kRevealSeconds);
  boxBtn->object().SetActive(false);
  board::Game& game = GameSave::Data();
  if (!board::OpenGift(game, boxIndex, board::RandomChestLevel(game))) co_return;
  GameSave::Save();
  RefreshFish();
  Cell(boxIndex).Bounce();
}

// --- The coin fish

void UIGameMain::CheckGetCoinFish() {
  PlaySound("coinFish");
  const std::optional<int> cell = board::PlaceGift(GameSave::Data());
  if (!cell) return;
  isHaveCoinFish = true;
  coinFishIndex = *cell;
  coinFishBtn->Child(0).Child(0).SetActive(true);
  DropGift(*coinFishBtn, coinFishIndex, 0.5f);
}

void UIGameMain::ClickCoinFishBtn() {
  if (!coinFishOpening_.IsRunning()) coinFishOpening_ = Start(OpenCoinFish());
}

Routine UIGameMain::OpenCoinFish() {
  co_await BurstOpen(coinFishBtn);
  isCanHaveCoinFish = true;
  _coinFishTime = 0;
  co_await Seconds(kRevealSeconds);
  if (!isHaveCoinFish) co_return;
  // A relogin may make the screen again before the video pays: the fish then swims in the new
  // pond, and the new board, which has no coin fish of this one's, is left alone.
  const auto release = [asker = Handle<UIGameMain>(*this)] {
    if (asker) return asker->ReleaseCoinFish();
    if (UIGameMain* screen = Find()) screen->SwimCoinFish();
  };
  UIManager::Instance().OpenWindow<UICoinFish>()->Init(kCoinFishPrices * board::PriceOf(buyLevel),
                                                       release);
}

void UIGameMain::SwimCoinFish() { FishPoorManager::instance().CreatCoinFishToPool(); }

void UIGameMain::ReleaseCoinFish() {
  if (!std::exchange(isHaveCoinFish, false)) return;
  SwimCoinFish();
  coinFishBtn->SetActive(false);
  board::OpenGift(GameSave::Data(), coinFishIndex, kEmptyCell);
  GameSave::Save();
  RefreshFish();
}

void UIGameMain::StartCoinFishFlyCoin(Object& coinFish) { Start(SpillCoins(coinFish)); }

Routine UIGameMain::SpillCoins(Handle<Object> coinFish) {
  for (int spill = 0; spill < kSpills; ++spill) {
    co_await Seconds(kSpillGap);
    PlaySound("money");
    if (coinFish) {
      coinFishFlyTo->object().SetPosition({Camera::WorldToScreen(coinFish->Position()), 0});
    }
    coinFishFlyTo->Emit();
    GameSave::Data().coins += kCoinsPerSpill;
    GameSave::Save();
    FlyCoin(false);
  }
}

void UIGameMain::CoinFishAddCoin() { PayLap(kCoinFishPrices * board::PriceOf(buyLevel)); }

// --- The bubble

void UIGameMain::MeasureBubblePath() {
  const auto leg = [this](int from) {
    return qipaoPosGrid->Child((from + 1) % kBubbleLegs).Position() -
           qipaoPosGrid->Child(from).Position();
  };
  v0 = leg(0);
  v1 = leg(1);
  v2 = leg(2);
  v3 = leg(3);
}

// Measured from the leg's corner, since adding up the frames' steps would let it drift away.
void UIGameMain::MoveBubble() {
  if (RunsOut(_moveTimer, kBubbleLegSeconds)) moveIndex = (moveIndex + 1) % kBubbleLegs;
  const Vec3 legs[kBubbleLegs] = {v0, v1, v2, v3};
  qipao->object().SetPosition(qipaoPosGrid->Child(moveIndex).Position() +
                              legs[moveIndex] * (_moveTimer / kBubbleLegSeconds));
}

void UIGameMain::FirstToShowQipao() {
  if (RBManager::I().GetDirectNum()) ShowBubble(true);
}

void UIGameMain::PopBubble() {
  OpenRedBagOffer(Offer::kFromBubble);
  ShowBubble(false);
  After(GameManager::Instance().qipaoTimer, [this] { FirstToShowQipao(); });
}

void UIGameMain::ShowBubble(bool isShown) {
  tween::Kill(*qipao);
  tween::Fade(*qipao, isShown ? 1 : 0, kBubbleFadeSeconds);
  qipao->takesTouches = isShown;
  qipao->object().Need<Button>().SetEnabled(isShown);
}
