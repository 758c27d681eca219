// The placeholder adverts, on a canvas of their own above the game that outlasts its scenes.
#pragma once

#include <vector>

#include "engine/core/handle.h"
#include "simulator/ledger/rules.h"

class Object;

namespace simulator {

class Timeline;

// Back to front.
enum class Slot { kBanner, kNative, kCard, kVideo };

class Adverts {
 public:
  Adverts(const std::vector<App>& apps, Timeline& timeline) : apps_(apps), timeline_(timeline) {}

  // From the next frame on, since the game also asks while a scene is being built or torn down.
  void Show(Slot slot);
  void Hide(Slot slot);

  // At once.
  void ShowVideo(float seconds, bool isRewarded, Action onSkip);
  void HideVideo();

 private:
  // Builds the canvas on first use.
  Object& ViewOf(Slot slot);
  // Brings the view up with the next app in turn, unless it is up already.
  Object& Reveal(Slot slot);

  const std::vector<App>& apps_;
  Timeline& timeline_;
  Handle<Object> canvas_;
  size_t shown_ = 0;
};

}  // namespace simulator
