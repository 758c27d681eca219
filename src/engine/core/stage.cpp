/*
 * Takes components through a frame and clears away what is destroyed. New components wait in
 * arrivals_ until StartPending sorts them into one list per step, and Run calls a step's callback
 * down its list. Destruction is put off as well: Doom only takes note, DestroyDoomed does the
 * work, and the remains lie in graveyard_ until the end of that pass.
 */
#include "engine/core/stage.h"

#include <algorithm>

#include "engine/core/error.h"
#include "engine/core/global.h"

namespace {

int CountBelow(const Object& object) {
  int count = object.ChildCount();
  for (const Object& child : object.ChildView()) count += CountBelow(child);
  return count;
}

}  // namespace

Stage::Stage() {
  scene.RefreshActive();
  persistent.RefreshActive();
  shelf.SetActive(false);
}

Stage& Stage::Current() { return Global<Stage>(); }

void Stage::Empty(Object& root) {
  root.FinishComponents();
  for (Object* object : root.Children()) object->DestroyNow();
}

void Stage::ReplaceScene(const Action& build) {
  Empty(scene);
  scene.Build([&build](Object&) { build(); });
}

void Stage::Quit() {
  // Every OnQuit call comes before the first root is emptied, so a handler still finds the other
  // objects in place.
  for (Object* root : Roots()) {
    for (Component* component : root->GetAllBelow<Component>()) {
      if (component->IsCreated()) AtBoundary([component] { component->OnQuit(); });
    }
  }
  Empty(scene);
  Empty(persistent);
  DestroyDoomed();
}

void Stage::LoseFocus() {
  for (Object* root : Roots()) {
    for (Component* component : root->GetAllBelow<Component>()) {
      AtBoundary([component] {
        // Tested right before the call, because the handler of an earlier component may have
        // changed the answer.
        if (component->IsLive()) component->OnFocusLost();
      });
    }
  }
}

void Stage::Drop() {
  // Routines go first, as the locals in their frames may refer to objects that are freed below.
  scheduler.Clear();
  graveyard_.clear();
  for (Object* root : {&scene, &persistent, &shelf}) {
    root->ExpireSubtree();
    root->children_.clear();
  }
}

void Stage::StartPending() {
  // By index, because a component that starts may bring more.
  for (size_t i = 0; i < arrivals_.size(); ++i) {
    Component* component = arrivals_[i].get();
    // A component that is not live now is dropped with the rest of arrivals_, and needs another
    // Enlist to be started.
    if (!component || !component->IsLive()) continue;
    List(*component);
    // A component can arrive more than once, but OnStart runs the first time only.
    if (!std::exchange(component->life_.started, true)) {
      AtBoundary([component] { component->OnStart(); });
    }
  }
  arrivals_.clear();
}

void Stage::List(Component& component) {
  const int order = component.ExecutionOrder();
  for (int step = 0; step < Component::kStepCount; ++step) {
    // The listed flag keeps a component from standing twice in the list of a step.
    if (component.life_.skips[step] || std::exchange(component.life_.listed[step], true)) continue;
    auto& list = steps_[step];
    // Walks back past higher orders and empty handles, so equal orders keep their order of
    // arrival. A new 5 among 0, 5, 10 lands just before the 10.
    auto place = list.end();
    while (place != list.begin() && (!place[-1] || place[-1]->ExecutionOrder() > order)) --place;
    list.emplace(place, component);
  }
}

void Stage::Run(Component::Step step, void (Component::*callback)()) {
  auto& list = steps_[step];
  // Iterating directly works because Enlist adds to arrivals_ and not to this list. A callback
  // must therefore not call StartPending.
  for (const Handle<Component>& component : list) {
    if (component && component->IsLive()) AtBoundary([&] { (*component.*callback)(); });
  }
  std::erase_if(list, [step](const Handle<Component>& component) {
    if (!component) return true;
    // Clearing the flag along with the entry lets a later StartPending list the component again.
    component->life_.listed[step] = component->IsLive() && !component->life_.skips[step];
    return !component->life_.listed[step];
  });
}

void Stage::DestroyDoomed() {
  // By index, because destroying one target may doom others. A target that is already gone gives
  // null, and both casts then pass it over.
  for (size_t i = 0; i < doomed_.size(); ++i) {
    Tracked* target = doomed_[i].get();
    if (auto* object = dynamic_cast<Object*>(target)) object->DestroyNow();
    if (auto* component = dynamic_cast<Component*>(target)) RemoveNow(*component);
  }
  doomed_.clear();
  graveyard_.clear();
}

void Stage::RemoveNow(Component& component) {
  // Finish comes before Expire, so handles to the component still work while it winds up. The slot
  // is looked up only afterwards, when components_ can no longer change under the iterator.
  component.Finish();
  component.Expire();
  auto& slots = component.object().components_;
  const auto slot =
      std::ranges::find(slots, &component, [](const auto& s) { return s.component.get(); });
  Bury(std::move(slot->component));
  slots.erase(slot);
}

// Leaves out the roots themselves and the templates on the shelf.
int Stage::ObjectCount() const { return CountBelow(scene) + CountBelow(persistent); }
