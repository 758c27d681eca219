/*
 * Inspects a window as it stands on the screen and returns sentences that each name an object by
 * its path and say what is wrong with it. One pass checks the shown texts and the controls; then
 * each list is scrolled through and the pass is repeated at every step. All faults go into one
 * set, so the same fault met in several passes is told once. Scrolling runs frames of the current
 * application, so the game's time moves on and the lists are left scrolled.
 */
#include "scenes/layout_faults.h"

#include <fmt/core.h>

#include <algorithm>
#include <glm/common.hpp>

#include "engine/core/application.h"
#include "engine/core/object.h"
#include "engine/draw/canvas.h"
#include "engine/draw/image.h"
#include "engine/draw/text.h"
#include "engine/input/input.h"
#include "engine/platform/device.h"
#include "engine/widgets/button.h"
#include "engine/widgets/scroll_view.h"
#include "scenes/theme/palette.h"
#include "support/player.h"

namespace {

constexpr float kRounding = 0.01f;
// Boxes may cross by this much before the ink in them does.
constexpr float kSlack = 6;

// Negative on an axis where the two lie apart, so they cross only if both parts are positive:
// spans 0 to 10 and 8 to 20 share 2, but 0 to 10 and 12 to 20 give -2.
Vec2 Overlap(const Rect& a, const Rect& b) {
  return glm::min(a.Max(), b.Max()) - glm::max(a.min, b.min);
}

// On whichever side it is greater.
Vec2 Overhang(const Rect& outer, const Rect& inner) {
  // Zero or less where the inner one fits: a span of -4 to 90 in one of 0 to 100 gives 4, the
  // greater of 4 and -10.
  return glm::max(outer.min - inner.min, inner.Max() - outer.Max());
}

bool Holds(const Rect& outer, const Rect& inner) {
  const Vec2 outside = Overhang(outer, inner);
  return outside.x <= kSlack && outside.y <= kSlack;
}

Rect Screen() { return {Vec2(0), ScreenSize()}; }

// Not wholly within the view of a list that it is in.
bool IsScrolledAway(const Object& object, const Rect& rect) {
  const auto* list = object.GetAbove<ScrollView>();
  return list && !Holds(list->object().WorldRect(), rect);
}

bool IsUpright(const Object& object) { return std::abs(object.Rotation().z) < 0.01f; }

// A text as it is drawn.
struct Lettering {
  explicit Lettering(const Text& source) : text(&source) {
    const Object& object = source.object();
    const Rect box = object.LocalRect();
    TextLayout layout;
    layout.Update(source.text,
                  {box.size, source.fontSize, source.lineSpacing, source.bestFitMinSize,
                   source.wraps, source.hasMarkup, source.fontStyle});
    const Vec2 scale = glm::abs(Vec2(object.WorldScale()));
    const Vec2 before = AlignShares(source.align);
    // The shares say how much of the free space comes before the text, from the left and from the
    // top. Heights count upwards, hence 1 - y. A text 120 wide, centred in a box of 200, starts at
    // 40.
    const Vec2 corner = box.min + (box.size - layout.Size()) * Vec2(before.x, 1 - before.y);
    const Vec2 size = layout.Size() * scale;
    // The centre is converted and not the corner, so that the box comes out right under a mirrored
    // scale too.
    ink = {Vec2(object.ToWorld({corner + layout.Size() / 2.0f, 0})) - size / 2.0f, size};
    for (const TextLayout::Line& line : layout.Lines()) {
      for (const PlacedGlyph& glyph : layout.GlyphsOf(line)) {
        // Measured on the placed glyphs, since best fit can draw them smaller than the font size.
        smallest = std::min(smallest, glyph.size * scale.y);
      }
    }
  }

  const Text* text;
  Rect ink;
  // Starts at the limit, so a text without glyphs is not taken for a small one.
  float smallest = theme::kSmallestText;
};

class Inspection {
 public:
  explicit Inspection(const Object& window) : window_(window) {}

  std::set<std::string> Run() {
    Look();
    for (ScrollView* list : window_.GetAllBelow<ScrollView>()) ScrollThrough(*list);
    // Moves the faults out, so an Inspection serves for one run.
    return std::move(faults_);
  }

 private:
  void Report(const Object& object, std::string_view fault) {
    const auto* text = object.Get<Text>();
    faults_.insert(
        fmt::format("{}{} {}", object.Path(), text ? " \"" + text->text + "\"" : "", fault));
  }

  // In steps of a third of the view, so that each row is seen whole.
  void ScrollThrough(ScrollView& list) {
    if (!Holds(Screen(), list.object().WorldRect())) Report(list.object(), "is off screen");
    // Content of 1200 in a view of 400 gives 10 steps, and so 11 looks. The added 1 also keeps the
    // division below from being by zero.
    const int steps = 1 + static_cast<int>(3 * list.content->Size().y / list.object().Size().y);
    for (int step = 0; step <= steps; ++step) {
      list.SetNormalizedPosition({0, static_cast<float>(step) / static_cast<float>(steps)});
      Application::Current().Frame(player::kFrame);
      Look();
    }
  }

  void Look() {
    // New for each look, as scrolling moves the texts. A pair that crosses is reported under the
    // later of the two.
    std::vector<Lettering> seen;
    for (const Text* text : window_.GetAllBelow<Text>()) {
      if (player::IsShown(*text)) CheckText(Lettering(*text), seen);
    }
    for (const Control* control : window_.GetAllBelow<Control>()) CheckControl(control->object());
  }

  void CheckText(const Lettering& lettering, std::vector<Lettering>& seen) {
    const Object& object = lettering.text->object();
    if (lettering.text->Overflows()) Report(object, "overflows its box");
    if (lettering.text->HasMissingGlyph()) Report(object, "lacks a glyph");
    if (lettering.smallest < theme::kSmallestText - kRounding)
      Report(object, "is too small to read");
    // The ink is an upright box and would be wrong for a turned text, and a row partly out of view
    // is judged at another step. Neither is added to `seen`, so other texts are not compared with
    // them.
    if (!IsUpright(object) || IsScrolledAway(object, lettering.ink)) return;

    if (!Holds(Screen(), lettering.ink)) Report(object, "is off screen");
    // A label that grows with its text has no box but the plate that it is written on.
    const auto* plate = object.GetAbove<Image>();
    // Only the width counts here, and only a plate with a sprite.
    if (plate && plate->sprite && Overhang(plate->object().WorldRect(), lettering.ink).x > kSlack) {
      Report(object, "sticks out of its plate");
    }
    for (const Lettering& other : seen) {
      const Vec2 shared = Overlap(lettering.ink, other.ink);
      if (std::min(shared.x, shared.y) > kSlack) {
        Report(object, fmt::format("runs into \"{}\"", other.text->text));
      }
    }
    seen.push_back(lettering);
  }

  void CheckControl(const Object& control) {
    const auto* group = control.GetAbove<CanvasGroup>();
    if (group && group->alpha <= 0) return;
    // The turntable's lamps are toggles that only the code switches.
    if (control.Get<Toggle>() && control.Size() == Vec2(0)) return;
    const Rect rect = control.WorldRect();
    // Comes before the scrolling test, so a control out of view has its size checked too.
    if (std::min(rect.size.x, rect.size.y) < theme::kSmallestTarget - kRounding) {
      Report(control, "is too small to touch");
    }
    if (IsScrolledAway(control, rect)) return;
    if (!Holds(Screen(), rect)) return Report(control, "is off screen");

    // A neighbour in the same window may take its fringe; an advert may not.
    const Vec2 reach(0, rect.size.y / 2 - kSlack);
    // The middle, and two points 6 inside the lower and upper edges: 44 from the centre for a
    // control 100 high.
    for (const Vec2 offset : {Vec2(0), reach, -reach}) {
      const Object* landing = input::HitTest(rect.Center() + offset);
      // In the middle the touch must land on the control or something inside it; near the edges,
      // anything in the window will do.
      if (landing && landing->IsWithin(offset == Vec2(0) ? control : window_)) continue;
      return Report(control, "is covered by " + (landing ? landing->Path() : "nothing"));
    }
  }

  const Object& window_;
  std::set<std::string> faults_;
};

}  // namespace

std::set<std::string> LayoutFaults(const Object& window) { return Inspection(window).Run(); }
