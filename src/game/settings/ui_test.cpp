/*
 * Copies the game manager's tunables into input fields and toggles, and writes them back on
 * closing. Init fills in the controls with the code page in front, and ClickokBtn turns to the
 * tuning page when the code matches. Close parses all the numbers before it changes anything, so
 * that one bad entry leaves every value as it was.
 */
#include "game/settings/ui_test.h"

#include <fmt/format.h>

#include "engine/platform/store.h"
#include "engine/platform/strings.h"
#include "engine/widgets/input_field.h"
#include "framework/events/global_event.h"
#include "framework/settings/url_config.h"
#include "game/game_manager.h"
#include "ui/index/ui_switch_child.h"

namespace {

enum Page { kCodePage, kTuningPage };

void StoreSwitch(std::string_view key, bool isOn) {
  // Init reads "debug" as on when it is above 0, so 20 comes back as on and 0 as off.
  constexpr int kOn = 20;
  Store::Game().SetInt(key, isOn ? kOn : 0);
}

}  // namespace

void UITest::Init() {
  const GameManager& game = GameManager::Instance();
  contentSwitch->set_index(kCodePage);
  intput1->SetValue(fmt::to_string(game.buyFishShowADCoe));
  intput2->SetValue(fmt::to_string(game.qipaoTimer));
  intput3->SetValue(fmt::to_string(game.coinFishTimer));
  intput4->SetValue(fmt::to_string(game.FullAdNum));
  toggle1->SetOn(game.isIbu);
  toggle2->SetOn(game.isHaveRealRp);
  toggle3->SetOn(Store::Game().GetInt("debug") > 0);
}

void UITest::ClickokBtn() {
  if (inputField->Value() == URLConfig::I().accessCode) contentSwitch->set_index(kTuningPage);
}

void UITest::Close() {
  const auto purchases = ParseNumber<int>(intput1->Value());
  const auto bubblePause = ParseNumber<float>(intput2->Value());
  const auto coinFishPause = ParseNumber<float>(intput3->Value());
  const auto fullAds = ParseNumber<int>(intput4->Value());
  // The values are tested for presence first, as the later tests dereference them. A pause of 0 is
  // accepted.
  if (!purchases || !bubblePause || !coinFishPause || !fullAds || *bubblePause < 0 ||
      *coinFishPause < 0) {
    return GlobalEvent::Dispatcher(GlobalEvents::NoticeTip, "请输入有效的数字");
  }

  GameManager& game = GameManager::Instance();
  game.buyFishShowADCoe = *purchases;
  game.qipaoTimer = *bubblePause;
  game.coinFishTimer = *coinFishPause;
  game.FullAdNum = *fullAds;
  game.isIbu = toggle1->IsOn();
  StoreSwitch("ibu", toggle1->IsOn());
  // Stored the other way round: with the real-cash toggle on, "test" becomes 0.
  StoreSwitch("test", !toggle2->IsOn());
  StoreSwitch("debug", toggle3->IsOn());
  object().SetActive(false);
}
