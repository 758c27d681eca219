/*
 * Slides the child tiles sideways each frame and sends one that has passed the limit back by two
 * tile widths.
 */
#include "ui/widgets/ui_repeat_move.h"

#include "engine/core/object.h"
#include "engine/core/time.h"

void UIRepeatMove::OnUpdate() {
  const float direction = isClockwise ? 1 : -1;
  for (Object& tile : object().ChildView()) {
    Vec3 position = tile.LocalPosition();
    position.x += direction * speed * FrameTime();
    // Subtracting two widths keeps the overshoot, so the tiles stay flush: with width 500, 503
    // becomes -497.
    if (direction * position.x > size.x) position.x -= direction * 2 * tile.sizeDelta.x;
    tile.SetLocalPosition(position);
  }
}
