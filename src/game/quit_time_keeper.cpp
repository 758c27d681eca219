#include "game/quit_time_keeper.h"

#include <cmath>

#include "engine/core/time.h"
#include "framework/saves/game_save.h"

LocalTime QuitTimeKeeper::QuitTime() const {
  constexpr double kMsPerSecond = 1000;
  const LocalTime quit = wallclock::Now().PlusSeconds(-unpaidSeconds);
  const double seconds = std::ceil(static_cast<double>(quit.ms) / kMsPerSecond);
  return {static_cast<std::int64_t>(seconds * kMsPerSecond)};
}

// Made once the first main screen of the run has read the time away. Until then the stored quit
// time is what the last run left.
void QuitTimeKeeper::OnCreate() {
  lastBeat_ = RealTime();
  GameSave::BeforeEachSave().Add(
      *this, [this](GameSave::SaveData& game) { game.signTime = QuitTime().Text(); });
}

void QuitTimeKeeper::OnUpdate() {
  if (RealTime() - lastBeat_ >= kBeatSeconds) SaveQuitTime();
}

// Only the quit time: the rest is written when the game saves it, and may be half-way through a
// change now.
void QuitTimeKeeper::SaveQuitTime() {
  lastBeat_ = RealTime();
  GameSave::SaveSignTime(QuitTime().Text());
}
