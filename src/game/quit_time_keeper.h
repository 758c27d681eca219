// Keeps the saved quit time current while the pond earns, on the main screen, so that the offline
// earnings of the next main screen pay for all the time when it did not, however it ended: by
// quitting, by a kill with or without a loss of focus first, or by a return to the loading screen,
// where a slow sign-in is time away too.
#pragma once

#include "framework/saves/game_save.h"
#include "framework/singletons/component_singleton.h"

class QuitTimeKeeper : public DorvUtils::PersistentSingleton<QuitTimeKeeper> {
 public:
  // Time away that the offline window offers and has not paid. The quit time is kept that far back,
  // so that the next start offers it again, once.
  double unpaidSeconds = 0;

  // From now on, with this much time away unpaid: once the main screen has looked for offline
  // earnings.
  void Keep(double unpaid);
  // When the main screen ends, after its last save: the quit time stays as that save noted it.
  void Stop() { isKeeping_ = false; }

  // Writes the quit time as of now, and nothing else, into the live record and the stored one.
  void SaveQuitTime();

 private:
  // Seconds between writes of the quit time alone, which is how far behind a kill can find it.
  static constexpr double kBeatSeconds = 5;

  void OnCreate() override;
  void OnUpdate() override;
  void OnFocusLost() override;

  // Once it is being kept.
  void Note(GameSave::SaveData& game);
  // Written into the same room each time.
  const std::string& QuitTime();

  bool isKeeping_ = false;
  double lastBeat_ = 0;
  std::string quitTime_;
};
