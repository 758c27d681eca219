// Turns the stage into quads and the textures that they need. It knows nothing of windows.
#pragma once

#include <vector>

#include "engine/draw/mesh.h"
#include "engine/draw/painter.h"
#include "engine/draw/raster/texture_cache.h"

class Object;

class DrawList {
 public:
  // For a window of that many pixels. Allocates only when something new comes into sight.
  void Build(Vec2 windowSize);

  const Mesh& Geometry() const { return mesh_; }
  const TextureCache& Textures() const { return textures_; }
  int DrawCalls() const { return static_cast<int>(mesh_.Batches().size()); }

 private:
  struct Branch;

  void Walk(const PixelBox& screen);
  void Visit(const Object& object, const Branch& parent);
  // Paints the graphic at once or keeps it for sorting, as the walk goes.
  void See(const Sighting& sighting, int sortingOrder);
  Placement ToPixels(const Branch& branch) const;
  void PaintDebugLines(Painter& painter, const PixelBox& screen) const;

  Placement screenToPixels_;
  bool hasCamera_ = false;
  // Whether the last frame's graphics came in their sorting order, as the tree walk found them.
  bool isInOrder_ = true;
  // Set while a walk paints as it goes.
  Painter* painter_ = nullptr;
  int lastOrder_ = 0;
  // Only for a frame out of order.
  std::vector<Sighting> sightings_;
  // The sorting order and the index of each sighting.
  std::vector<std::pair<int, size_t>> order_;
  Mesh mesh_;
  TextureCache textures_;
};
