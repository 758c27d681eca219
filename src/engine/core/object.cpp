// Objects: their life and their tree.
#include "engine/core/object.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/core/error.h"
#include "engine/core/stage.h"

Object& Object::Create(std::string name) {
  return Stage::Current().scene.AddChild(std::move(name));
}

Object& Object::AddChild(std::string name) {
  auto child = std::make_unique<Object>();
  child->name = std::move(name);
  // Copied directly, because a child without components has nothing to wake.
  child->activeInTree_ = activeInTree_;
  Object& added = Adopt(std::move(child));
  NotifyChildrenChanged();
  return added;
}

Object& Object::AddChild(std::string name, const Blueprint& build) {
  Object& child = Adopt(std::make_unique<Object>());
  child.name = std::move(name);
  child.Build(build);
  NotifyChildrenChanged();
  return child;
}

// Holds the child inactive while the blueprint fills it, then wakes the subtree in one pass. If
// the blueprint throws, the error is reported, and what was built so far is kept and activated.
void Object::Build(const Blueprint& build) {
  building_ = true;
  RefreshActive();
  AtBoundary([&] {
    build(*this);
    // A nested blueprint has validated its own part by now, so its components are validated again
    // here.
    for (Component* component : GetAllBelow<Component>(Search::kInactiveToo)) {
      if (!component->IsCreated()) component->OnValidate();
    }
  });
  building_ = false;
  RefreshActive();
}

Object& Object::Adopt(std::unique_ptr<Object> child) {
  child->parent_ = this;
  return *children_.emplace_back(std::move(child));
}

// Needs a parent. The caller becomes the owner, and the later siblings close the gap.
std::unique_ptr<Object> Object::Detach() {
  const auto place = parent_->children_.begin() + SiblingIndex();
  std::unique_ptr<Object> self = std::move(*place);
  parent_->children_.erase(place);
  parent_ = nullptr;
  return self;
}

void Object::NotifyChildrenChanged() {
  // Goes by index and reads the size each time, because a callback may add components here.
  for (size_t i = 0; i < components_.size(); ++i) {
    Component& component = *components_[i].component;
    if (component.IsLive()) AtBoundary([&] { component.OnChildrenChanged(); });
  }
}

void Object::Destroy(float seconds) {
  if (seconds > 0) {
    // The delayed call passes no seconds, so it takes the other branch.
    Stage::Current().scheduler.After(*this, seconds, [this] { Destroy(); });
  } else {
    Stage::Current().Doom(*this);
  }
}

void Object::DestroyNow() {
  // The flag is set before any callback runs, so a second call made from one of them returns at
  // once.
  if (!IsAlive() || std::exchange(dying_, true)) return;
  FinishComponents();
  ExpireSubtree();
  // Detach clears parent_, so the parent is remembered for the notice at the end.
  Object& parent = *parent_;
  Stage::Current().Bury(Detach());
  parent.NotifyChildrenChanged();
}

// Disables all below, and then destroys all, while all still exist. Their callbacks may move things
// out, which live on, and bring things in, which take another round.
void Object::FinishComponents() {
  const auto isBelow = [this](const Component* each) { return each->object().IsWithin(*this); };
  while (true) {
    std::vector<Component*> components = GetAllBelow<Component>(Search::kInactiveToo);
    // Components that have ended drop out, and the loop is over once a round finds no others.
    std::erase_if(components, std::mem_fn(&Component::IsFinished));
    if (components.empty()) return;
    for (Component* component : components) {
      // Asked again before each call, since an earlier callback may have moved this component's
      // object out.
      if (isBelow(component)) component->Retire();
    }
    for (Component* component : components) {
      if (isBelow(component)) component->Finish();
    }
    for (Component* component : components) {
      if (!isBelow(component) && component->IsAlive()) component->Reprieve();
    }
  }
}

// Marks the subtree dead while its memory still exists. Handles read as empty from here on, and
// SpreadActive can no longer wake it.
void Object::ExpireSubtree() {
  Expire();
  activeInTree_ = false;
  for (Component& component : ComponentView()) component.Expire();
  for (Object& child : ChildView()) child.ExpireSubtree();
}

void Object::KeepAcrossScenes() { SetParent(Stage::Current().persistent); }

void Object::SetActive(bool active) {
  if (active == active_) return;
  active_ = active;
  RefreshActive();
}

// Switches the whole subtree first and runs callbacks afterwards, so the first callback already
// finds the new state everywhere. Components with equal execution order keep tree order, parents
// before children.
void Object::RefreshActive() {
  std::vector<Handle<Component>> affected;
  SpreadActive(affected);
  if (affected.empty()) return;
  if (!activeInTree_) Stage::Current().scheduler.StopRoutinesOfInactiveObjects();
  std::ranges::stable_sort(affected, {},
                           [](const auto& component) { return component->ExecutionOrder(); });
  for (const Handle<Component>& component : affected) {
    // An earlier callback may have destroyed this component, which empties its handle.
    if (component) component->CatchUp();
  }
}

void Object::SpreadActive(std::vector<Handle<Component>>& affected) {
  const bool active = active_ && !building_ && IsAlive() && (!parent_ || parent_->activeInTree_);
  // Children depend on this object only through activeInTree_, so an unchanged value ends the
  // descent. Switching off an object under an inactive parent therefore affects nothing.
  if (active == std::exchange(activeInTree_, active)) return;
  for (Component& component : ComponentView()) affected.emplace_back(component);
  for (Object& child : ChildView()) child.SpreadActive(affected);
}

void Object::SetParent(Object* parent, bool keepWorldPlace) {
  if (!parent) parent = &Stage::Current().scene;
  if (!IsAlive() || !parent->IsAlive()) ThrowEmptyHandle();
  // IsWithin holds for the object itself too, so this refuses both itself and its descendants,
  // which would close the tree into a loop.
  if (parent->IsWithin(*this)) throw Error(fmt::format("cannot put {} under itself", Path()));
  // With the parent unchanged only the order is altered, so that the object still ends up as the
  // last child.
  if (parent == parent_) return MoveToFront();

  // Read before the move, since world values depend on the ancestors.
  const Vec3 position = Position();
  const Quat rotation = Rotation();
  const Vec3 scale = WorldScale();
  Object& former = *parent_;
  parent->Adopt(Detach());
  if (keepWorldPlace) {
    SetPosition(position);
    SetRotation(rotation);
    const Vec3 above = parent->WorldScale();
    for (int axis = 0; axis < 3; ++axis) {
      // A world scale of 2 under a parent scaled by 4 becomes a local 0.5. Where the parent's
      // scale is 0 no local value can restore it, so the old one stays.
      if (above[axis] != 0) localScale[axis] = scale[axis] / above[axis];
    }
  }
  // Callbacks wait until the object is in its final place, and run only if the new parent changes
  // whether it is active.
  RefreshActive();
  former.NotifyChildrenChanged();
  parent->NotifyChildrenChanged();
}

bool Object::IsWithin(const Object& ancestor) const {
  return this == &ancestor || (parent_ && parent_->IsWithin(ancestor));
}

Object& Object::Child(int index) const {
  if (index < 0 || index >= ChildCount()) {
    throw Error(fmt::format("{} has no child {}", Path(), index));
  }
  return *children_[index];
}

std::vector<Object*> Object::Children() const {
  std::vector<Object*> children;
  children.reserve(children_.size());
  for (Object& child : ChildView()) children.push_back(&child);
  return children;
}

// Follows just the first child with a matching name: for a/b, a second child called a is not tried
// when the first has no b. Inactive children match too.
Object* Object::Find(std::string_view path) const {
  const size_t slash = path.find('/');
  for (Object& child : ChildView()) {
    if (child.name != path.substr(0, slash)) continue;
    return slash == std::string_view::npos ? &child : child.Find(path.substr(slash + 1));
  }
  return nullptr;
}

// Parent() is null at the top, which keeps the hidden root's name out of the path.
std::string Object::Path() const { return Parent() ? Parent()->Path() + "/" + name : name; }

int Object::SiblingIndex() const {
  if (!parent_) return 0;
  const auto& siblings = parent_->children_;
  return static_cast<int>(std::ranges::find(siblings, this, &std::unique_ptr<Object>::get) -
                          siblings.begin());
}

void Object::SetSiblingIndex(int index) {
  if (!parent_) return;
  const auto from = parent_->children_.begin() + SiblingIndex();
  // An index out of range means the nearest end.
  const auto to = parent_->children_.begin() + std::clamp(index, 0, parent_->ChildCount() - 1);
  if (from == to) return;
  // Rotating shifts the siblings in between by one and keeps their order: in A B C D, moving B to
  // 3 gives A C D B, and moving D to 1 gives A D B C.
  if (from < to) {
    std::rotate(from, from + 1, to + 1);
  } else {
    std::rotate(to, from, from + 1);
  }
  parent_->NotifyChildrenChanged();
}

void Object::MoveToFront() {
  if (parent_) SetSiblingIndex(parent_->ChildCount() - 1);
}

Component& Object::Attach(std::unique_ptr<Component> component, Copier copy) {
  Component& attached = *component;
  attached.object_ = this;
  components_.push_back({std::move(component), copy});
  // The owner and the slot are already set, so callbacks can reach the object and find the
  // component on it. On a destroyed object the component is expired without being caught up, but
  // the caller still gets a usable reference.
  if (IsAlive()) {
    attached.CatchUp();
  } else {
    attached.Expire();
  }
  return attached;
}

void Object::VisitComponents(Search search, const std::function<void(Component&)>& visit) const {
  for (Component& component : ComponentView()) visit(component);
  for (const Object& child : ChildView()) {
    // Tests the child's own switch, and the starting object is not tested, so an active-only
    // search that starts on an inactive object still finds its components.
    if (child.active_ || search == Search::kInactiveToo) child.VisitComponents(search, visit);
  }
}

void Object::ThrowMissing(const std::type_info& type) const {
  throw Error(fmt::format("{} has no {}", Path(), TypeName(type)));
}

bool Object::Send(std::string_view message, Tracked* argument) {
  bool received = false;
  // A receiver may add components or destroy this object, so both are checked at every turn.
  for (size_t i = 0; i < components_.size() && IsAlive(); ++i) {
    // The call is made whatever `received` holds, so one receiver does not keep the message from
    // the next.
    received |= components_[i].component->Receive(message, argument);
  }
  return received;
}
