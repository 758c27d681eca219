/*
 * Walks the stage's tree and paints what is in sight into a mesh of quads in drawing order. A
 * Branch carries placement, rectangle, clip, alpha, grey and canvas from an object to its
 * children. While frames stay in sorting order, See paints during the walk. Once it finds the
 * order broken, Build clears the mesh, walks again to collect sightings, sorts them and then
 * paints. The outcome decides how the next frame starts.
 */
#include "engine/draw/draw_list.h"

#include <algorithm>
#include <glm/common.hpp>
#include <limits>

#include "engine/core/error.h"
#include "engine/core/global.h"
#include "engine/core/stage.h"
#include "engine/draw/camera.h"
#include "engine/draw/canvas.h"
#include "engine/draw/debug_lines.h"
#include "engine/draw/graphic.h"
#include "engine/draw/viewport.h"
#include "engine/platform/device.h"

// What an object hands down to its children.
struct DrawList::Branch {
  Mat4 toWorld{1};
  Rect rect;
  PixelBox clip;
  float alpha = 1, gray = 0;
  const Canvas* canvas = nullptr;
};

namespace {

Mat4 WorldMatrixIn(const Object& object, const Mat4& parent, const Rect& parentRect) {
  if (object.localRotation != Quat{1, 0, 0, 0}) return parent * object.LocalMatrixIn(parentRect);
  const Vec3 scale = object.localScale, at = object.LocalPositionIn(parentRect);
  // As parent * vec4(at, 1), summed in the same order, without a call that glm leaves out of line.
  return {parent[0] * scale.x, parent[1] * scale.y, parent[2] * scale.z,
          (parent[0] * at.x + parent[1] * at.y) + (parent[2] * at.z + parent[3])};
}

void ScaleAbout(Mat4& matrix, Vec2 point, float scale) {
  // Moves the origin so that the point stays put, and must use the axes before they are scaled. At
  // scale 2 about x = 10 the origin shifts by -10, and 10 lands on -10 + 2 * 10 = 10.
  matrix[3] = matrix * glm::vec4(point * (1 - scale), 0, 1);
  matrix[0] *= scale;
  matrix[1] *= scale;
}

}  // namespace

void DrawList::Build(Vec2 windowSize) {
  const Viewport viewport(ScreenSize(), windowSize);
  const PixelBox screen{viewport.topLeft, viewport.topLeft + viewport.size};
  // Screen y grows upwards and pixel y downwards, so the screen's origin falls on the bottom left
  // corner.
  screenToPixels_ = {{viewport.scale, 0}, {0, -viewport.scale}, {screen.min.x, screen.max.y}};
  hasCamera_ = Camera::Main() != nullptr;

  mesh_.Clear();
  textures_.BeginFrame(viewport.scale);
  Painter painter(mesh_, textures_, viewport.scale, screen);
  // What the walk has just read is still at hand, so a frame in order is painted as it is walked.
  if (isInOrder_) {
    painter_ = &painter;
    lastOrder_ = std::numeric_limits<int>::min();
    Walk(screen);
    painter_ = nullptr;
  }
  // Otherwise, or when the order has just broken, it is walked again and sorted.
  if (!isInOrder_) {
    painter_ = nullptr;
    // Drops what the broken walk had already painted.
    mesh_.Clear();
    sightings_.clear();
    order_.clear();
    Walk(screen);
    // A frame found sorted lets the next one paint as it walks. Pairs compare by order and then by
    // index, so equal orders keep tree order.
    isInOrder_ = std::ranges::is_sorted(order_);
    if (!isInOrder_) std::ranges::sort(order_);
    for (const auto& entry : order_) AtBoundary([&] { painter.Paint(sightings_[entry.second]); });
  }
  PaintDebugLines(painter, screen);
}

void DrawList::Walk(const PixelBox& screen) {
  for (const Object* root : Stage::Current().Roots()) {
    for (const Object& object : root->ChildView()) Visit(object, {.clip = screen});
  }
}

void DrawList::Visit(const Object& object, const Branch& parent) {
  if (!object.IsActiveInTree()) return;
  Look look{.alpha = parent.alpha, .canvas = parent.canvas};
  look.TakeFrom(object);
  if (look.alpha <= 0 || object.localScale.x == 0 || object.localScale.y == 0) return;
  // A child can be greyer than its parent, but not less grey.
  look.gray = std::max(look.gray, parent.gray);

  Branch branch{WorldMatrixIn(object, parent.toWorld, parent.rect),
                object.LocalRectIn(parent.rect),
                parent.clip,
                look.alpha,
                look.gray,
                look.canvas};
  // Done before the clip box, which must follow the scaled placement.
  if (look.scale != 1) ScaleAbout(branch.toWorld, branch.rect.Center(), look.scale);
  if (look.clips) {
    const PixelBox box = PixelBox::Around(branch.rect, ToPixels(branch));
    if (!box.Meets(parent.clip)) return;
    // The overlap of both boxes, so nested clips can only narrow.
    branch.clip = {glm::max(box.min, parent.clip.min), glm::min(box.max, parent.clip.max)};
  }

  for (const Component& component : object.ComponentView()) {
    const Graphic* graphic = component.IsLive() ? component.AsGraphic() : nullptr;
    if (!graphic || graphic->color.a <= 0) continue;
    See({graphic, branch.rect, ToPixels(branch), branch.clip, look},
        look.canvas ? look.canvas->sortingOrder : graphic->sortingOrder);
  }
  for (const Object& child : object.ChildView()) Visit(child, branch);
}

void DrawList::See(const Sighting& sighting, int sortingOrder) {
  if (!painter_) {
    order_.emplace_back(sortingOrder, sightings_.size());
    sightings_.push_back(sighting);
    return;
  }
  // Once broken, the flag stays false for the rest of the walk: orders 0, 5, 3 stop the painting
  // at 3.
  if (sortingOrder < lastOrder_) isInOrder_ = false;
  lastOrder_ = sortingOrder;
  if (isInOrder_) AtBoundary([&] { painter_->Paint(sighting); });
}

Placement DrawList::ToPixels(const Branch& branch) const {
  const Mat4& toWorld = branch.toWorld;
  // Under a canvas, or with no camera, world units count as screen units.
  if (branch.canvas || !hasCamera_) {
    return screenToPixels_ * Placement{toWorld[0], toWorld[1], toWorld[3]};
  }
  return screenToPixels_ * Camera::PlaceOnScreen(toWorld);
}

void DrawList::PaintDebugLines(Painter& painter, const PixelBox& screen) const {
  painter.Paint({&Global<DebugLines>(), {}, screenToPixels_, screen, {}});
}
