/*
 * Keeps the two bags dancing in endless loops from the start, and moves the bar whenever the
 * controller's progress is reported as changed. The burst is handed to RBCtrl as well as played by
 * the left bag's dance.
 */
#include "cash/offers/trs_red_bag_btn.h"

#include "cash/controllers/rb_ctrl.h"
#include "cash/popups/wobble.h"
#include "engine/draw/image.h"
#include "framework/events/rb_event_manager.h"
#include "sdk/keys/rb_events.h"

namespace {

constexpr int kWobbles = 6;
constexpr Vec3 kSquashed{1, 0.5f, 1};
constexpr float kRestSeconds = 0.2f;
constexpr float kFillDelay = 1, kFillSeconds = 0.5f;

// Rocks, ducks and springs up again, for ever.
void Dance(Object& bag, float first, float second, Action whenDucked = nullptr) {
  Sequence dance(bag);
  AppendWobble(dance, bag, first, second, kWobbles);
  dance.Append(tween::Scale(bag, kSquashed, kWobbleStep).With(Ease::InBack));
  // The callback sits between the squash and the spring, so it runs once in every loop, when the
  // bag is lowest.
  if (whenDucked) dance.AppendCallback(std::move(whenDucked));
  dance.Append(tween::Scale(bag, 1, kWobbleStep).With(Ease::OutBack))
      .AppendInterval(kRestSeconds)
      .Loops(kForever);
}

}  // namespace

void TrsRedBagBtn::OnEnable() {
  WhileEnabled(RBEventManager::Subscribe(RBEvents::RBConstOpenRBPg_Dirty, *this,
                                         &TrsRedBagBtn::RBConstOpenRBPg_Dirty));
}

void TrsRedBagBtn::OnStart() {
  RBCtrl::I().trsOpenRBBtn = psBombRedBag;
  psBombRedBag->SetActive(false);
  imgPg->fillAmount = 0;
  Dance(*trsRedBagL, 5, 15,
        WhileAlive(*this, [this] { psBombRedBag->Need<RBBhvParticle>().Play(); }));
  Dance(*trsRedBagR, -7, -16);
}

// The progress is read when the 1 second delay ends, not when the event arrives, so the bar fills
// to the latest value.
void TrsRedBagBtn::RBConstOpenRBPg_Dirty() {
  After(kFillDelay,
        [this] { tween::Fill(*imgPg, RBCtrl::I().rbConstOpenIntervalPg, kFillSeconds); });
}
