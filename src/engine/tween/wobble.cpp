// Punches and shakes: swings about a value that end where they began.
#include <algorithm>
#include <cmath>
#include <glm/trigonometric.hpp>

#include "engine/core/object.h"
#include "engine/platform/random.h"
#include "engine/tween/curve.h"

namespace tween {
namespace {

// Offsets spread evenly over the tween, of which the first and the last are zero.
using Swings = std::vector<Vec3>;

// `swing` is given its number and the share of the strength that is left by then.
template <class Swing>
Swings MakeSwings(float seconds, int vibrato, Swing swing) {
  constexpr float kFewest = 2, kMost = 10'000;
  // Half a second at a vibrato of 10 gives 5 swings, held in 7 offsets with the two zeros. The
  // comparison is written so that a product that is not a number also ends at kFewest.
  const float wanted = seconds * static_cast<float>(vibrato);
  const int count = static_cast<int>(wanted > kFewest ? std::min(wanted, kMost) : kFewest);
  Swings swings(count + 2, Vec3(0));
  for (int i = 0; i < count; ++i) {
    // With 5 swings the shares left are 1, 0.8, 0.6, 0.4 and 0.2. Slot 0 and the last slot keep
    // their zeros.
    swings[i + 1] = swing(i, 1 - static_cast<float>(i) / static_cast<float>(count));
  }
  return swings;
}

Swings Punch(Vec3 punch, float seconds, int vibrato, float elasticity) {
  return MakeSwings(seconds, vibrato, [&](int i, float left) {
    // Even swings go with the punch and odd ones against it. An elasticity of 0 merely returns to
    // rest in between.
    return punch * left * (i % 2 == 0 ? 1 : -std::clamp(elasticity, 0.0f, 1.0f));
  });
}

Vec3 OffsetAt(const Swings& swings, float share) {
  const float place = std::clamp(share, 0.0f, 1.0f) * static_cast<float>(swings.size() - 1);
  // At a share of 1 the place is the last offset itself, so the index is held one lower to keep `i
  // + 1` within the list.
  const size_t i = std::min(static_cast<size_t>(place), swings.size() - 2);
  return Between(swings[i], swings[i + 1], Eased(Ease::InOutSine, place - static_cast<float>(i)));
}

Tween Wobble(Object& object, Vec3& field, Swings swings, float seconds) {
  // The resting value is read when `begin` is called, not when the tween is made. The inner
  // function refers to the swings held by the outer one, which must outlive it.
  const auto begin = [&field, swings = std::move(swings)] {
    return [&field, &swings, rest = field](float share) { field = rest + OffsetAt(swings, share); };
  };
  // Each gap is eased in OffsetAt already, so the tween itself has to run evenly.
  return Play(object, seconds, begin).With(Ease::Linear);
}

}  // namespace

Tween PunchScale(Object& object, Vec3 punch, float seconds, int vibrato, float elasticity) {
  return Wobble(object, object.localScale, Punch(punch, seconds, vibrato, elasticity), seconds);
}

Tween PunchRotation(Object& object, Vec3 degrees, float seconds, int vibrato, float elasticity) {
  const auto begin = [&rotation = object.localRotation,
                      swings = Punch(degrees, seconds, vibrato, elasticity)] {
    // Rotations are multiplied rather than added, which is why this does not go through Wobble.
    // With the offset on the right, it turns about the object's own axes.
    return [&rotation, &swings, rest = rotation](float share) {
      rotation = rest * FromAngles(OffsetAt(swings, share));
    };
  };
  return Play(object, seconds, begin).With(Ease::Linear);
}

Tween Shake(Object& object, Vec3 strength, float seconds, int vibrato, float randomness,
            bool fadeOut) {
  Random& random = Random::Shared();
  float degrees = random.Range(0.0f, 360.0f);
  Swings swings = MakeSwings(seconds, vibrato, [&](int, float left) {
    // Half a turn sends each swing roughly opposite to the one before: without randomness, 30 is
    // followed by 210 and 390.
    degrees += 180 + random.Range(-randomness, randomness);
    const float radians = glm::radians(degrees);
    const Vec3 direction{std::cos(radians), std::sin(radians), random.Range(-1.0f, 1.0f)};
    return direction * strength * (fadeOut ? left : 1);
  });
  return Wobble(object, object.anchoredPosition, std::move(swings), seconds);
}

}  // namespace tween
