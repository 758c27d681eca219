/*
 * Keeps window objects alive between frames while the caller describes them afresh in each. Show
 * finds or builds the window for a title, stamps it with the frame number and rewinds the button
 * count, so it must come before the Button calls. Those take the entries in order and add one when
 * they run out. OnLateUpdate then hides the unused buttons, or destroys a window whose stamp is
 * old.
 */
#include "engine/widgets/immediate_window.h"

#include <map>

#include "engine/core/global.h"
#include "engine/core/object.h"
#include "engine/core/time.h"
#include "engine/draw/canvas.h"
#include "engine/draw/image.h"
#include "engine/draw/text.h"
#include "engine/widgets/button.h"

namespace {

constexpr int kAboveTheGame = 20'000;
constexpr float kTitleHeight = 80;
constexpr Color kWindowColor = Color::Hex(0x1B2838, 0.94f);
constexpr Color kButtonColor = Color::Hex(0x3D5A80);

struct OpenWindows {
  std::map<std::string, Handle<ImmediateWindow>> byTitle;
};

Vec2 Flipped(Vec2 point) { return {point.x, -point.y}; }

// Anchors and pivot all sit at the top left, so the position is simply the corner with its y
// turned upwards.
void Place(Object& object, Rect place) {
  object.anchorMin = object.anchorMax = object.pivot = {0, 1};
  object.anchoredPosition = Vec3(Flipped(place.min), 0);
  object.sizeDelta = place.size;
}

}  // namespace

ImmediateWindow& ImmediateWindow::Show(const std::string& title, Rect place) {
  Handle<ImmediateWindow>& window = Global<OpenWindows>().byTitle[title];
  if (!window) window = Make(title);
  window->shownFrame_ = FrameCount();
  window->buttonsShown_ = 0;
  window->dragArea_ = {};
  // The drag's shift is added anew each time, since the caller keeps passing the same place.
  Place(window->object(), {place.min + window->shift_, place.size});
  return *window;
}

ImmediateWindow& ImmediateWindow::Make(const std::string& title) {
  Object& canvas = Object::Create("ImmediateWindow");
  canvas.KeepAcrossScenes();
  canvas.Add<Canvas>().sortingOrder = kAboveTheGame;

  Object& window = canvas.AddChild(title);
  window.Add<Image>().color = kWindowColor;

  Object& heading = window.AddChild("title");
  heading.anchorMin = {0, 1};
  heading.anchorMax = {1, 1};
  heading.SetOffsets({0, -kTitleHeight}, {0, 0});
  heading.Add<Text>().text = title;
  return window.Add<ImmediateWindow>();
}

bool ImmediateWindow::Button(const std::string& label, Rect place, float fontSize) {
  if (buttonsShown_ == buttons_.size()) AddButton();
  // Buttons are matched by order of call, not by label. Leaving one out hands its entry, click
  // included, to the next.
  const Entry& entry = buttons_[buttonsShown_++];
  Place(*entry.button, place);
  Text& text = entry.button->Child(0).Need<Text>();
  text.text = label;
  text.fontSize = fontSize;
  // Comparing frame numbers lets a click lapse by itself, with nothing to reset.
  return entry.clickFrame == FrameCount();
}

void ImmediateWindow::AddButton() {
  Object& button = object().AddChild("button");
  button.Add<Image>().color = kButtonColor;
  // The index is that of the entry pushed below. A reference would dangle once the vector grows.
  button.Add<::Button>().onClick.Add(
      *this, [this, index = buttons_.size()] { buttons_[index].clickFrame = FrameCount(); });

  Object& label = button.AddChild("label");
  label.Stretch();
  label.Add<Text>();
  buttons_.push_back({button});
}

void ImmediateWindow::OnLateUpdate() {
  if (shownFrame_ != FrameCount()) object().Parent()->Destroy();
  for (size_t i = 0; i < buttons_.size(); ++i) buttons_[i].button->SetActive(i < buttonsShown_);
}

void ImmediateWindow::OnBeginDrag(const PointerEvent& event) {
  // The place of the press decides, as the pointer may have left the area before the drag begins.
  isDragged_ = dragArea_.Contains(Flipped(object().ToLocal(Vec3(event.pressPosition, 0))));
  shiftAtPress_ = shift_;
}

void ImmediateWindow::OnDrag(const PointerEvent& event) {
  if (isDragged_) shift_ = shiftAtPress_ + Flipped(event.position - event.pressPosition);
}
