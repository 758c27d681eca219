// The main screen's coin counter and its buy button.
#include <fmt/core.h>

#include "engine/draw/image.h"
#include "engine/draw/text.h"
#include "engine/motion/particles.h"
#include "framework/events/global_event.h"
#include "game/board/fish_item.h"
#include "game/game_manager.h"
#include "game/main_screen/ui_game_main.h"
#include "ui/fly/ui_image_fly_to.h"
#include "ui/index/ui_switch_child.h"

namespace {

// The children of `btnGrid`.
constexpr int kBuyButton = 0, kProgressBar = 1;

// Levels 0 and 1 are drawn at 2, levels 2 to 5 at 1.5, and higher ones at 1.
float BuyPictureScale(int level) {
  if (level < 2) return 2;
  return level < 6 ? 1.5f : 1;
}

// At whatever scale, so that no fish is lost on the button and none spills over its words.
void FillParent(Object& picture, float scale) {
  picture.SetScale(scale);
  // Dividing by the scale cancels it: in a parent 100 wide, a picture at scale 2 gets a width of
  // 50 and is drawn 100 wide.
  picture.SetSize(picture.Parent()->Size() / scale);
}

}  // namespace

// Buy both decides and changes the game, and returns no cell when it refuses. CheckPurchase is
// asked afterwards only to choose the message. The game is saved before any effect plays.
bool UIGameMain::BuyFish(int level) {
  board::Game& game = GameSave::Data();
  const double price = board::PriceOf(level);
  const std::optional<int> cell = board::Buy(game, level, price);
  if (!cell) {
    const bool isTooDear = board::CheckPurchase(game, price) == board::Purchase::kTooDear;
    Toast(isTooDear ? "金币不足！" : "没有足够的空位，请先清理");
    return false;
  }
  GameSave::Save();
  PlaySound("buy");
  RefreshFish();
  Cell(*cell).buyPartical->Play();
  Cell(*cell).Bounce();
  GlobalEvent::Dispatcher(GlobalEvents::GetFlyCoin, false);

  // Offers a coin fish when the coins now fall short of two more fish at this price.
  // isCanHaveCoinFish is true while the cooldown runs, so it blocks the offer, as does a coin fish
  // still on the board.
  if (game.coins < 2 * price && !isCanHaveCoinFish && !isHaveCoinFish) CheckGetCoinFish();
  CountPurchase();
  return true;
}

void UIGameMain::CountPurchase() {
  GameManager& manager = GameManager::Instance();
  const int count = ++manager.buyFishCount, every = manager.buyFishShowADCoe;
  // With 8, purchases 8, 16 and 24 bring an offer; with -1 the remainder is 0 each time. Zero has
  // to be tested first, since it can't divide.
  if (every != 0 && count % every == 0) OpenRedBagOffer(Offer::kForPurchases);
}

// Redraws the balance and what depends on it, whether or not coins fly. Below the price the bar
// replaces the button: 30 coins towards 120 show "25.0%" and fill a quarter.
void UIGameMain::FlyCoin(bool isAdd) {
  RefreshCoinsNum();
  const double coins = GameSave::Data().coins, price = board::PriceOf(buyLevel);
  btnGrid->set_index(coins >= price ? kBuyButton : kProgressBar);
  if (coins < price) {
    addCoinTex->text = fmt::format("{:.1f}%", coins * 100 / price);
    addCoinSlider->fillAmount = static_cast<float>(coins / price);
  }
  if (isAdd) coinFLY->Emit();
}

void UIGameMain::RefreshCoinsNum() { moneyNumTex->text = CoinsText(GameSave::Data().coins); }

void UIGameMain::RefreshAddCoinsNum() {
  addCoinsNumOneSecondTex->text = CoinsText(GameSave::Data().coins);
}

void UIGameMain::RefreshBuyButton() {
  // buyLevel is set before anything else here, because FlyCoin measures the coins against the
  // price of that level.
  buyLevel = board::BuyLevel(GameSave::Data());
  butFishBtnImage->sprite = GameManager::Instance().GetBigFishSpriteFromIndex(buyLevel);
  FillParent(butFishBtnImage->object(), BuyPictureScale(buyLevel));
  buyFishBtnLevelTex->text = std::to_string(buyLevel + 1);
  fishBtnTex->text = CoinsText(board::PriceOf(buyLevel));
  // An unlock raises the price, which may put it out of reach.
  FlyCoin(false);
}
