/*
 * Bends a tween's linear progress into its eased share, through a table of GLM functions indexed
 * by the numeric value of Ease. The static_assert compares only the sizes, so a new curve has to
 * go to the same position in the enum and in the table.
 */
#include "engine/tween/ease.h"

#include <cmath>
#include <iterator>

#define GLM_ENABLE_EXPERIMENTAL
#include <glm/exponential.hpp>
#include <glm/gtx/easing.hpp>
#include <glm/trigonometric.hpp>

namespace {

// GLM's own runs its first half backwards.
float InOutBounce(const float& t) {
  // Both halves meet at 0.5, where the second gives 0.5 + 0 / 2. A t of 0.75 gives 0.5 +
  // bounceEaseOut(0.5) / 2.
  return t < 0.5f ? glm::bounceEaseIn(2 * t) / 2 : 0.5f + glm::bounceEaseOut(2 * t - 1) / 2;
}

// In the order of Ease.
// clang-format off
constexpr float (*kCurves[])(const float&) = {
    glm::linearInterpolation,
    glm::sineEaseIn, glm::sineEaseOut, glm::sineEaseInOut,
    glm::quadraticEaseIn, glm::quadraticEaseOut, glm::quadraticEaseInOut,
    glm::cubicEaseIn, glm::cubicEaseOut, glm::cubicEaseInOut,
    glm::quarticEaseIn, glm::quarticEaseOut, glm::quarticEaseInOut,
    glm::quinticEaseIn, glm::quinticEaseOut, glm::quinticEaseInOut,
    glm::exponentialEaseIn, glm::exponentialEaseOut, glm::exponentialEaseInOut,
    glm::circularEaseIn, glm::circularEaseOut, glm::circularEaseInOut,
    glm::elasticEaseIn, glm::elasticEaseOut, glm::elasticEaseInOut,
    glm::backEaseIn, glm::backEaseOut, glm::backEaseInOut,
    glm::bounceEaseIn, glm::bounceEaseOut, InOutBounce,
};
// clang-format on
static_assert(std::size(kCurves) == static_cast<size_t>(Ease::InOutBounce) + 1);

}  // namespace

float Eased(Ease ease, float t) {
  // The ends are answered without the curve, so its rounding cannot leave a tween short of its
  // goal, and GLM's functions, which assert an argument from 0 to 1, get no other.
  if (t >= 1) return 1;
  return t > 0 ? kCurves[static_cast<size_t>(ease)](t) : 0;
}
