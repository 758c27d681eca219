/*
 * Keeps a component's callbacks in step with its switches. Every change of state ends in CatchUp,
 * which compares what should be live with what is and runs the callbacks for the difference, while
 * routines and timers are handed to the stage's scheduler.
 */
#include "engine/core/component.h"

#include "engine/core/error.h"
#include "engine/core/stage.h"

void Component::SetEnabled(bool enabled) {
  enabled_ = enabled;
  if (object_) CatchUp();
}

void Component::Remove() { Stage::Current().Doom(*this); }

Task Component::Start(Routine routine) {
  return Stage::Current().scheduler.Start(*this, object(), std::move(routine));
}

void Component::StopRoutines() { Stage::Current().scheduler.StopRoutinesOf(*this); }

Task Component::After(float seconds, Action callback) {
  return Stage::Current().scheduler.After(*this, seconds, std::move(callback));
}

void Component::WhileEnabled(Subscription subscription) {
  // While the component is not live, the subscription is dropped on return and so ends at once.
  if (life_.live) life_.subscriptions.push_back(std::move(subscription));
}

void Component::AcceptWith(std::string message, Receiver receiver) {
  messages_.emplace_back(std::move(message), std::move(receiver));
}

bool Component::Receive(std::string_view message, Tracked* argument) {
  for (const auto& [name, receiver] : messages_) {
    if (name != message) continue;
    // Called through a copy, as the receiver may add messages and so move the list's storage.
    Receiver{receiver}(*this, argument);
    return true;
  }
  return false;
}

void Component::CatchUp() {
  // Asked afresh each time, because any callback may flip a switch.
  const auto isAwake = [this] { return !life_.ending && object_->IsActiveInTree(); };
  if (!life_.created && isAwake()) {
    // Set before the callback, so a CatchUp from within OnCreate does not create twice.
    life_.created = true;
    AtBoundary([this] { OnCreate(); });
  }
  // Worked out after OnCreate, which may have disabled the component.
  const bool live = enabled_ && isAwake();
  if (live == life_.live) return;
  life_.live = live;
  if (live) {
    Stage::Current().Enlist(*this);
    AtBoundary([this] { OnEnable(); });
  } else {
    life_.subscriptions.clear();
    AtBoundary([this] { OnDisable(); });
  }
}

void Component::Retire() {
  life_.ending = true;
  CatchUp();
}

void Component::Finish() {
  Retire();
  // Skipped for a component that was never created, and cleared so that it runs once.
  if (std::exchange(life_.created, false)) AtBoundary([this] { OnDestroy(); });
}

void Component::Reprieve() {
  life_.ending = false;
  CatchUp();
}
