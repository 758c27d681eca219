// What every burst of flying things has in common: its settings, its ends and its timing.
#pragma once

#include "engine/core/object.h"
#include "engine/tween/tween.h"

class FlyEmitter : public Component {
 public:
  // The default target; the world's origin when it is not set.
  Handle<Object> targetObject;
  int emitCount = 10;
  float emitTime = 0.05f;  // Between two copies.
  float duration = 1;
  float moveDelayTime = 0.3f;  // Before the flight to the target.
  float radiusMin = 80, radiusMax = 100;

 protected:
  // One emission. Its copies keep to it whatever is emitted after them.
  struct Flight {
    Vec3 start, target;
    int count;
    float seconds;

    // Where copy `index` lies when all are spread over `arc` radians of a circle.
    Vec3 Offset(int index, float radius, float arc = kFullCircle) const;
  };

  static constexpr float kFullCircle = 6.2831853f;
  static constexpr float kPopTime = 0.3f;

  FlyEmitter() = default;

  // From the emitter to `targetObject`.
  void AimAtDefaultTarget();
  // A count or a time of 0 stands for the emitter's own.
  Flight Plan(int count, float seconds) const;

  float RandomRadius() const;
  static float RandomPopTime();
  static Tween PopUp(Object& copy, Vec3 scale, float seconds);

  // Follows what `path` holds with the pause, `travel` and the shrinking, and then calls `land`.
  void FlyAndShrink(Object& copy, Sequence& path, Tween travel, const Flight& flight, Action land);
  // Runs `launch` after the gap between two copies, also if the emitter is deactivated meanwhile,
  // so that a copy that was taken is never left standing.
  void AfterGap(const Object& copy, Action launch);

  Vec3 startPosition{0}, targetPosition{0};
};
