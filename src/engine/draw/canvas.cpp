/*
 * Fits the outermost canvas to the screen, and lets canvases, groups and clips each amend the Look
 * they are handed.
 */
#include "engine/draw/canvas.h"

#include <algorithm>
#include <cmath>

#include "engine/core/object.h"
#include "engine/draw/look.h"
#include "engine/platform/device.h"

float Canvas::ScaleFactor() const {
  const Object* parent = object().Parent();
  // A nested canvas passes the question outwards, so its own scaler is not consulted.
  if (const Canvas* outer = parent ? parent->GetAbove<Canvas>() : nullptr) {
    return outer->ScaleFactor();
  }
  const auto* scaler = object().Get<CanvasScaler>();
  if (!scaler || !scaler->IsEnabled()) return 1;
  if (scaler->referenceSize.x <= 0 || scaler->referenceSize.y <= 0) return 1;
  const Vec2 ratio = ScreenSize() / scaler->referenceSize;
  // Blends the ratios as powers: 2 and 0.5 with a match of 0.5 give 1, while a match of 0 follows
  // the width alone.
  return std::pow(ratio.x, 1 - scaler->match) * std::pow(ratio.y, scaler->match);
}

void Canvas::CoverScreen() {
  Object& self = object();
  if (self.Parent() && self.Parent()->GetAbove<Canvas>()) return;
  const float scale = ScaleFactor();
  self.SetScale(scale);
  // Divided by the scale, so that size times scale covers the screen exactly.
  self.SetSize(ScreenSize() / scale);
  self.SetPosition({ScreenSize() * self.pivot, 0});
}

void Canvas::AdjustLook(Look& look) const { look.canvas = this; }

void CanvasGroup::AdjustLook(Look& look) const {
  // Alphas multiply, so 0.5 within 0.5 gives 0.25, and a group can turn touches off but not on
  // again.
  look.alpha *= std::clamp(alpha, 0.0f, 1.0f);
  look.takesTouches &= takesTouches;
}

void Clip::AdjustLook(Look& look) const { look.clips = true; }
