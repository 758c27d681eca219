// Sorts bodies into ever smaller quarters, to find those near a place without asking them all.
#pragma once

#include <array>
#include <memory>
#include <vector>

#include "engine/core/math.h"

// It does not own its bodies or follow them: Clear it and add them again when they move or go.
class QuadTree {
 public:
  class IQuadTreeBody {
   public:
    virtual ~IQuadTreeBody() = default;
    virtual Vec2 Position() const = 0;
    // For whoever asks the tree; the tree itself ignores no body.
    virtual bool QuadTreeIgnore() const = 0;
  };
  using Bodies = std::vector<IQuadTreeBody*>;

  // Spare nodes, so that a tree can be rebuilt every frame.
  class QuadTreePool {
   public:
    static constexpr size_t _maxPoolCount = 1024;
    static constexpr int _defaultMaxBodiesPerNode = 6, _defaultMaxLevel = 6;

    static void Init();
    static std::unique_ptr<QuadTree> GetQuadTree(Rect bounds, const QuadTree& parent);
    static void PoolQuadTree(std::unique_ptr<QuadTree> tree);
  };

  explicit QuadTree(Rect bounds, int maxBodiesPerNode = QuadTreePool::_defaultMaxBodiesPerNode,
                    int maxLevel = QuadTreePool::_defaultMaxLevel);
  QuadTree(Rect bounds, const QuadTree& parent) { Become(bounds, parent); }

  const Rect& Bounds() const { return _bounds; }

  void AddBody(IQuadTreeBody& body);
  void Split();
  void Clear();

  // The bodies of every leaf that meets the shape, in a list that the next query reuses. A point in
  // space counts by its x and z.
  const Bodies& GetBodies(Vec3 point, float radius);
  const Bodies& GetBodies(Vec2 point, float radius);
  const Bodies& GetBodies(Rect rect);
  // These add to `bodies` instead.
  void GetBodies(Vec2 point, float radius, Bodies& bodies) const;
  void GetBodies(Rect rect, Bodies& bodies) const;

  // Whether the shape meets the bounds.
  bool ContainsCircle(Vec2 center, float radius) const;
  bool ContainsRect(Rect rect) const;

  // Null for a leaf.
  QuadTree* GetQuadrant(Vec2 point) const;
  QuadTree& GetLowestChild(Vec2 point);

  // Outlines every node on the ground, for this frame.
  void DrawGizmos() const;

 private:
  bool IsLeaf() const { return !_children.front(); }
  void Become(Rect bounds, const QuadTree& parent);
  Bodies& EmptiedCache();
  template <class Meets>
  void Collect(const Meets& meets, Bodies& bodies) const;

  Rect _bounds;
  int _maxBodiesPerNode = 0, _maxLevel = 0, _curLevel = 0;
  Bodies _bodies, _entCache;
  // Lower left, lower right, upper right, upper left.
  std::array<std::unique_ptr<QuadTree>, 4> _children;
};
