/*
 * Reads the screen's size or safe area when a component is created or started, and sets a canvas
 * scaler, offsets, a scale or a camera size to suit. Nothing here watches the screen, so after a
 * change of shape UpdateContent has to be called again. UICanvasFit also records itself in a
 * global handle, which Instance reads.
 */
#include "ui/fitting/screen_fit.h"

#include <algorithm>
#include <cmath>

#include "engine/core/error.h"
#include "engine/core/global.h"
#include "engine/core/log.h"
#include "engine/draw/camera.h"
#include "engine/draw/canvas.h"
#include "engine/platform/device.h"

namespace {

// Widths over heights.
constexpr float kTallRatio = 0.5f, kDesignRatio = 9.0f / 16, kWideRatio = 0.7f;
constexpr float kCameraHalfWidth = 5.4f;

// Offsets count upwards, so the negative top lowers that edge and the positive bottom raises the
// other.
constexpr UISafeArea::EdgeRect kNotchEdges{.top = -52, .bottom = 34};
constexpr std::string_view kNotchedModels[] = {"iPhone10,3", "iPhone10,6", "iPhone11,8",
                                               "iPhone11,2", "iPhone11,6"};

float ScreenRatio() { return ScreenSize().x / ScreenSize().y; }

}  // namespace

UICanvasFit& UICanvasFit::Instance() {
  if (!HasInstance()) throw Error("the scene has no UICanvasFit");
  return *Global<Handle<UICanvasFit>>();
}

bool UICanvasFit::HasInstance() { return static_cast<bool>(Global<Handle<UICanvasFit>>()); }

float UICanvasFit::GetScreenRatioVertical() { return ScreenRatio(); }

void UICanvasFit::OnCreate() {
  Global<Handle<UICanvasFit>>() = *this;
  canvasScaler = object().Need<CanvasScaler>();
  // A 3:4 screen gives 0.75 and matches the height; 9:16 gives 0.5625 and leaves the scaler's own
  // setting.
  isMatchedHeightFull = ScreenRatio() >= kWideRatio;
  if (isMatchedHeightFull) canvasScaler->match = 1;
}

float UISafeArea::GetScreenRatioVertical() { return ScreenRatio(); }

bool UISafeArea::IsIPhoneX() {
  // Either test is enough: 1125 by 2436 gives about 0.46 and passes by its shape, whatever the
  // model.
  return ScreenRatio() <= kTallRatio ||
         std::ranges::count(kNotchedModels, Device::Current().model) > 0;
}

void UISafeArea::UpdateContent() {
  edgeRect = IsIPhoneX() ? kNotchEdges : EdgeRect{};
  object().SetOffsets({edgeRect.left, edgeRect.bottom}, {edgeRect.right, edgeRect.top});
}

void FitDropWater::OnStart() {
  const Vec2 offset = object().OffsetMin();
  Log("({0:.1f}, {1:.1f})   ({0:.1f}, {1:.1f})", offset.x, offset.y);
  const float safeHeight = std::trunc(Device::Current().SafeArea().size.y);
  // A safe height of 2300 on a screen of 2400 gives -100, which lowers the top by 100. The other
  // three offsets become 0.
  object().SetOffsets({0, 0}, {0, safeHeight - ScreenSize().y});
}

void SpriteAutoFIt::OnCreate() {
  if (object().name.find("gameContainer") != std::string::npos) return;
  const float ratio = ScreenRatio();
  // Only one axis grows, and never by less than 1: a ratio of 0.45 makes the height 1.25 times as
  // large, and 0.75 makes the width about 1.33 times.
  object().localScale =
      ratio < kDesignRatio ? Vec3(1, kDesignRatio / ratio, 1) : Vec3(ratio / kDesignRatio, 1, 1);
}

void CameraAutoFit::OnCreate() {
  if (ScreenRatio() >= kDesignRatio) return;
  // The orthographic size is half the visible height. At a ratio of 0.45 it becomes 12, and 12 *
  // 0.45 is the half width of 5.4 again.
  object().Need<Camera>().orthographicSize = kCameraHalfWidth / ScreenRatio();
}
