// Which graphic a finger lands on: the one drawn last among those under it.
#include <climits>

#include "engine/core/stage.h"
#include "engine/draw/canvas.h"
#include "engine/draw/graphic.h"
#include "engine/draw/look.h"
#include "engine/input/input.h"

namespace {

bool TakesTouches(const Object& object) {
  for (const Component& component : object.ComponentView()) {
    const Graphic* graphic = component.AsGraphic();
    if (graphic && graphic->IsLive() && graphic->takesTouches) return true;
  }
  return false;
}

// False too when the rectangle is scaled to nothing or seen edge-on.
bool Covers(const Mat4& toScreen, const Rect& rect, Vec2 point) {
  const Vec2 x = toScreen[0], y = toScreen[1], offset = point - Vec2(toScreen[3]);
  const auto cross = [](Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; };
  const float area = cross(x, y);
  return area != 0 && rect.Contains(Vec2(cross(offset, y), cross(x, offset)) / area);
}

struct Search {
  void Visit(Object& object, const Mat4& above, const Rect& parentRect, const Canvas* canvas) {
    if (!object.IsActiveInTree()) return;
    Look look{.canvas = canvas};
    look.TakeFrom(object);
    canvas = look.canvas;
    const bool isCandidate = canvas && canvas->sortingOrder >= order && TakesTouches(object);
    // Most objects are ornaments, whose place is not worth working out.
    if (!look.takesTouches || (!isCandidate && object.ChildCount() == 0)) return;

    const Mat4 matrix = above * object.LocalMatrixIn(parentRect);
    const Rect rect = object.LocalRectIn(parentRect);
    if (!Covers(matrix, rect, point)) {
      if (look.clips) return;
    } else if (isCandidate) {
      hit = &object;
      order = canvas->sortingOrder;
    }
    for (Object& child : object.ChildView()) Visit(child, matrix, rect, canvas);
  }

  Vec2 point;
  Object* hit = nullptr;
  int order = INT_MIN;
};

}  // namespace

Object* input::HitTest(Vec2 position) {
  Search search{position};
  for (Object* root : Stage::Current().Roots()) {
    for (Object& top : root->ChildView()) search.Visit(top, Mat4(1), Rect{}, nullptr);
  }
  return search.hit;
}
