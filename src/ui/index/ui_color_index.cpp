/*
 * Applies the chosen colour to graphics or shadows, or only announces it through an event. The
 * base's set_index has clamped the index before Show runs, so the lookups stay inside the list.
 */
#include "ui/index/ui_color_index.h"

#include "engine/core/object.h"
#include "engine/draw/effects.h"
#include "engine/draw/graphic.h"

namespace {

template <class T>
void Paint(const Object& object, Color color, bool descendantsToo) {
  if (descendantsToo) {
    for (T* target : object.GetAllBelow<T>()) target->color = color;
  } else if (T* target = object.Get<T>()) {
    target->color = color;
  }
}

}  // namespace

void UIColorIndex::Show(int index) {
  switch (type) {
    case TYPE::UIElement:
      Paint<Graphic>(object(), colors[index], forEachChild);
      break;
    case TYPE::Shadow:
      Paint<Shadow>(object(), colors[index], forEachChild);
      break;
    case TYPE::Event:
      // Stored before the event goes out, so that a listener that reads curColor finds the new
      // colour.
      curColor = colors[index];
      colorEvent(curColor);
      break;
  }
}
