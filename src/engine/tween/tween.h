// Values that change over time. A tween plays as soon as it is made, takes its start value when its
// delay is over, goes on while its target is inactive and ends, without completing, with its
// target. The outcome does not depend on the frame rate: a long frame runs every callback that it
// passes.
#pragma once

#include <vector>

#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/tween/ease.h"

class CanvasGroup;
class Graphic;
class Image;
class Object;
class Timeline;
class TweenPlayer;

enum class Loop { kRestart, kBackAndForth };
inline constexpr int kForever = -1;

// A weak reference to a running tween. Every operation does nothing once that has ended.
class Tween {
 public:
  Tween() = default;
  explicit Tween(TweenPlayer& player);

  Tween& With(Ease ease);
  // Replaces an earlier delay. Loops do not repeat it.
  Tween& Delay(float seconds);
  Tween& Loops(int count, Loop kind = Loop::kRestart);
  // For tween::Kill.
  Tween& Id(const Tracked& id);

  // The callback may capture the target; in the second form it may capture `owner` too.
  Tween& OnComplete(Action callback);
  Tween& OnComplete(const Tracked& owner, Action callback) {
    return OnComplete(WhileAlive(owner, std::move(callback)));
  }
  // After each step.
  Tween& OnUpdate(Action callback);

  bool IsPlaying() const;
  void Kill();
  // Jumps to the end, running the callbacks on the way. An endless loop ends with this pass.
  void Complete();

 private:
  friend class Sequence;

  TweenPlayer* Playing() const;

  Handle<TweenPlayer> player_;
};

// Tweens and callbacks on one time line, which ends with `owner`. A tween that is added brings its
// delay with it and belongs to the sequence from then on; an endless one plays once. A sequence
// has no ease of its own, and runs no callbacks on the way back of a back-and-forth loop.
class Sequence : public Tween {
 public:
  Sequence() = default;
  explicit Sequence(const Tracked& owner);

  Sequence& Append(Tween tween);
  // Starts together with what was appended last.
  Sequence& Join(Tween tween);
  Sequence& Insert(float time, Tween tween);
  Sequence& AppendInterval(float seconds);
  Sequence& AppendCallback(Action callback);
  Sequence& InsertCallback(float time, Action callback);

 private:
  Timeline* Line() const;
  Sequence& Place(double time, const Tween& tween);
};

namespace tween {

Tween Move(Object& object, Vec3 to, float seconds);
Tween MoveY(Object& object, float to, float seconds);
Tween LocalMove(Object& object, Vec3 to, float seconds);
Tween LocalMoveX(Object& object, float to, float seconds);
Tween LocalMoveY(Object& object, float to, float seconds);
Tween AnchoredMove(Object& object, Vec2 to, float seconds);

Tween Scale(Object& object, Vec3 to, float seconds);
Tween Scale(Object& object, float to, float seconds);

enum class Turn { kShortest, kBeyond360 };
Tween Rotate(Object& object, Vec3 degrees, float seconds, Turn turn = Turn::kShortest);
Tween LocalRotate(Object& object, Vec3 degrees, float seconds, Turn turn = Turn::kShortest);

// Travels to `to` in `jumps` arcs of that height.
Tween Jump(Object& object, Vec3 to, float height, int jumps, float seconds);

// From where the object stands along a Catmull-Rom curve through the points, at an even pace.
struct Route {
  std::vector<Vec3> points;
  bool isLocal = false;
  bool isClosed = false;  // Leads smoothly back to the start.
  int resolution = 10;    // Samples to a stretch.
};
Tween Path(Object& object, Route route, float seconds);

// These three end where they began.
Tween PunchScale(Object& object, Vec3 punch, float seconds, int vibrato = 10, float elasticity = 1);
Tween PunchRotation(Object& object, Vec3 degrees, float seconds, int vibrato = 10,
                    float elasticity = 1);
Tween Shake(Object& object, Vec3 strength, float seconds, int vibrato = 10, float randomness = 90,
            bool fadeOut = true);

Tween Fade(Graphic& graphic, float alpha, float seconds);
Tween Fade(CanvasGroup& group, float alpha, float seconds);
Tween Tint(Graphic& graphic, Color to, float seconds);
Tween Fill(Image& image, float amount, float seconds);

// Any float. `value`, and what the two functions capture, must live as long as `owner`.
Tween Value(const Tracked& owner, float& value, float to, float seconds);
Tween Value(const Tracked& owner, std::function<float()> get, std::function<void(float)> set,
            float to, float seconds);

// Stops, without completing it, every tween that has this id or this target.
void Kill(const Tracked& idOrTarget);

}  // namespace tween
