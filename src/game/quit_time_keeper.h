// Keeps the saved quit time current while the game runs, so that the offline earnings of the next
// start pay only for time when it was not running, however this run ends: by quitting, by a kill
// with or without a loss of focus first, or by a return to the loading screen.
#pragma once

#include "engine/platform/clock.h"
#include "framework/singletons/component_singleton.h"

class QuitTimeKeeper : public DorvUtils::PersistentSingleton<QuitTimeKeeper> {
 public:
  // Time away that the offline window offers and has not paid. The quit time is kept that far back,
  // so that the next start offers it again, once.
  double unpaidSeconds = 0;

  // The quit time as of now. Rounded up to the whole second that the text keeps, so that it never
  // gives back time spent playing.
  LocalTime QuitTime() const;

 private:
  // Seconds between writes of the quit time alone, which is how far behind a kill can find it.
  static constexpr double kBeatSeconds = 5;

  void OnCreate() override;
  void OnUpdate() override;
  void OnFocusLost() override { SaveQuitTime(); }

  void SaveQuitTime();

  double lastBeat_ = 0;
};
