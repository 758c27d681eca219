// A piece of behaviour or looks that sits on an object.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/routine.h"
#include "engine/core/subscription.h"

class Graphic;
class Object;
struct Look;

// Cloning copies a component with its copy constructor, so settings are plain members. Wrap in
// Transient what a clone must not inherit.
class Component : public Tracked {
 public:
  Object& object() const { return *object_; }

  bool IsEnabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  // Enabled and on an active object: between OnEnable and OnDisable.
  bool IsLive() const { return life_.live; }
  bool IsCreated() const { return life_.created; }

  // Takes the component off its object at the end of the frame.
  void Remove();

  // Runs the routine up to its first wait. It stops when the object is deactivated, and does not
  // start on an inactive one.
  Task Start(Routine routine);
  void StopRoutines();

  // Calls back later, also while the object is inactive, unless the component is destroyed first.
  Task After(float seconds, Action callback);

  // The drawing asks these of every live component, every frame. See engine/draw/look.h.
  virtual void AdjustLook(Look&) const {}
  virtual const Graphic* AsGraphic() const { return nullptr; }

 protected:
  // Editing time: scene data has just been written, and nothing in it has been created yet. It may
  // come more than once, and never comes for a clone or for a component that code adds later.
  virtual void OnValidate() {}
  // Once, when the object first becomes active, even if the component is disabled.
  virtual void OnCreate() {}
  virtual void OnEnable() {}
  // Once, before the first of the per-frame steps.
  virtual void OnStart() {}
  // The per-frame steps in their order. The defaults take the component off the step's list, so an
  // override must not call them.
  virtual void OnUpdate() { Skip(kUpdate); }
  virtual void OnAnimate() { Skip(kAnimate); }
  virtual void OnLateUpdate() { Skip(kLateUpdate); }
  virtual void OnDisable() {}
  // Only after an OnCreate.
  virtual void OnDestroy() {}
  // Before quitting disables and destroys everything.
  virtual void OnQuit() {}
  // The player has turned to another program, which may end this one with no further call.
  virtual void OnFocusLost() {}
  virtual void OnChildrenChanged() {}

  // Lower runs first, when a subtree is created and in each per-frame step.
  virtual int ExecutionOrder() const { return 0; }

  // Keeps the subscription until the component is disabled.
  void WhileEnabled(Subscription subscription);

  // Fills the table of messages by name; call it in the constructor. See Object::Send.
  template <class T>
  void Accept(std::string message, void (T::*handler)()) {
    AcceptWith(std::move(message),
               [handler](Component& self, Tracked*) { (static_cast<T&>(self).*handler)(); });
  }
  template <class T, class Argument>
  void Accept(std::string message, void (T::*handler)(Argument&)) {
    AcceptWith(std::move(message), [handler](Component& self, Tracked* argument) {
      (static_cast<T&>(self).*handler)(*Handle<Argument>(dynamic_cast<Argument*>(argument)));
    });
  }

 private:
  friend class Cloner;
  friend class Object;
  friend class Stage;

  enum Step { kUpdate, kAnimate, kLateUpdate, kStepCount };
  using Receiver = std::function<void(Component&, Tracked*)>;

  struct Life {
    bool created = false, live = false, started = false, ending = false;
    bool listed[kStepCount] = {}, skips[kStepCount] = {};
    std::vector<Subscription> subscriptions;
  };

  void Skip(Step step) { life_.skips[step] = true; }
  void AcceptWith(std::string message, Receiver receiver);
  bool Receive(std::string_view message, Tracked* argument);
  // Runs whichever callbacks bring the component in line with its own and its object's switches.
  void CatchUp();
  // The two steps of its end: OnDisable, then OnDestroy. Neither acts twice.
  void Retire();
  void Finish();
  bool IsFinished() const { return life_.ending && !life_.created; }
  // For one that has been moved out of a subtree while that was ending.
  void Reprieve();

  Object* object_ = nullptr;
  bool enabled_ = true;
  Transient<Life> life_;
  std::vector<std::pair<std::string, Receiver>> messages_;
};
