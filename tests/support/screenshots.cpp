/*
 * Captures the running application on a single display that is kept between calls and replaced
 * when the requested size differs.
 */
#include "support/screenshots.h"

#include <optional>

#include "engine/core/application.h"
#include "engine/platform/device.h"

namespace {

struct OpenDisplay {
  OpenDisplay(int width, int height) { Resize(width, height); }

  Display& Resize(int width, int height) {
    // The size starts at zero, so the first call opens a display. Replacing it destroys the old
    // one first, so two are not open together.
    if (size != Vec2(width, height)) display.emplace(Display::Options{width, height, true});
    size = {width, height};
    return *display;
  }

  Vec2 size{0};
  std::optional<Display> display;
};

}  // namespace

Display& SharedDisplay(int width, int height) {
  // Opening a display takes longer than most tests do, so it outlives their applications.
  static OpenDisplay open(width, height);
  // The static is built with the first caller's size alone, so later sizes must be applied here.
  return open.Resize(width, height);
}

Screenshot TakeScreenshot(int width, int height) {
  const Vec2 before = ScreenSize();
  Display& display = SharedDisplay(width, height);
  display.FitScreen();
  if (ScreenSize() != before) Application::Current().Frame(0);
  return display.Capture();
}
