// A node of the scene: a name, a place, a rectangle, components and children.
#pragma once

#include <memory>
#include <ranges>
#include <string>
#include <typeinfo>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"

// Scene data: fills a new, still inactive object with its components and children.
using Blueprint = std::function<void(Object&)>;

class Object final : public Tracked {
 public:
  std::string name;
  std::string tag;

  // The rectangle. The anchors are shares of the parent's rectangle; the object is as large as the
  // space between them plus `sizeDelta`, and its pivot lies `anchoredPosition` away from them.
  Vec2 anchorMin{0.5f};
  Vec2 anchorMax{0.5f};
  Vec2 pivot{0.5f};
  Vec2 sizeDelta{0};
  Vec3 anchoredPosition{0};

  Vec3 localScale{1};
  Quat localRotation{1, 0, 0, 0};

  // --- Making and destroying

  // A new object at the top of the scene.
  static Object& Create(std::string name);
  Object& AddChild(std::string name);
  // Builds a child whole before any of its components is created.
  Object& AddChild(std::string name, const Blueprint& build);

  // A copy of the subtree, named with "(Clone)" appended, in the same local place under `parent`.
  Object& Clone(Object* parent = nullptr) const;
  Object& Clone(Object& parent) const { return Clone(&parent); }

  // At the end of the frame, or of the frame that comes `seconds` later.
  void Destroy(float seconds = 0);
  // At once. References stay safe to use until the end of the frame.
  void DestroyNow();
  // Moves the object to the top and out of the scene, so that it survives scene loads.
  void KeepAcrossScenes();

  // --- Being active

  bool IsActive() const { return active_; }
  bool IsActiveInTree() const { return activeInTree_; }
  void SetActive(bool active);

  // --- The tree

  Object* Parent() const { return parent_ && parent_->parent_ ? parent_ : nullptr; }
  // Null moves the object to the top of the scene. It becomes the last child.
  void SetParent(Object* parent, bool keepWorldPlace = true);
  void SetParent(Object& parent, bool keepWorldPlace = true) { SetParent(&parent, keepWorldPlace); }
  // True for the object itself too.
  bool IsWithin(const Object& ancestor) const;

  int ChildCount() const { return static_cast<int>(children_.size()); }
  // Raises an error when there is no such child.
  Object& Child(int index) const;
  // A snapshot, which stays good while the tree is changed.
  std::vector<Object*> Children() const;
  // Allocates nothing, but the children must stay as they are during the walk.
  auto ChildView() const {
    return children_ | std::views::transform([](const auto& child) -> Object& { return *child; });
  }
  // Follows child names joined by '/'.
  Object* Find(std::string_view path) const;
  std::string Path() const;

  int SiblingIndex() const;
  void SetSiblingIndex(int index);
  void MoveToFront();  // The last sibling, drawn above the others.
  void MoveToBack() { SetSiblingIndex(0); }

  // --- Components

  // On an active object the component is created and enabled before this returns.
  template <std::derived_from<Component> T>
  T& Add() {
    Copier copy = nullptr;
    if constexpr (std::is_copy_constructible_v<T>) {
      copy = [](const Component& original) -> std::unique_ptr<Component> {
        return std::make_unique<T>(static_cast<const T&>(original));
      };
    }
    return static_cast<T&>(Attach(std::make_unique<T>(), copy));
  }

  // The first component that is a T, which may also be an interface; or null.
  template <class T>
  T* Get() const {
    for (const Slot& slot : components_) {
      if (T* found = dynamic_cast<T*>(slot.component.get())) return found;
    }
    return nullptr;
  }

  // As Get, but raises an error when there is none.
  template <class T>
  T& Need() const {
    if (T* found = Get<T>()) return *found;
    ThrowMissing(typeid(T));
  }

  template <class T>
  T& GetOrAdd() {
    T* found = Get<T>();
    return found ? *found : Add<T>();
  }

  // On this object or its nearest ancestor that has one.
  template <class T>
  T* GetAbove() const {
    T* found = Get<T>();
    return found || !parent_ ? found : parent_->GetAbove<T>();
  }

  enum class Search { kActiveOnly, kInactiveToo };

  // On this object and its descendants, depth first.
  template <class T>
  std::vector<T*> GetAllBelow(Search search = Search::kActiveOnly) const {
    std::vector<T*> all;
    VisitComponents(search, [&all](Component& component) {
      if (T* found = dynamic_cast<T*>(&component)) all.push_back(found);
    });
    return all;
  }

  template <class T>
  T* GetBelow(Search search = Search::kActiveOnly) const {
    const std::vector<T*> all = GetAllBelow<T>(search);
    return all.empty() ? nullptr : all.front();
  }

  // Allocates nothing, but the components must stay as they are during the walk.
  auto ComponentView() const {
    return components_ |
           std::views::transform([](const Slot& slot) -> Component& { return *slot.component; });
  }

  // Delivers the message to each component here that accepts it. False when none does.
  bool Send(std::string_view message, Tracked* argument = nullptr);

  // --- Place

  // The pivot's place, measured from the parent's pivot.
  Vec3 LocalPosition() const;
  void SetLocalPosition(Vec3 position);
  // In the world. On a canvas that is the screen, measured from its bottom left.
  Vec3 Position() const;
  void SetPosition(Vec3 position);

  Quat Rotation() const;
  void SetRotation(Quat rotation);
  Vec3 LocalAngles() const { return ToAngles(localRotation); }
  void SetLocalAngles(Vec3 degrees) { localRotation = FromAngles(degrees); }
  Vec3 Angles() const { return ToAngles(Rotation()); }
  void SetAngles(Vec3 degrees) { SetRotation(FromAngles(degrees)); }

  void SetScale(float scale) { localScale = Vec3(scale); }
  Vec3 WorldScale() const;

  Vec3 ToWorld(Vec3 localPoint) const;
  Vec3 ToLocal(Vec3 worldPoint) const;
  Mat4 WorldMatrix() const;

  // --- Rectangle

  Vec2 Size() const;
  void SetSize(Vec2 size);
  // Measured from the object's own pivot.
  Rect LocalRect() const;
  // The smallest upright rectangle in the world that holds it.
  Rect WorldRect() const;
  // The lower left and upper right corners, measured from their anchors.
  Vec2 OffsetMin() const { return Vec2(anchoredPosition) - sizeDelta * pivot; }
  Vec2 OffsetMax() const { return OffsetMin() + sizeDelta; }
  void SetOffsets(Vec2 min, Vec2 max);
  // Anchors the object to its parent's corners.
  void Stretch(Insets insets = {});

  // For walks from the top down, which already know the parent's LocalRect.
  Rect LocalRectIn(const Rect& parentRect) const {
    const Vec2 size = parentRect.size * (anchorMax - anchorMin) + sizeDelta;
    return {-size * pivot, size};
  }
  Vec3 LocalPositionIn(const Rect& parentRect) const {
    return Vec3(AnchorIn(parentRect), 0) + anchoredPosition;
  }
  Mat4 LocalMatrixIn(const Rect& parentRect) const;

 private:
  friend class Cloner;
  friend class Stage;

  using Copier = std::unique_ptr<Component> (*)(const Component&);
  struct Slot {
    std::unique_ptr<Component> component;
    Copier copy;
  };

  Component& Attach(std::unique_ptr<Component> component, Copier copy);
  void Build(const Blueprint& build);
  Object& Adopt(std::unique_ptr<Object> child);
  std::unique_ptr<Object> Detach();
  void NotifyChildrenChanged();
  void RefreshActive();
  void SpreadActive(std::vector<Handle<Component>>& affected);
  void FinishComponents();
  void ExpireSubtree();
  void VisitComponents(Search search, const std::function<void(Component&)>& visit) const;
  [[noreturn]] void ThrowMissing(const std::type_info& type) const;
  Rect ParentRect() const { return parent_ ? parent_->LocalRect() : Rect{}; }
  Vec2 AnchorIn(const Rect& parentRect) const {
    return parentRect.min + parentRect.size * (anchorMin + (anchorMax - anchorMin) * pivot);
  }

  // Objects at the top hang from one of the stage's hidden roots.
  Object* parent_ = nullptr;
  bool active_ = true;
  bool activeInTree_ = false;
  bool building_ = false;  // A subtree stays asleep until it is whole.
  bool dying_ = false;
  Transient<std::vector<Slot>> components_;
  Transient<std::vector<std::unique_ptr<Object>>> children_;
};
