/*
 * Shows the unlock popups one at a time and pays for them. Init and InitDragon queue a turn, and
 * the turn at the front goes through Present, which fills in the popup and starts the Reveal
 * animation. Close takes the turn off the saved game's list, saves, drops it from the queue and
 * shows the next. Coins are paid at the click, but a red packet after a video, by which time this
 * popup may be gone, so PayRedPacket is static and looks up whichever popup is open.
 */
#include "game/popups/ui_unlock.h"

#include <fmt/core.h>

#include <algorithm>
#include <utility>

#include "engine/draw/effects.h"
#include "engine/draw/image.h"
#include "engine/draw/text.h"
#include "engine/motion/particles.h"
#include "framework/audio/audio_manager.h"
#include "framework/events/global_event.h"
#include "framework/tables/config_manager.h"
#include "framework/tools/capped.h"
#include "framework/tools/string_tool.h"
#include "game/board/board_rules.h"
#include "game/game_manager.h"
#include "game/main_screen/ui_game_main.h"
#include "game/popups/coin_gifts.h"
#include "game/popups/popup_rules.h"
#include "sdk/video/rewarded_video.h"
#include "ui/windows/ui_manager.h"
#include "ui/windows/ui_pop_animate.h"

namespace {

constexpr int kRedPacketGain = 10000;  // One yuan.

constexpr float kBeat = 0.5f, kSuspense = 0.4f;
constexpr Vec3 kMeetingPoint{0, 70, 0}, kApart{280, 0, 0};

const std::string& NameOf(int fishId) {
  return ConfigManager::Instance().GetFishDataForIndex(fishId).name;
}

void Wear(Image& image, Sprite sprite) {
  image.sprite = std::move(sprite);
  image.SetNativeSize();
}

// The scale and move tweens run on the fish and the flash tween on its effect, so both are killed.
// Left over from a reveal that was cut short, they would work against the new one.
void Appear(Object& fish, Vec3 place) {
  ColorEffect& flash = fish.Need<ColorEffect>();
  tween::Kill(fish);
  tween::Kill(flash);
  flash.factor = 0;
  fish.SetActive(true);
  fish.SetLocalPosition(place);
  fish.SetScale(0);
  tween::Scale(fish, 1, kBeat).With(Ease::OutBack);
}

void FlashTo(Object& fish, float factor) {
  ColorEffect& flash = fish.Need<ColorEffect>();
  tween::Value(flash, flash.factor, factor, kBeat);
}

}  // namespace

// A fish is queued with its level as the entry owed. A dragon is drawn, counted and saved here,
// before its turn comes, so its turn owes nothing.
void UIUnlock::Init(int level) {
  if (IsFishLevel(level)) return ShowInTurn([this, level] { ShowFish(level); }, level);
  const int dragon = RandomDragon();
  CountUp(GameSave::Data().dragonNumList[dragon]);
  GameSave::Save();
  ShowInTurn([this, dragon, level] { ShowDragon(dragon, level); }, kNotOwed);
}

void UIUnlock::InitDragon(int dragon) {
  ShowInTurn([this, dragon] { ShowDragon(dragon, kDragonLevel); }, board::OwedDragon(dragon));
}

// An entry that is no fish level is a dragon counted from kFirstDragonId, so kFirstDragonId + 2
// shows dragon 2. Queuing a turn takes nothing off the list, which is why the loop can walk it
// directly. An entry goes when its turn is settled.
void UIUnlock::InitOwed() {
  for (const int owed : GameSave::Data().unlockOwedList) {
    if (IsFishLevel(owed)) {
      Init(owed);
    } else {
      InitDragon(owed - kFirstDragonId);
    }
  }
}

int UIUnlock::RandomDragon() const { return board::RandomDragon(GameSave::Data()); }

// A turn added to an empty queue is shown at once. One added behind others waits until Close
// reaches it.
void UIUnlock::ShowInTurn(Action show, int owed) {
  turns_.push_back({std::move(show), owed});
  if (turns_.size() == 1) turns_.front().show();
}

// The exchange leaves kNotOwed in the turn, so settling the same turn twice does not pass its
// entry on twice. That happens after the coins are taken, as ClickGetBtn settles and then Close
// does.
void UIUnlock::Settle() {
  if (turns_.empty()) return;
  board::SettleUnlock(GameSave::Data(), std::exchange(turns_.front().owed, kNotOwed));
}

// Levels count from 0: level 4 reads "LV5" and is shown as the merger of two fish of level 3. The
// action is cleared, or closing this fish would run the one left by an earlier dragon.
void UIUnlock::ShowFish(int level) {
  levelNow = level;
  action = nullptr;
  Present(level, GameManager::Instance().GetBigFishSpriteFromIndex(level),
          fmt::format("LV{} {}", level + 1, NameOf(level)), level - 1);
}

// levelNow is left at the last fish. The dragon flies when the popup closes, through `action`, and
// the pair shown merging are two top fish.
void UIUnlock::ShowDragon(int dragon, int level) {
  action = [dragon] { UIGameMain::Current().DragonFly(dragon); };
  Present(level, GameManager::Instance().GetDragonSprite(dragon),
          "<color=yellow>神龙赐福</color> — " + NameOf(kFirstDragonId + dragon), kTopFishLevel);
}

void UIUnlock::Present(int level, Sprite picture, std::string name, int mergedLevel) {
  offer_.Renew();
  pop->PopStart();
  coinNum = rules::UnlockCoins(level);
  coinNumTex->text = fmt::format("领取+{}金币", StringTool::FormatKMBT(coinNum, "F0"));
  nameTex->text = std::move(name);
  Wear(*icon, std::move(picture));
  Wear(*icon1, GameManager::Instance().GetBigFishSpriteFromIndex(mergedLevel));
  Wear(*icon2, icon1->sprite);
  // A reveal still running from the turn before would go on moving the same images.
  reveal_.Stop();
  reveal_ = Start(Reveal());
}

// With a beat of 0.5 s, the pair pops up at x -280 and 280, rushes together at x 0 while flashing
// from 0.5 s, and gives way to the particles at 1 s. The new picture and its name follow after the
// suspense, at 1.4 s.
Routine UIUnlock::Reveal() {
  const Handle<Object> pair[] = {icon1->object(), icon2->object()};
  tween::Kill(nameTex->object());
  nameTex->object().SetScale(0);
  icon->object().SetActive(false);
  Appear(*pair[0], kMeetingPoint - kApart);
  Appear(*pair[1], kMeetingPoint + kApart);
  co_await Seconds(kBeat);

  for (const Handle<Object>& fish : pair) {
    tween::LocalMove(*fish, kMeetingPoint, kBeat).With(Ease::InBack);
    FlashTo(*fish, 1);
  }
  co_await Seconds(kBeat);

  for (const Handle<Object>& fish : pair) {
    FlashTo(*fish, 0);
    fish->SetActive(false);
  }
  system->Play();
  co_await Seconds(kSuspense);

  AudioManager::Instance().Play("unlock");
  tween::Scale(nameTex->object(), 1, kBeat).With(Ease::InOutBack);
  icon->object().SetActive(true);
}

// Each reward is saved together with the popup's settling, so that a kill can neither lose the
// popup nor show it again after it has paid.
void UIUnlock::ClickGetBtn() {
  AudioManager::Instance().Play("jump");
  offer_.Renew();
  Settle();
  GiveCoins(coinNum);
  Close();
}

void UIUnlock::ClickRPGetBtn() {
  // The entry is read at the click and captured by value, as the queue may have moved on by the
  // time the video pays. The handle then tells whether this popup is still there.
  const int owed = turns_.empty() ? kNotOwed : turns_.front().owed;
  WatchVideo(*this, offer_, kVideoNotReadyText, {.pay = [owed, asker = Handle<UIUnlock>(*this)] {
    PayRedPacket(owed, static_cast<bool>(asker));
  }});
}

// A relogin may have made the game again before the video pays. The next main screen then shows
// the popup again, as the saved game still owes it, unless it has been answered there already.
void UIUnlock::PayRedPacket(int owed, bool isAskerAlive) {
  board::Game& game = GameSave::Data();
  if (!isAskerAlive && std::ranges::count(game.unlockOwedList, owed) == 0) return;
  board::SettleUnlock(game, owed);
  CountUp(game.fakeRPNum, kRedPacketGain);
  GameSave::Save();
  GlobalEvent::Dispatcher(GlobalEvents::GetCashRpRefresh, true);
  // The popup open now may be another one than the one that asked, made by a later main screen, so
  // it is looked up and its turn found by the entry.
  const bool isOnShow = UIManager::HasInstance() &&
                        UIManager::Instance().IsWindowOpen<UIUnlock>() &&
                        UIManager::Instance().GetWindow<UIUnlock>()->EndPaidTurn(owed);
  // No popup will close for it, as when it paid on the sign-in screen, so none asks for its award.
  if (!isOnShow && IsFishLevel(owed)) GameManager::AwardUnlock(owed);
}

// Close settles the front turn, so its entry is cleared first: PayRedPacket has settled it
// already. A paid turn on show closes like any other and brings up the next, while one still
// waiting is dropped from the queue without being shown.
bool UIUnlock::EndPaidTurn(int owed) {
  const auto paid = std::ranges::find(turns_, owed, &Turn::owed);
  if (paid == turns_.end()) return false;
  paid->owed = kNotOwed;
  if (paid == turns_.begin()) {
    Close();
  } else {
    turns_.erase(paid);
  }
  return true;
}

void UIUnlock::Close() {
  AudioManager::Instance().Play("click");
  pop->PopEnd();
  Settle();
  GameSave::Save();
  // A slow video can end after the player has taken the coins instead.
  if (turns_.empty()) return;

  // The next turn is shown last, as its show overwrites `action`, which until then belongs to the
  // turn being closed.
  turns_.pop_front();
  GameManager::Instance().CheckLevelUpToAward(levelNow);
  if (action) action();
  if (!turns_.empty()) turns_.front().show();
}
