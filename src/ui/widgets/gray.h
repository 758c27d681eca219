// Greying out images and sprite renderers, singly or by the branch. A branch is what is active in
// it when the component is created.
#pragma once

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/draw/material.h"

class Image;
class SpriteRenderer;

// Images turn grey through a float of one material that they keep.
class ImageGrayBase : public Component {
 public:
  std::string shaderGray = Material::kDefaultShader;

  void set_isGray(bool isGray);

 protected:
  void Adopt(const std::vector<Image*>& images);

 private:
  SharedMaterial mat;
};

class UIImageGray : public ImageGrayBase {
 public:
  std::vector<Handle<Image>> exitGrayArr;  // Never greyed; at most 10.

 private:
  void OnCreate() override;
};

class UIImageGraySingle : public ImageGrayBase {
 private:
  void OnCreate() override;
};

// Sprite renderers turn grey by a change of material.
class SpriteGrayBase : public Component {
 protected:
  const SharedMaterial& MaterialFor(bool isGray);

 private:
  SharedMaterial grayMaterial, normalMaterial;
};

class SpriteGray : public SpriteGrayBase {
 public:
  std::vector<Handle<SpriteRenderer>> exitGrayArr;  // Never greyed; at most 10.
  std::vector<Handle<SpriteRenderer>> containerGrayArr;

  void SetGrayState(bool isGray);

 private:
  void OnCreate() override;

  bool mIsGray = false;
};

class SpriteGraySingle : public SpriteGrayBase {
 public:
  void SetGrayState(bool isGray);

 private:
  Handle<SpriteRenderer> spRender;
};
