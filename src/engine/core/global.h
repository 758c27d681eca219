// Process-wide state without static variables: the application owns it, so a restart resets it.
#pragma once

#include <memory>

namespace detail {

int NewGlobalSlot();
void* FindGlobal(int slot);
void* MakeGlobal(int slot, std::shared_ptr<void> (*make)());

}  // namespace detail

// The application's one T, made on first use and destroyed with the application, after its objects.
// Any thread may ask for it; what T lets threads do is T's business.
template <class T>
T& Global() {
  static const int slot = detail::NewGlobalSlot();
  void* found = detail::FindGlobal(slot);
  if (!found) {
    found = detail::MakeGlobal(slot, [] { return std::shared_ptr<void>(std::make_shared<T>()); });
  }
  return *static_cast<T*>(found);
}
