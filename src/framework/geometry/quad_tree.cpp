/*
 * Keeps body pointers in the leaves of a tree whose nodes split into four quarters when overfull.
 * AddBody walks down to one leaf and may split it. Queries descend only through children that meet
 * the shape and gather whole leaves, without testing single bodies. Children come from a shared
 * stock of spare nodes and are handed back to it by Clear. The queries that return a list fill a
 * cache in the node they are called on, so that list lasts until the next such query there.
 */
#include "framework/geometry/quad_tree.h"

#include <deque>
#include <glm/common.hpp>
#include <glm/geometric.hpp>

#include "engine/core/global.h"
#include "engine/draw/debug_lines.h"

namespace {

// In the order of the children, as shares of a side.
const std::array<Vec2, 4> kCorners{{{0, 0}, {1, 0}, {1, 1}, {0, 1}}};

constexpr size_t kUsualResultCount = 64;
constexpr float kGizmoHeight = 0.1f;
constexpr Color kGizmoColor = Color::Hex(0x00FFFF);

struct Spares {
  Spares() { Fill(); }
  void Fill() {
    while (_pool.size() < QuadTree::QuadTreePool::_maxPoolCount) {
      _pool.push_back(std::make_unique<QuadTree>(Rect{}));
    }
  }

  std::deque<std::unique_ptr<QuadTree>> _pool;
};

}  // namespace

// Tops the stock up, so a repeated call makes only the nodes that are missing.
void QuadTree::QuadTreePool::Init() { Global<Spares>().Fill(); }

std::unique_ptr<QuadTree> QuadTree::QuadTreePool::GetQuadTree(Rect bounds, const QuadTree& parent) {
  auto& spares = Global<Spares>()._pool;
  if (spares.empty()) return std::make_unique<QuadTree>(bounds, parent);
  std::unique_ptr<QuadTree> tree = std::move(spares.front());
  spares.pop_front();
  tree->Become(bounds, parent);
  return tree;
}

void QuadTree::QuadTreePool::PoolQuadTree(std::unique_ptr<QuadTree> tree) {
  if (!tree) return;
  // Clear hands the children to this method in turn, so a subtree is taken apart into single empty
  // nodes, the deepest first.
  tree->Clear();
  auto& spares = Global<Spares>()._pool;
  if (spares.size() <= _maxPoolCount) spares.push_back(std::move(tree));
}

QuadTree::QuadTree(Rect bounds, int maxBodiesPerNode, int maxLevel)
    : _bounds(bounds), _maxBodiesPerNode(maxBodiesPerNode), _maxLevel(maxLevel) {}

// Leaves _bodies and _children untouched, so a reused node must already be empty; PoolQuadTree
// sees to that before it stores one.
void QuadTree::Become(Rect bounds, const QuadTree& parent) {
  _bounds = bounds;
  _maxBodiesPerNode = parent._maxBodiesPerNode;
  _maxLevel = parent._maxLevel;
  _curLevel = parent._curLevel + 1;
}

void QuadTree::AddBody(IQuadTreeBody& body) {
  QuadTree& leaf = GetLowestChild(body.Position());
  leaf._bodies.push_back(&body);
  // With a limit of 6, the seventh body splits the leaf. The level limit ends the splitting when
  // many bodies share one place; a leaf at _maxLevel simply grows.
  if (std::ssize(leaf._bodies) > _maxBodiesPerNode && leaf._curLevel < _maxLevel) leaf.Split();
}

void QuadTree::Split() {
  // Splitting again would replace the children and lose the bodies they hold.
  if (!IsLeaf()) return;
  const Vec2 half = _bounds.size * 0.5f;
  for (size_t i = 0; i < _children.size(); ++i) {
    _children[i] = QuadTreePool::GetQuadTree({_bounds.min + kCorners[i] * half, half}, *this);
  }
  // All four children exist by now, so AddBody sends each body down to a child and not back into
  // this list. The child may split in turn.
  for (; !_bodies.empty(); _bodies.pop_back()) AddBody(*_bodies.back());
}

void QuadTree::Clear() {
  // The move leaves the pointer null, which makes this node a leaf again.
  for (auto& child : _children) QuadTreePool::PoolQuadTree(std::move(child));
  _bodies.clear();
}

template <class Meets>
void QuadTree::Collect(const Meets& meets, Bodies& bodies) const {
  bodies.insert(bodies.end(), _bodies.begin(), _bodies.end());
  for (const auto& child : _children) {
    if (child && meets(*child)) child->Collect(meets, bodies);
  }
}

QuadTree::Bodies& QuadTree::EmptiedCache() {
  _entCache.clear();
  _entCache.reserve(kUsualResultCount);
  return _entCache;
}

const QuadTree::Bodies& QuadTree::GetBodies(Vec3 point, float radius) {
  return GetBodies(Vec2(point.x, point.z), radius);
}

const QuadTree::Bodies& QuadTree::GetBodies(Vec2 point, float radius) {
  GetBodies(point, radius, EmptiedCache());
  return _entCache;
}

const QuadTree::Bodies& QuadTree::GetBodies(Rect rect) {
  GetBodies(rect, EmptiedCache());
  return _entCache;
}

void QuadTree::GetBodies(Vec2 point, float radius, Bodies& bodies) const {
  Collect([&](const QuadTree& node) { return node.ContainsCircle(point, radius); }, bodies);
}

void QuadTree::GetBodies(Rect rect, Bodies& bodies) const {
  Collect([&](const QuadTree& node) { return node.ContainsRect(rect); }, bodies);
}

bool QuadTree::ContainsCircle(Vec2 center, float radius) const {
  // The clamped centre is the nearest point of the bounds. A centre inside them is its own nearest
  // point, at distance 0.
  return glm::distance(center, glm::clamp(center, _bounds.min, _bounds.Max())) <= radius;
}

bool QuadTree::ContainsRect(Rect rect) const {
  // Rectangles that merely share an edge do not meet.
  return rect.min.x < _bounds.Max().x && rect.Max().x > _bounds.min.x &&
         rect.min.y < _bounds.Max().y && rect.Max().y > _bounds.min.y;
}

QuadTree* QuadTree::GetQuadrant(Vec2 point) const {
  const bool isRight = point.x > _bounds.Center().x, isAbove = point.y > _bounds.Center().y;
  // isRight counts as 0 or 1: the lower children are 0 and 1, the upper ones 3 on the left and 2
  // on the right, as in kCorners. A point on a centre line goes left or down.
  return _children[isAbove ? 3 - isRight : isRight].get();
}

QuadTree& QuadTree::GetLowestChild(Vec2 point) {
  return IsLeaf() ? *this : GetQuadrant(point)->GetLowestChild(point);
}

void QuadTree::DrawGizmos() const {
  const auto corner = [this](size_t i) {
    // Corner 4 wraps round to corner 0, which closes the outline.
    const Vec2 place = _bounds.min + kCorners[i % kCorners.size()] * _bounds.size;
    return Vec3(place.x, kGizmoHeight, place.y);
  };
  for (size_t i = 0; i < kCorners.size(); ++i) {
    DrawDebugLine(corner(i), corner(i + 1), kGizmoColor);
  }
  for (const auto& child : _children) {
    if (child) child->DrawGizmos();
  }
}
