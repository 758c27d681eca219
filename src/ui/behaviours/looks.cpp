#include "ui/behaviours/looks.h"

#include <algorithm>

#include "engine/core/object.h"
#include "engine/core/time.h"
#include "engine/draw/image.h"

namespace {

// Clones share their original's material, and must not each add their change to it.
void GiveOwnMaterial(Graphic& graphic) {
  graphic.material = std::make_shared<Material>(graphic.material ? *graphic.material : Material{});
}

}  // namespace

Color SineColor::ColorAt(float output) const {
  return Mix(currentColor, targetColor, std::clamp((output + 1) / 2, 0.0f, 1.0f));
}

void MaterialSineColor::OnCreate() {
  Init();
  meshRenderer = object().Need<MeshRenderer>();
  GiveOwnMaterial(*meshRenderer);
  currentColor = meshRenderer->material->color;
}

void MaterialSineColor::UpdateFromPhase(float output) {
  if (meshRenderer && meshRenderer->material) meshRenderer->material->color = ColorAt(output);
}

void UISineColor::OnCreate() {
  Init();
  graphic = object().Need<Graphic>();
}

void UISineColor::UpdateFromPhase(float output) {
  if (graphic) graphic->color = ColorAt(output);
}

void UVLooper::OnCreate() {
  rendererComp = object().Need<Graphic>();
  GiveOwnMaterial(*rendererComp);
}

void UVLooper::OnUpdate() {
  if (!rendererComp || !rendererComp->material) return;
  rendererComp->material->mainTextureOffset += uvSpeed * FrameTime();
}
