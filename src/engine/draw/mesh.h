// A frame's quads in drawing order, in runs that share a texture.
#pragma once

#include <array>
#include <span>
#include <vector>

#include "engine/draw/raster/bitmap.h"

struct Vertex {
  Vec2 position;  // In the window's pixels, from its top left.
  Pixel color;
  Vec2 uv;
};

class Mesh {
 public:
  using Quad = std::array<Vertex, 4>;
  // One draw call.
  struct Batch {
    int texture;
    size_t first, count;
  };

  void Clear() {
    quads_.clear();
    batches_.clear();
  }

  void Add(int texture, const Quad& quad) {
    if (batches_.empty() || batches_.back().texture != texture) {
      batches_.push_back({texture, quads_.size(), 0});
    }
    ++batches_.back().count;
    quads_.push_back(quad);
  }

  std::span<const Quad> Quads() const { return quads_; }
  std::span<const Batch> Batches() const { return batches_; }

 private:
  std::vector<Quad> quads_;
  std::vector<Batch> batches_;
};
