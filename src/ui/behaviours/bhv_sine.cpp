#include "ui/behaviours/bhv_sine.h"

#include <cmath>

#include "engine/core/log.h"
#include "engine/core/object.h"

namespace {

using Movement = BhvSine::Movement;

bool Moves(Movement m) { return m >= Movement::horizontal && m <= Movement::depth; }
bool Scales(Movement m) { return m >= Movement::scale && m <= Movement::scaleZ; }
bool Turns(Movement m) { return m >= Movement::eulerX && m <= Movement::eulerZ; }

int AxisOf(Movement movement) {
  constexpr int kAxes[] = {0, 1, 2, 0, 0, 1, 2, 0, 1, 2};
  return kAxes[static_cast<int>(movement)];
}

// Beyond a quarter turn, a pitch would read back as a roll and a yaw.
float WithinQuarterTurn(float degrees) {
  degrees = std::fmod(degrees, 180.0f);
  return std::abs(degrees) > 90 ? degrees - std::copysign(180.0f, degrees) : degrees;
}

}  // namespace

void BhvSine::SetMovement(Movement newMovement) {
  movement = newMovement;
  Init();
}

void BhvSine::Init() {
  if (movement < Movement::horizontal || movement > Movement::value) {
    Log("Invalid sin movement type");
    return;
  }
  initialValue = lastKnownValue = Read();
}

void BhvSine::UpdateFromPhase(float output) {
  // When something else has moved or turned the object, the wave goes along.
  if (!Scales(movement)) initialValue += Read() - lastKnownValue;
  Write(initialValue + output);
  lastKnownValue = Read();
}

float BhvSine::Read() const {
  if (Moves(movement)) return object().LocalPosition()[AxisOf(movement)];
  if (Scales(movement)) return object().localScale[AxisOf(movement)];
  if (Turns(movement)) return object().LocalAngles()[AxisOf(movement)];
  return 0;
}

void BhvSine::Write(float coordinate) {
  if (Moves(movement)) {
    Vec3 position = object().LocalPosition();
    position[AxisOf(movement)] = coordinate;
    object().SetLocalPosition(position);
  } else if (movement == Movement::scale) {
    object().SetScale(coordinate);
  } else if (Scales(movement)) {
    object().localScale[AxisOf(movement)] = coordinate;
  } else if (Turns(movement)) {
    Vec3 angles = object().LocalAngles();
    angles[AxisOf(movement)] =
        movement == Movement::eulerX ? WithinQuarterTurn(coordinate) : coordinate;
    object().SetLocalAngles(angles);
  }
}
