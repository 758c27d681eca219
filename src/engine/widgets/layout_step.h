// The step of a frame that sizes and places objects, just before they are drawn.
#pragma once

class Component;

// What a component does in that step.
class LayoutStep {
 public:
  // First every Measure, inner objects before outer ones, so that a size can follow its contents.
  virtual void Measure() {}
  // Then every Arrange, from the outside in, when the room that there is has been settled.
  virtual void Arrange() {}

 protected:
  ~LayoutStep() = default;

  // Takes part until `self` is disabled; call it in OnEnable.
  void JoinLayout(Component& self);
};

namespace layout {

void UpdateAll();

}  // namespace layout
