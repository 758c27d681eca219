// Marquee lights that run round the border of a box: they speed up, hold, slow down and stop.
#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/tween/tween.h"

// One light, and the way it is going.
class UIDot : public Component {
 public:
  // Each is a quarter turn anticlockwise from the one before.
  enum class E_UIDotDir { Left, Down, Right, Up };

  E_UIDotDir type = E_UIDotDir::Down;
};

// Every child that it has when it is created is a light. They stand evenly spaced on the border.
class UIDotMove : public Component {
 public:
  bool isClockWise = true;
  // Ends a run by crawling on until every light stands where one stood.
  bool isRunToStandPos = true;
  Vec2 boxSize{890, 890};  // Centred on this object.

  float mRunTime = 0;  // What is left of the run.
  float mRunTimeBase = 0;
  float mSpeed = kCrawlSpeed;
  bool mIsRun = false;
  float mInterval = 0;  // From one light to the next.

  void Run(float runTime);
  // Puts the lights back where they began.
  void ResetPos();
  // Starts the rise and fall of the speed over `mRunTime`.
  void SeqSpeed();

 private:
  static constexpr float kCrawlSpeed = 200;

  struct Light {
    Handle<UIDot> dot;
    Vec3 posLocalRecord;
    UIDot::E_UIDotDir dirRecord;  // Clockwise.
  };

  void OnCreate() override;
  void OnUpdate() override;

  void Advance(UIDot& dot, float distance) const;

  Transient<std::vector<Light>> lights_;
  Transient<Sequence> speedChange_;
  float travelled_ = 0;  // Since ResetPos.
};
