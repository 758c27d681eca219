/*
 * Collects line segments in screen units during a frame and paints them as thin quads in that same
 * frame; old ones are dropped by comparing frame numbers.
 */
#include "engine/draw/debug_lines.h"

#include <glm/geometric.hpp>
#include <utility>

#include "engine/core/global.h"
#include "engine/core/time.h"
#include "engine/draw/camera.h"
#include "engine/draw/painter.h"

namespace {

constexpr float kLineWidth = 4;

}  // namespace

void DrawDebugLine(Vec3 from, Vec3 to, Color color) {
  Global<DebugLines>().Add(Camera::WorldToScreen(from), Camera::WorldToScreen(to), color);
}

void DebugLines::Add(Vec2 from, Vec2 to, Color lineColor) {
  if (std::exchange(frame_, FrameCount()) != FrameCount()) lines_.clear();
  // A line without length has no direction to normalize in Paint.
  if (from != to) lines_.push_back({from, to, lineColor});
}

void DebugLines::Paint(Painter& painter, const Rect&) const {
  if (frame_ != FrameCount()) return;
  for (const Line& line : lines_) {
    const Vec2 along = line.to - line.from;
    const Vec2 across = glm::normalize(Vec2(-along.y, along.x)) * kLineWidth;
    // The quad's y from -0.5 to 0.5 centres the width on the line.
    painter.Draw({}, {{0, -0.5f}, {1, 1}}, line.color, {along, across, line.from});
  }
}
