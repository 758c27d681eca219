// The tween along a curve through points.
#include <algorithm>
#include <glm/geometric.hpp>

#include "engine/core/object.h"
#include "engine/tween/curve.h"

#define GLM_ENABLE_EXPERIMENTAL
#include <glm/gtx/spline.hpp>

namespace tween {
namespace {

// A Catmull-Rom curve that has been measured, so that it can be travelled at an even pace.
class Spline {
 public:
  Spline(Vec3 start, const Route& route)
      : isClosed_(route.isClosed), resolution_(std::max(route.resolution, 1)), points_{start} {
    // A point given twice would tie a knot in the curve.
    for (const Vec3& point : route.points) {
      if (!AreSame(point, points_.back())) points_.push_back(point);
    }
    // A closed curve leads back to its first point by itself, so a last point that repeats it
    // would add a stretch of no length.
    if (isClosed_ && Count() > 1 && AreSame(points_.back(), start)) points_.pop_back();

    distances_.push_back(0);
    for (int sample = 1; sample <= Stretches() * resolution_; ++sample) {
      const auto end = static_cast<float>(sample);
      // Running totals of the straight lines between samples. The first entry is 0, so the table
      // is never empty, even for a route without points.
      distances_.push_back(distances_.back() + glm::distance(AtSample(end - 1), AtSample(end)));
    }
  }

  Vec3 At(float share) const {
    const float distance = std::max(share, 0.0f) * distances_.back();
    // Finds the first sample beyond the distance and goes back a fraction of the step before it.
    // With distances of 0, 1 and 3, a share of 2/3 is a distance of 2, and so sample 1 + (2 - 1) /
    // (3 - 1) = 1.5. The entry of 0 is never beyond, so next[-1] exists, and the divisor is above
    // zero.
    const auto next = std::ranges::upper_bound(distances_, distance);
    // A share of 1 or more stops at the last point, or at the start when closed.
    if (next == distances_.end()) return Point(Stretches());
    const auto sample = static_cast<float>(next - distances_.begin() - 1);
    return AtSample(sample + (distance - next[-1]) / (*next - next[-1]));
  }

 private:
  static bool AreSame(Vec3 a, Vec3 b) { return glm::distance(a, b) < 1e-3f; }

  int Count() const { return static_cast<int>(points_.size()); }
  int Stretches() const { return isClosed_ ? Count() : Count() - 1; }

  Vec3 Point(int index) const {
    // A closed curve wraps round, with Count() added because the index can be -1; an open one
    // repeats its end points as outer neighbours.
    return points_[isClosed_ ? (index + Count()) % Count() : std::clamp(index, 0, Count() - 1)];
  }

  Vec3 AtSample(float sample) const {
    // At a resolution of 10, sample 25 is 2.5 stretches: halfway between points 2 and 3.
    const float stretches = sample / static_cast<float>(resolution_);
    const int i = static_cast<int>(stretches);
    return glm::catmullRom(Point(i - 1), Point(i), Point(i + 1), Point(i + 2),
                           stretches - static_cast<float>(i));
  }

  bool isClosed_;
  int resolution_;
  std::vector<Vec3> points_;
  std::vector<float> distances_;  // From the start to each sample.
};

}  // namespace

Tween Path(Object& object, Route route, float seconds) {
  return Play(object, seconds, [&object, route = std::move(route)] {
    // Read when the delay is over, so the curve is laid and measured once, from where the object
    // then stands.
    const Vec3 start = route.isLocal ? object.LocalPosition() : object.Position();
    const auto place = route.isLocal ? &Object::SetLocalPosition : &Object::SetPosition;
    return [&object, place, spline = Spline(start, route)](float share) {
      (object.*place)(spline.At(share));
    };
  });
}

}  // namespace tween
