/*
 * Turns pictures grey and back in two ways. Images are given one material per component when it is
 * created, and greying writes a single float in it that they all share. Sprite renderers are
 * switched between a grey and a normal material, each made when first needed. The branch versions
 * gather their targets once, at creation, and leave out the excluded ones.
 */
#include "ui/widgets/gray.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/core/error.h"
#include "engine/core/object.h"
#include "engine/draw/image.h"

namespace {

constexpr size_t kMostExclusions = 10;

template <class T>
std::vector<T*> BranchWithout(const Object& root, const std::vector<Handle<T>>& excluded) {
  // Going over the limit is only reported; the exclusions beyond it still apply.
  if (excluded.size() > kMostExclusions) {
    ReportError(fmt::format("{} keeps more than {} pictures from turning grey", root.Path(),
                            kMostExclusions));
  }
  std::vector<T*> branch = root.GetAllBelow<T>();
  for (const Handle<T>& graphic : excluded) std::erase(branch, graphic.get());
  return branch;
}

SharedMaterial MakeMaterial(std::string shader) {
  return std::make_shared<Material>(Material{.shader = std::move(shader)});
}

}  // namespace

void ImageGrayBase::set_isGray(bool isGray) {
  // A call before the material exists is dropped and not remembered, so it has to be repeated
  // after creation.
  if (IsCreated() && mat) mat->floats[Material::kGrayRatio] = isGray ? 1 : 0;
}

void ImageGrayBase::Adopt(const std::vector<Image*>& images) {
  // The shader name is read only here, so a change to shaderGray after creation has no effect.
  mat = MakeMaterial(shaderGray);
  for (Image* image : images) image->material = mat;
  set_isGray(false);
}

void UIImageGray::OnCreate() { Adopt(BranchWithout(object(), exitGrayArr)); }

void UIImageGraySingle::OnCreate() { Adopt({&object().Need<Image>()}); }

const SharedMaterial& SpriteGrayBase::MaterialFor(bool isGray) {
  // The reference binds to the member itself, so the material made below is kept for later calls.
  SharedMaterial& material = isGray ? grayMaterial : normalMaterial;
  if (!material) material = MakeMaterial(isGray ? Material::kGrayShader : Material::kDefaultShader);
  return material;
}

void SpriteGray::OnCreate() {
  for (SpriteRenderer* renderer : BranchWithout(object(), exitGrayArr)) {
    containerGrayArr.emplace_back(renderer);
  }
}

void SpriteGray::SetGrayState(bool isGray) {
  // The state starts as false, so a first call with false leaves the renderers with the materials
  // they came with. After a grey spell they get the normal material made here, not their earlier
  // ones.
  if (std::exchange(mIsGray, isGray) == isGray) return;
  for (const Handle<SpriteRenderer>& renderer : containerGrayArr) {
    // A renderer can be destroyed after it was gathered, so each handle is tested.
    if (renderer) renderer->material = MaterialFor(isGray);
  }
}

void SpriteGraySingle::SetGrayState(bool isGray) {
  if (!spRender) spRender = object().Need<SpriteRenderer>();
  // No state is compared here, so even a first call with false replaces the renderer's material.
  spRender->material = MaterialFor(isGray);
}
