// Weak handles: the only way to keep hold of an object or a component from one frame to the next.
#pragma once

#include <concepts>
#include <cstddef>
#include <functional>
#include <utility>

using Action = std::function<void()>;

class Tracked;

// Shared by a tracked thing and its handles, and outlives the thing for as long as they do.
struct Lifeline {
  Tracked* target = nullptr;
  // Set only while the target is being cloned. A handle that is copied then follows the twin, which
  // is how the handles inside a cloned subtree come to point at the copies.
  Lifeline* twin = nullptr;
  int holders = 0;
};

class LifelineRef {
 public:
  LifelineRef() = default;
  explicit LifelineRef(Lifeline* line) : line_(line) {
    if (line_) ++line_->holders;
  }
  LifelineRef(const LifelineRef& other)
      : LifelineRef(other.line_ && other.line_->twin ? other.line_->twin : other.line_) {}
  LifelineRef(LifelineRef&& other) noexcept : line_(std::exchange(other.line_, nullptr)) {}
  LifelineRef& operator=(LifelineRef other) noexcept {
    std::swap(line_, other.line_);
    return *this;
  }
  ~LifelineRef() {
    if (line_) Release();
  }

  static LifelineRef Make();
  Lifeline* get() const { return line_; }
  Tracked* Target() const { return line_ ? line_->target : nullptr; }

 private:
  void Release();

  Lifeline* line_ = nullptr;
};

// The base of everything that a Handle can point at.
class Tracked {
 public:
  Tracked();
  Tracked(const Tracked& original);
  Tracked& operator=(const Tracked&) = delete;
  virtual ~Tracked() { Expire(); }

  bool IsAlive() const { return line_.Target() != nullptr; }

 protected:
  // Empties every handle, ahead of the memory being freed.
  void Expire() { line_.get()->target = nullptr; }

 private:
  template <class>
  friend class Handle;
  friend class Cloner;
  friend class LifeWatch;

  LifelineRef line_;
};

[[noreturn]] void ThrowEmptyHandle();

// Reads as empty once its target is destroyed. Using an empty handle raises an error.
template <class T>
class Handle {
 public:
  Handle() = default;
  Handle(std::nullptr_t) {}
  Handle(T& target) : line_(static_cast<const Tracked&>(target).line_) {}
  Handle(T* target) : line_(target ? static_cast<const Tracked*>(target)->line_ : LifelineRef()) {}
  template <class U>
  requires(!std::same_as<U, T> && std::convertible_to<U*, T*>) Handle(const Handle<U>& other)
      : Handle(other.get()) {}

  T* get() const { return static_cast<T*>(line_.Target()); }
  T* operator->() const { return &**this; }
  T& operator*() const {
    if (!*this) ThrowEmptyHandle();
    return *get();
  }
  explicit operator bool() const { return line_.Target() != nullptr; }
  bool operator==(const Handle& other) const { return line_.Target() == other.line_.Target(); }

 private:
  LifelineRef line_;
};

// Tells whether something still lives. A copy that cloning makes stays with the original, as the
// pointers that a callback has captured do.
class LifeWatch {
 public:
  explicit LifeWatch(const Tracked& watched) : line_(watched.line_.get()) {}
  LifeWatch(const LifeWatch& other) : line_(other.line_.get()) {}

  explicit operator bool() const { return line_.Target() != nullptr; }

 private:
  LifelineRef line_;
};

// A callback that does nothing once `owner` is destroyed, so that it may capture `this`.
template <class Callback>
auto WhileAlive(const Tracked& owner, Callback callback) {
  return [owner = LifeWatch(owner), callback = std::move(callback)](auto&&... args) mutable {
    if (owner) callback(std::forward<decltype(args)>(args)...);
  };
}

// A member that a clone does not inherit: the copy starts out as a new T.
template <class T>
struct Transient : T {
  static_assert(
      !requires { &T::operator(); },
      "a std::function made from this would wrap an empty copy: put the callback in a "
      "struct, and make that Transient");

  Transient() = default;
  Transient(const Transient&) : T() {}
  Transient& operator=(const Transient&) = delete;
  using T::operator=;
};
