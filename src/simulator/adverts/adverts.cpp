/*
 * Keeps one view per slot on a single canvas and switches the views on and off. Show and Hide post
 * their work to the timeline, while the video calls act immediately. Every route finds its view
 * through ViewOf, and a view that comes up takes its app from a rotation shared by all slots.
 */
#include "simulator/adverts/adverts.h"

#include "engine/draw/canvas.h"
#include "simulator/adverts/views.h"
#include "simulator/phone/timeline.h"

namespace simulator {
namespace {

constexpr int kSortingOrder = 100;

}  // namespace

void Adverts::Show(Slot slot) {
  timeline_.After(0, [this, slot] { Reveal(slot); });
}

void Adverts::Hide(Slot slot) {
  timeline_.After(0, [this, slot] { ViewOf(slot).SetActive(false); });
}

void Adverts::ShowVideo(float seconds, bool isRewarded, Action onSkip) {
  Reveal(Slot::kVideo).Need<VideoView>().Play(seconds, isRewarded, std::move(onSkip));
}

void Adverts::HideVideo() { ViewOf(Slot::kVideo).SetActive(false); }

Object& Adverts::ViewOf(Slot slot) {
  if (!canvas_) {
    canvas_ = Object::Create("Adverts");
    canvas_->KeepAcrossScenes();
    canvas_->Add<Canvas>().sortingOrder = kSortingOrder;
    // In the order of Slot.
    canvas_->AddChild("banner", BuildBanner).SetActive(false);
    canvas_->AddChild("native", BuildNative).SetActive(false);
    canvas_->AddChild("card", BuildCard).SetActive(false);
    canvas_->AddChild("video", BuildVideo).SetActive(false);
  }
  // The slot's value is the child's index: kCard is 2, the third child added above.
  return canvas_->Child(static_cast<int>(slot));
}

Object& Adverts::Reveal(Slot slot) {
  Object& view = ViewOf(slot);
  if (!view.IsActive()) {
    // With 3 apps the fourth reveal wraps round to index 0. The list may not be empty, as the
    // remainder would divide by zero.
    view.Need<Poster>().Show(apps_[shown_++ % apps_.size()]);
    view.SetActive(true);
  }
  return view;
}

}  // namespace simulator
