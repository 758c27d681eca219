#include "game/quit_time_keeper.h"

#include "engine/core/time.h"
#include "engine/platform/clock.h"

void QuitTimeKeeper::Keep(double unpaid) {
  unpaidSeconds = unpaid;
  isKeeping_ = true;
}

// A save that notes the quit time is a beat, so that the game beats only while it saves nothing.
void QuitTimeKeeper::Note(GameSave::SaveData& game) {
  lastBeat_ = RealTime();
  if (isKeeping_) game.signTime = QuitTime();
}

const std::string& QuitTimeKeeper::QuitTime() {
  quitTime_.clear();
  wallclock::Now().PlusSeconds(-unpaidSeconds).AppendText(quitTime_);
  return quitTime_;
}

void QuitTimeKeeper::OnCreate() {
  lastBeat_ = RealTime();
  GameSave::BeforeEachSave().Add(*this, [this](GameSave::SaveData& game) { Note(game); });
}

void QuitTimeKeeper::OnUpdate() {
  if (RealTime() - lastBeat_ >= kBeatSeconds) SaveQuitTime();
}

void QuitTimeKeeper::OnFocusLost() { SaveQuitTime(); }

// Only the quit time: the rest is written when the game saves it, and may be half-way through a
// change now. A beat takes nothing from the heap, as a frame in which nothing happens must not.
void QuitTimeKeeper::SaveQuitTime() {
  lastBeat_ = RealTime();
  if (isKeeping_) GameSave::SaveSignTime(QuitTime());
}
