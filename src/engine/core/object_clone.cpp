// Objects: cloning.
#include <fmt/core.h>

#include "engine/core/error.h"
#include "engine/core/stage.h"

// Gives everything in a subtree a twin for as long as it lives; see Lifeline::twin.
class Cloner {
 public:
  explicit Cloner(const Object& root) { PairUp(root); }
  Cloner(const Cloner&) = delete;
  // Runs before pairs_ is destroyed, so no original is left pointing at a twin that has gone. It
  // runs as well when Copy throws halfway.
  ~Cloner() {
    for (const auto& [original, twin] : pairs_) original->twin = nullptr;
  }

  static std::unique_ptr<Object> Copy(const Object& original) {
    auto copy = std::make_unique<Object>(original);
    // The copied flags tell of the original's state, while the copy has no parent yet and is
    // neither being built nor dying.
    copy->activeInTree_ = copy->building_ = copy->dying_ = false;
    for (const Object::Slot& slot : original.components_) {
      const Component& component = *slot.component;
      // A slot without a copy function ends the whole clone, and the part made so far is freed
      // with its unique_ptr.
      if (!slot.copy) {
        throw Error(fmt::format("a {} cannot be cloned", TypeName(typeid(component))));
      }
      copy->Attach(slot.copy(component), slot.copy);
    }
    for (const Object& child : original.ChildView()) copy->Adopt(Copy(child));
    return copy;
  }

 private:
  void PairUp(const Object& object) {
    Pair(object);
    for (const Component& component : object.ComponentView()) Pair(component);
    for (const Object& child : object.ChildView()) PairUp(child);
  }

  void Pair(const Tracked& original) {
    Lifeline* line = original.line_.get();
    line->twin = pairs_.emplace_back(line, LifelineRef::Make()).second.get();
  }

  std::vector<std::pair<Lifeline*, LifelineRef>> pairs_;
};

Object& Object::Clone(Object* parent) const {
  if (!parent) parent = &Stage::Current().scene;
  if (!IsAlive() || !parent->IsAlive()) ThrowEmptyHandle();
  // The temporary Cloner lives to the end of this statement, so the twins are in place during the
  // whole of Copy and cleared before the result is adopted.
  std::unique_ptr<Object> made = Cloner(*this).Copy(*this);
  Object& copy = parent->Adopt(std::move(made));
  copy.name += "(Clone)";
  // Copy left activeInTree_ false, so this has to wait until the clone has its parent.
  copy.RefreshActive();
  parent->NotifyChildrenChanged();
  return copy;
}
