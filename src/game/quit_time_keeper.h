// Keeps the saved quit time current while the game runs, so that the offline earnings of the next
// start pay only for time when it was not running, however this run ends: by quitting, by a kill
// with or without a loss of focus first, or by a return to the loading screen.
#pragma once

#include "framework/saves/game_save.h"
#include "framework/singletons/component_singleton.h"

class QuitTimeKeeper : public DorvUtils::PersistentSingleton<QuitTimeKeeper> {
 public:
  // Time away that the offline window offers and has not paid. The quit time is kept that far back,
  // so that the next start offers it again, once.
  double unpaidSeconds = 0;

  // At the start of the program: a stored quit time is kept from here on, so that the loading
  // screen, and a slow sign-in on it, count as time played. Without one, nothing is kept until the
  // first main screen has looked for offline earnings.
  void KeepStoredTime();
  // From now on, with this much time away unpaid.
  void Keep(double unpaid);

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
