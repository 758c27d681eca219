// A plain window that needs no scene data: describe it in every OnUpdate in which it should show.
//
//   ImmediateWindow& window = ImmediateWindow::Show("Paused", {{100, 100}, {400, 300}});
//   if (window.Button("Resume", {{50, 100}, {300, 150}})) Resume();
#pragma once

#include <string>
#include <vector>

#include "engine/input/pointer.h"

// Rectangles are measured downwards from the top left: of the screen for the window, and of the
// window for what is in it.
class ImmediateWindow : public PointerHandler {
 public:
  ImmediateWindow() : PointerHandler(kDrag) {}

  // Windows are told apart by their titles.
  static ImmediateWindow& Show(const std::string& title, Rect place);

  // True in the frame in which the button is clicked.
  bool Button(const std::string& label, Rect place, float fontSize = 36);
  // Lets the window be dragged by this part of it.
  void DragBy(Rect area) { dragArea_ = area; }

 private:
  struct Entry {
    Handle<Object> button;
    long long clickFrame = -1;
  };

  static ImmediateWindow& Make(const std::string& title);
  void AddButton();

  void OnLateUpdate() override;
  void OnBeginDrag(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;

  long long shownFrame_ = -1;
  std::vector<Entry> buttons_;
  size_t buttonsShown_ = 0;

  Rect dragArea_;
  bool isDragged_ = false;
  Vec2 shift_{0};
  Vec2 shiftAtPress_{0};
};
