// What stands behind a Tween. For the engine's own use.
//
// A player's time is cut at its marks: the moments when it starts, ends a pass or calls back. A
// frame takes the marks that it passes one at a time, and then shows the values where it ends.
#pragma once

#include <memory>
#include <vector>

#include "engine/tween/tween.h"

class TweenPlayer : public Tracked {
 public:
  TweenPlayer(const Tracked& target, float seconds)
      : target_(target), passLength_(seconds > 0 ? seconds : 0) {}

  Ease ease = kDefaultEase;
  Loop loop = Loop::kRestart;
  int passes = 1;
  float delay = 0;
  Handle<const Tracked> id;
  Action onUpdate, onComplete;

  bool IsPlaying() const { return state_ <= State::kRunning && target_; }
  // With the delay and every pass.
  double Length() const { return delay + passLength_ * passes; }

  double NextMark() const {
    return state_ == State::kWaiting ? delay : passStart_ + NextMarkInPass();
  }
  // Whether the next mark stays where it is, whatever the game does to the tween until then.
  virtual bool IsNextMarkFixed() const { return state_ == State::kRunning; }
  void TakeMark();
  // Writes the values for a time between the last mark and the next.
  void Show(double time) {
    if (state_ != State::kRunning || !target_) return;
    ShowInPass(time - passStart_);
    if (onUpdate) NotifyUpdate();
  }

  // For a sequence that loops: the values at any time, without callbacks; and a fresh start.
  void Pose(double time);
  void Rewind();

  void Complete();
  virtual void Kill() { state_ = State::kKilled; }
  virtual void KillMatching(const Tracked& idOrTarget);

 protected:
  virtual void TakeStartValue() {}
  // The values at a time within one forward pass.
  virtual void PoseInPass(double time) = 0;
  // A player with marks inside its passes overrides these four.
  virtual double NextMarkInPass() const { return passLength_; }
  virtual bool TakeMarkInPass() { return false; }
  virtual void ShowInPass(double time) { PoseInPass(IsBackwards() ? passLength_ - time : time); }
  virtual void RewindPass() {}

  bool IsBackwards() const { return IsBackwards(pass_); }
  bool IsKilled() const { return state_ == State::kKilled || !target_; }
  double PassLength() const { return passLength_; }
  void LengthenPass(double seconds);
  // For the catch clause around code that reads or writes a value.
  void Fail();

 private:
  enum class State : char { kWaiting, kRunning, kFinished, kKilled };

  bool IsBackwards(long long pass) const { return loop == Loop::kBackAndForth && pass % 2 == 1; }
  bool IsLastPass() const;
  void EndPass();
  void NotifyUpdate();

  Handle<const Tracked> target_;
  double passLength_;
  double passStart_ = 0;
  long long pass_ = 0;
  State state_ = State::kWaiting;
  bool hasStartValue_ = false;
  bool isCompleting_ = false;
};

// Owns the tweens that belong to no sequence, and takes them through the frames.
class Tweens {
 public:
  static Tweens& Current();

  TweenPlayer& Add(std::unique_ptr<TweenPlayer> player);
  // Null when a sequence has it already.
  std::unique_ptr<TweenPlayer> Release(const TweenPlayer& player);
  void Kill(const Tracked& idOrTarget);

  // A tween that a callback makes begins with the next frame.
  void Advance(float seconds);
  int Count() const;

 private:
  struct Entry {
    std::unique_ptr<TweenPlayer> player;
    double time = 0;
    double quietUntil = 0;  // Spares asking the player for its next mark in every frame.

    bool IsPlaying() const { return player && player->IsPlaying(); }
    bool HasMarkDue() const;
  };
  struct Mark {
    double sinceFrameEnd;
    size_t entry;
    auto operator<=>(const Mark&) const = default;
  };

  void QueueMark(size_t index);
  void TakeMarks();

  std::vector<Entry> entries_;
  std::vector<Mark> marks_;  // A heap, with the earliest on top.
};
