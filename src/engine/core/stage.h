// Owns every object and takes the components through a frame. For the engine's own use.
#pragma once

#include <array>

#include "engine/core/object.h"
#include "engine/core/scheduler.h"

class Stage {
 public:
  Stage();
  Stage(const Stage&) = delete;

  static Stage& Current();

  // The hidden roots. What is on the shelf is a template, and never wakes.
  Object scene, persistent, shelf;
  Scheduler scheduler;

  // The two roots that hold what is seen, in drawing order.
  std::array<Object*, 2> Roots() { return {&scene, &persistent}; }

  void ReplaceScene(const Action& build);
  void Quit();
  // Tells every live component.
  void LoseFocus();
  // Frees everything without a callback.
  void Drop();

  void StartPending();
  void Update() { Run(Component::kUpdate, &Component::OnUpdate); }
  void Animate() { Run(Component::kAnimate, &Component::OnAnimate); }
  void LateUpdate() { Run(Component::kLateUpdate, &Component::OnLateUpdate); }
  void DestroyDoomed();

  void Enlist(Component& component) { arrivals_.emplace_back(component); }
  void Doom(Tracked& target) { doomed_.emplace_back(target); }
  void Bury(std::unique_ptr<Tracked> remains) { graveyard_.push_back(std::move(remains)); }

  int ObjectCount() const;

 private:
  void Run(Component::Step step, void (Component::*callback)());
  void List(Component& component);
  void RemoveNow(Component& component);
  static void Empty(Object& root);

  std::vector<Handle<Component>> arrivals_;
  std::array<std::vector<Handle<Component>>, Component::kStepCount> steps_;
  std::vector<Handle<Tracked>> doomed_;
  // Destroyed, but kept to the end of the frame for the callbacks that are still running on them.
  std::vector<std::unique_ptr<Tracked>> graveyard_;
};
