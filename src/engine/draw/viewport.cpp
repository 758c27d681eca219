/*
 * Fits the game's screen into a window and maps window points back to it, turning y from downwards
 * to upwards.
 */
#include "engine/draw/viewport.h"

#include <algorithm>
#include <cmath>
#include <glm/common.hpp>

#include "engine/platform/device.h"

Vec2 ScreenSizeFor(Vec2 windowSize) {
  const float height = Device::kScreenWidth * windowSize.y / std::max(windowSize.x, 1.0f);
  return {Device::kScreenWidth,
          std::clamp(std::round(height), Device::kShortestScreen, Device::kTallestScreen)};
}

Viewport::Viewport(Vec2 screenSize, Vec2 windowSize) {
  const Vec2 room = glm::max(windowSize, 1.0f) / screenSize;
  // A screen of 500 by 1000 in a window of 1000 by 800 has room 2 and 0.8, so it is drawn at 400
  // by 800, 300 from the left.
  scale = std::min(room.x, room.y);
  size = screenSize * scale;
  topLeft = glm::floor(glm::max(windowSize - size, 0.0f) / 2.0f);
}

Vec2 Viewport::ToScreen(Vec2 point) const {
  return Vec2(point.x - topLeft.x, topLeft.y + size.y - point.y) / scale;
}
