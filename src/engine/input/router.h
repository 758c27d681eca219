// Turns the pointer's moves and presses into the events that handlers hear.
#pragma once

#include <memory>

#include "engine/input/audience.h"

namespace input {

class Router {
 public:
  // Ends a drag or a selection that nobody listens to any more, and updates the selection.
  void BeginFrame();

  void Move(Vec2 position);
  void Press();
  void Release();
  // Ends the touch and the hovering, as if the pointer were over nothing.
  void Cancel();
  void TurnWheel(float notches);
  void Select(Audience audience);

  Vec2 Position() const { return event_.position; }
  bool IsPressing(const Object& object) const;
  // A copy, because whoever is told may move the selection.
  Audience Selection() const { return *selected_; }

 private:
  // From a press to its release.
  struct Touch {
    Audience press, click, drag;
    bool isDragging = false;
  };

  void Hover(Object* under);
  void BeginDrag();
  void EndPress();
  void EndTouch();

  PointerEvent event_;
  Touch touch_;
  std::vector<Audience> hovered_;
  std::shared_ptr<const Audience> selected_ = std::make_shared<Audience>();
};

}  // namespace input
