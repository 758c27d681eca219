// Sequences: players laid out on a time line.
#include <algorithm>

#include "engine/tween/player.h"

namespace {

// A callback is a tween of nothing that takes no time.
class Cue : public TweenPlayer {
 public:
  // The owner passed in is the time line itself, so a cue cannot outlast it.
  Cue(const Tracked& owner, Action callback) : TweenPlayer(owner, 0) {
    onComplete = std::move(callback);
  }

 private:
  void PoseInPass(double) override {}
};

}  // namespace

class Timeline : public TweenPlayer {
 public:
  explicit Timeline(const Tracked& owner) : TweenPlayer(owner, 0) {}

  using TweenPlayer::LengthenPass;
  using TweenPlayer::PassLength;
  // Where the latest append began, which is where Join places its tween.
  double lastAppendedAt = 0;

  void Place(double start, std::unique_ptr<TweenPlayer> player) {
    // Done before Length() is asked, which would come out negative with kForever as the count.
    if (player->passes == kForever) player->passes = 1;
    start = start > 0 ? start : 0;
    LengthenPass(start + player->Length());
    // Sorted by start, and behind members with an equal start, so that those keep the order in
    // which they were added.
    const auto place = std::ranges::upper_bound(members_, start, {}, &Member::start);
    members_.insert(place, {start, std::move(player)});
  }

  // A callback may place a member ahead of the mark that is next now, so the mark has to be asked
  // for in each frame.
  bool IsNextMarkFixed() const override { return false; }

  void Kill() override {
    TweenPlayer::Kill();
    for (const Member& member : members_) member.player->Kill();
  }

  void KillMatching(const Tracked& idOrTarget) override {
    // A match on the sequence itself ends every member through Kill. Otherwise only matching
    // members end, and the pass keeps its length, with a gap where they were.
    TweenPlayer::KillMatching(idOrTarget);
    for (const Member& member : members_) member.player->KillMatching(idOrTarget);
  }

 private:
  // Walked by index wherever the game's code runs, since that may add members.
  struct Member {
    double start;
    std::unique_ptr<TweenPlayer> player;

    double NextMark() const { return start + player->NextMark(); }
  };

  // The one whose mark comes first, or null when all have played.
  const Member* NextMember() const {
    const Member* next = nullptr;
    for (const Member& member : members_) {
      if (!member.player->IsPlaying()) continue;
      // Strictly less, so at equal marks the member placed first goes first.
      if (!next || member.NextMark() < next->NextMark()) next = &member;
    }
    return next;
  }

  double NextMarkInPass() const override {
    const Member* next = NextMember();
    // With no member left to play, the pass still runs to its end, which makes a closing interval
    // count. A backward pass is in this state throughout, as its members finished on the way out,
    // and so it runs no callbacks.
    return next ? next->NextMark() : PassLength();
  }

  bool TakeMarkInPass() override {
    const Member* next = NextMember();
    if (!next) return false;
    // Refers to the player and not to the Member, which may move in memory when a callback adds
    // another.
    TweenPlayer& player = *next->player;
    // A callback, or a tween that takes its start value, sees the others as they are at its moment.
    ShowMembers(next->NextMark(), &player);
    // Asked again because an update callback in ShowMembers may have killed either one.
    if (IsPlaying() && player.IsPlaying()) player.TakeMark();
    return true;
  }

  void ShowInPass(double time) override {
    if (IsBackwards()) {
      PoseInPass(PassLength() - time);
    } else {
      ShowMembers(time, nullptr);
    }
  }

  void ShowMembers(double time, const TweenPlayer* except) {
    for (size_t i = 0; i < members_.size() && IsPlaying(); ++i) {
      if (members_[i].player.get() != except) members_[i].player->Show(time - members_[i].start);
    }
  }

  void PoseInPass(double time) override {
    // What lies ahead is undone from the last to the first; then what has begun has its say.
    const auto hasBegun = [&](size_t i) {
      return members_[i].start + members_[i].player->delay <= time;
    };
    for (size_t i = members_.size(); i-- > 0;) {
      // Two members may drive one value, say from 0 to 1 and then from 1 to 5. Undone in this
      // order, the second writes 1 and then the first writes 0, the true start. Pose skips a
      // member that has not taken its start value yet.
      if (!hasBegun(i)) members_[i].player->Pose(0);
    }
    for (size_t i = 0; i < members_.size(); ++i) {
      if (hasBegun(i)) members_[i].player->Pose(time - members_[i].start);
    }
  }

  void RewindPass() override {
    // Members keep the start values of their first pass, so each loop repeats the same movement.
    // Rewind then sets finished ones waiting again, while killed ones stay out.
    PoseInPass(0);
    for (size_t i = 0; i < members_.size(); ++i) members_[i].player->Rewind();
  }

  std::vector<Member> members_;
};

// Starts with a pass of no length, so unless something lengthens or delays it, it completes in the
// next frame.
Sequence::Sequence(const Tracked& owner)
    : Tween(Tweens::Current().Add(std::make_unique<Timeline>(owner))) {}

Timeline* Sequence::Line() const { return dynamic_cast<Timeline*>(Playing()); }

Sequence& Sequence::Place(double time, const Tween& tween) {
  Timeline* line = Line();
  const TweenPlayer* player = tween.Playing();
  // Placing a sequence in itself would make it its own owner.
  if (!line || !player || player == line) return *this;
  // Only ownership moves, so handles to the tween stay good. Release gives null for a tween that
  // another sequence owns, which is then left where it is.
  if (auto released = Tweens::Current().Release(*player)) line->Place(time, std::move(released));
  return *this;
}

Sequence& Sequence::Append(Tween tween) {
  // In a pass of 2 seconds, a tween of 3 begins at 2 and lengthens the pass to 5; a Join after it
  // begins at 2 as well.
  if (Timeline* line = Line()) line->lastAppendedAt = line->PassLength();
  return Join(std::move(tween));
}

Sequence& Sequence::Join(Tween tween) {
  return Line() ? Place(Line()->lastAppendedAt, tween) : *this;
}

Sequence& Sequence::Insert(float time, Tween tween) { return Place(time, tween); }

Sequence& Sequence::AppendInterval(float seconds) {
  if (Timeline* line = Line()) {
    // A Join after an interval starts with the interval, not behind it.
    line->lastAppendedAt = line->PassLength();
    line->LengthenPass(line->PassLength() + seconds);
  }
  return *this;
}

Sequence& Sequence::AppendCallback(Action callback) {
  if (Timeline* line = Line()) {
    line->lastAppendedAt = line->PassLength();
    line->Place(line->PassLength(), std::make_unique<Cue>(*line, std::move(callback)));
  }
  return *this;
}

Sequence& Sequence::InsertCallback(float time, Action callback) {
  if (Timeline* line = Line()) line->Place(time, std::make_unique<Cue>(*line, std::move(callback)));
  return *this;
}
