#include "engine/tween/player.h"

#include <algorithm>
#include <cmath>
#include <ranges>

#include "engine/core/error.h"
#include "engine/core/global.h"

namespace {

// Frame times are rounded, and a mark that their sum misses by a hair must not wait a whole frame.
constexpr double kSlack = 1e-5;
// An endless loop of passes shorter than this would never let the frame end, so it plays once.
constexpr double kShortestEndlessPass = 1e-4;

// On a copy, because the callback may replace itself.
void Call(Action callback) {
  if (callback) AtBoundary(callback);
}

}  // namespace

void TweenPlayer::TakeMark() {
  if (state_ == State::kWaiting) {
    state_ = State::kRunning;
    passStart_ = delay;
    if (!std::exchange(hasStartValue_, true)) TakeStartValue();
  } else if (!TakeMarkInPass()) {
    EndPass();
  }
}

bool TweenPlayer::IsLastPass() const {
  if (passes == kForever) return isCompleting_ || passLength_ < kShortestEndlessPass;
  return pass_ + 1 >= passes;
}

void TweenPlayer::EndPass() {
  ShowInPass(passLength_);
  if (IsLastPass()) {
    if (IsPlaying() && onUpdate) NotifyUpdate();
    if (!IsPlaying()) return;
    state_ = State::kFinished;
    Call(onComplete);
  } else if (IsPlaying()) {
    ++pass_;
    passStart_ += passLength_;
    if (!IsBackwards()) RewindPass();
  }
}

void TweenPlayer::NotifyUpdate() {
  // Taken out while it runs, because it may replace itself and a copy would allocate.
  Action callback = std::exchange(onUpdate, nullptr);
  if (!IsKilled()) AtBoundary(callback);
  if (!onUpdate) onUpdate = std::move(callback);
}

void TweenPlayer::Pose(double time) {
  if (IsKilled() || !hasStartValue_) return;
  time = std::max(time - delay, 0.0);
  const int lastPass = passes - 1;
  const int pass = time >= passLength_ * lastPass ? lastPass : static_cast<int>(time / passLength_);
  time = std::min(time - pass * passLength_, passLength_);
  PoseInPass(IsBackwards(pass) ? passLength_ - time : time);
}

void TweenPlayer::Rewind() {
  if (IsKilled()) return;
  state_ = State::kWaiting;
  pass_ = 0;
  RewindPass();
}

void TweenPlayer::Complete() {
  if (std::exchange(isCompleting_, true)) return;
  while (IsPlaying()) TakeMark();
  isCompleting_ = false;
}

void TweenPlayer::KillMatching(const Tracked& idOrTarget) {
  if (id.get() == &idOrTarget || target_.get() == &idOrTarget) Kill();
}

void TweenPlayer::LengthenPass(double seconds) { passLength_ = std::max(passLength_, seconds); }

void TweenPlayer::Fail() {
  ReportCaughtError();
  Kill();
}

Tweens& Tweens::Current() { return Global<Tweens>(); }

TweenPlayer& Tweens::Add(std::unique_ptr<TweenPlayer> player) {
  entries_.push_back({std::move(player)});
  return *entries_.back().player;
}

std::unique_ptr<TweenPlayer> Tweens::Release(const TweenPlayer& player) {
  for (Entry& entry : entries_ | std::views::reverse) {
    if (entry.player.get() == &player) return std::move(entry.player);
  }
  return nullptr;
}

void Tweens::Kill(const Tracked& idOrTarget) {
  for (const Entry& entry : entries_) {
    if (entry.player) entry.player->KillMatching(idOrTarget);
  }
}

bool Tweens::Entry::HasMarkDue() const {
  return IsPlaying() && player->NextMark() <= time + kSlack;
}

void Tweens::QueueMark(size_t index) {
  Entry& entry = entries_[index];
  if (entry.HasMarkDue()) {
    // Rounded, so that marks at the same moment are taken in the order the tweens were made.
    const double sinceFrameEnd = entry.player->NextMark() - entry.time;
    marks_.push_back({std::round(sinceFrameEnd / kSlack) * kSlack, index});
    std::ranges::push_heap(marks_, std::greater());
  } else if (entry.IsPlaying() && entry.player->IsNextMarkFixed()) {
    entry.quietUntil = entry.player->NextMark() - kSlack;
  }
}

void Tweens::TakeMarks() {
  while (!marks_.empty()) {
    std::ranges::pop_heap(marks_, std::greater());
    const size_t index = marks_.back().entry;
    marks_.pop_back();
    // An earlier callback may have ended the tween or put its mark off.
    if (entries_[index].HasMarkDue()) entries_[index].player->TakeMark();
    QueueMark(index);
  }
}

void Tweens::Advance(float seconds) {
  // By index throughout, because callbacks add entries.
  const size_t count = entries_.size();
  for (size_t i = 0; i < count; ++i) {
    entries_[i].time += seconds;
    if (entries_[i].time >= entries_[i].quietUntil) QueueMark(i);
  }
  TakeMarks();

  bool hasEnded = false;
  for (size_t i = 0; i < count; ++i) {
    if (entries_[i].IsPlaying()) {
      entries_[i].player->Show(entries_[i].time);
    } else {
      hasEnded = true;
    }
  }
  if (hasEnded) std::erase_if(entries_, [](const Entry& entry) { return !entry.IsPlaying(); });
}

int Tweens::Count() const {
  return static_cast<int>(std::ranges::count_if(entries_, &Entry::IsPlaying));
}
