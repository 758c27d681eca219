/*
 * Runs the lesson as a row of pages, with DoGuideAni switching the page and starting what belongs
 * to it. Init opens the merge page, and the drag-end event plays the merge and leads to the pond
 * page. Sending the fish out saves the tutorial as done and leads through the swimming page to the
 * last one. The page index in `grid` doubles as state that guards against late taps, and `hand_`
 * holds the looping hint so that it can be stopped.
 */
#include "game/tutorial/ui_guide_tutorial.h"

#include <algorithm>

#include "cash/managers/frb_manager_server.h"
#include "cash/managers/rb_manager.h"
#include "cash/packets/ui_frb_suprice_gain.h"
#include "engine/core/log.h"
#include "engine/draw/image.h"
#include "engine/motion/particles.h"
#include "framework/audio/audio_manager.h"
#include "framework/events/global_event.h"
#include "framework/events/rb_event_manager.h"
#include "game/board/drag_and_drop.h"
#include "game/board/fish_item.h"
#include "game/main_screen/ui_game_main.h"
#include "game/popups/ui_unlock.h"
#include "sdk/keys/rb_events.h"
#include "ui/index/ui_frame_index.h"
#include "ui/index/ui_switch_child.h"
#include "ui/windows/ui_manager.h"
#include "ui/windows/ui_pop_animate.h"

namespace {

// The two fish to merge are one level below this, at 0.
constexpr int kMergedLevel = 1;

void MarkDone() {
  GameSave::SaveData& game = GameSave::Data();
  game.isTutorial = true;
  // Keeps a higher level that is already unlocked, so calling this twice does no harm.
  game.unLockLevel = std::max(game.unLockLevel, kMergedLevel);
  GameSave::Save();
}

// A fish that cannot be dragged or dropped on, and has no button.
void Exhibit(fishItem& cell, int level) {
  cell.ShowFish(level);
  cell.btnSwitch->object().SetActive(false);
  cell.object().Need<UIDragable>().SetEnabled(false);
  cell.object().Need<UIDropArea>().dragTags = {""};
}

}  // namespace

void UIGuideTutorial::OnEnable() {
  WhileEnabled(
      GlobalEvent::Subscribe(GlobalEvents::OnGuideDragEnd, *this, &UIGuideTutorial::OnDragEnd));
}

void UIGuideTutorial::Init() {
  pop->PopStart();
  noticeBg->SetActive(false);
  num = 0;
  DoGuideAni(kMergePage);
}

void UIGuideTutorial::DoGuideAni(int step) {
  // Steps outside the pages are ignored. The welcome and swimming pages need no more than the
  // switch of index.
  if (step < kWelcomePage || step > kLastPage) return;
  grid->set_index(step);
  if (step == kMergePage) {
    SetUpMergePage();
    // Without this a second visit would leave two loops moving the same hand.
    hand_.Stop();
    hand_ = Start(PointTheWay());
  } else if (step == kPondPage) {
    Start(OfferThePond());
  } else if (step == kLastPage) {
    btnNext->SetActive(false);
    noticeBg->SetActive(false);
    step4pop->PopStart();
    AudioManager::Instance().Play("Tutorial");
  }
}

// The first tap reveals an item, and the next one moves on to the merge page.
void UIGuideTutorial::ClickStep0Btn() {
  if (num > 0) return DoGuideAni(kMergePage);
  ++num;
  step0Item1->SetActive(true);
}

void UIGuideTutorial::SetUpMergePage() {
  Exhibit(*guideFish, kMergedLevel - 1);
  Exhibit(*guideTarget, kMergedLevel - 1);
  // Has to follow Exhibit, which turns dragging off and replaces the drop tags. Afterwards one
  // fish can be dragged and just the other accepts it.
  guideFish->object().Need<UIDragable>().SetEnabled(true);
  guideTarget->object().Need<UIDropArea>().dragTags = {kGuideDragTag};
  guideTarget->lightOBJ->SetActive(true);
  finger1->object().SetActive(true);
}

// Loops until `hand_` is stopped. One round takes 0.3 + 0.2 + 1.5 + 0.3 = 2.3 seconds.
Routine UIGuideTutorial::PointTheWay() {
  enum { kOpen, kPressing };
  constexpr float kPause = 0.3f, kPressTime = 0.2f, kMoveTime = 1, kFadeTime = 0.3f, kRest = 0.5f;

  Object& hand = finger1->object();
  UIFrameIndex& picture = hand.Need<UIFrameIndex>();
  picture.set_index(kOpen);
  for (;;) {
    co_await Seconds(kPause);
    picture.set_index(kPressing);
    co_await Seconds(kPressTime);
    tween::LocalMove(hand, pos2->LocalPosition(), kMoveTime).OnComplete(*this, [this] {
      tween::Fade(*finger1, 0, kFadeTime);
    });
    // The fade starts when the move ends and takes 0.3 of the 0.5 seconds of rest, so the hand is
    // invisible when it jumps back to `pos1`.
    co_await Seconds(kMoveTime + kRest);
    picture.set_index(kOpen);
    hand.SetLocalPosition(pos1->LocalPosition());
    tween::Fade(*finger1, 1, kFadeTime);
    co_await Seconds(kFadeTime);
  }
}

void UIGuideTutorial::OnDragEnd(fishItem& item, fishItem& target) {
  // Stopped before the hand is hidden, so that the loop does not go on moving and fading it.
  hand_.Stop();
  finger1->object().SetActive(false);
  item.object().Need<UIDragable>().SetEnabled(false);
  item.PutIconBack();
  item.ShowEmpty();

  AudioManager::Instance().Play("mix");
  target.partical->Play();
  Log("guideDrag");
  // The next page waits for the slide to finish. The callback uses this object, hence WhileAlive.
  PlayMergeSlide(*iconItem, WhileAlive(*this, [this] {
    // Saved as every unlock is, before it is shown, so that a tutorial that a restart repeats
    // does not pay it again, and the popup stays owed until it is answered.
    if (GameSave::SaveData& game = GameSave::Data(); game.unLockLevel < kMergedLevel) {
      game.unLockLevel = kMergedLevel;
      game.unlockOwedList.push_back(kMergedLevel);
      GameSave::Save();
      UIManager::Instance().OpenWindow<UIUnlock>()->Init(kMergedLevel);
    }
    DoGuideAni(kPondPage);
  }));
}

Routine UIGuideTutorial::OfferThePond() {
  Exhibit(*fish, fish->level);
  // Exhibit has just hidden this button, so it can be shown only after that call.
  fish->btnSwitch->object().SetActive(true);
  co_await NextFrame();
  fish->LetButtonsTakeTouches();
}

void UIGuideTutorial::ClickOutBtn() {
  // The page changes below, so a second tap finds another index and cannot send the fish twice.
  if (grid->index() != kPondPage) return;
  UIGameMain::Current().DragFishToPool(*fish);
  MarkDone();
  DoGuideAni(kSwimmingPage);
  Start(WatchItSwim());
}

Routine UIGuideTutorial::WatchItSwim() {
  finger3->SetActive(false);
  // A full board has no room for the fish, and a crowded one gives it another cell.
  if (GameSave::Data().fishInPoorList[fish->index] == fish->level) {
    // Reached when the saved board holds this fish, at its level, in the cell it asked for.
    // `fish2` then covers that board cell and shows the fish as being in the pond.
    fish2->object().SetActive(true);
    fish2->object().SetPosition(UIGameMain::Current().Cell(fish->index).object().Position());
    fish2->ShowPondFish(fish->level);
  }
  co_await NextFrame();
  fish2->LetButtonsTakeTouches();
  DoGuideAni(kLastPage);
}

void UIGuideTutorial::ClickBackBtn() {
  // Hiding `fish2` also marks the fish as taken back, so a repeated tap does nothing.
  if (!fish2->object().IsActive()) return;
  fish2->object().SetActive(false);
  noticeBg->SetActive(false);
  UIGameMain::Current().ClickFishBtn(*fish);
}

// Goes to the last page without putting a fish in the pond, so it has to mark the tutorial done
// itself.
void UIGuideTutorial::OnClickNext() {
  MarkDone();
  DoGuideAni(kLastPage);
}

// Saves nothing, because ClickOutBtn and OnClickNext have called MarkDone before the last page.
void UIGuideTutorial::ClickCompleteBtn() {
  pop->PopEnd();
  WelcomePlayer();
  UIGameMain::Current().FirstToShowQipao();
}

void UIGuideTutorial::WelcomePlayer() {
  constexpr float kPacketDelay = 0.1f;
  const int packet = RBManager::I().IsNew() ? FRBManagerServer::I().GetNewUserRedPacket() : 0;
  // With no packet to show, the sign-in data is announced as changed at once. With one, the popup
  // opens instead and this event is not sent from here.
  if (packet <= 0) return RBEventManager::Dispatcher(RBEvents::FRBServer_SignData_Dirty);
  After(kPacketDelay, [packet] {
    // Checked when the delay is over, since the state may have changed in the meantime.
    if (!FRBManagerServer::I().isOpen) return;
    UIManager::Instance().GetWindow<UIFRBSupriceGain>()->Open(packet);
  });
}
