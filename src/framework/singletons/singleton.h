// The base that gives a plain manager its one instance, made on first use.
#pragma once

#include <memory>

#include "engine/core/global.h"
#include "engine/core/handle.h"

namespace DorvUtils {

// A plain object that lives for the whole run. It is tracked, so listeners and callbacks that are
// bound to it end with it.
template <class T>
class Singleton : public Tracked {
 public:
  static T& Instance() {
    std::unique_ptr<T>& instance = Global<Slot>().m_instance;
    if (!instance) instance = std::make_unique<T>();
    return *instance;
  }

  // The next use makes a new one.
  static void Destroy() { Global<Slot>().m_instance.reset(); }

 private:
  struct Slot {
    std::unique_ptr<T> m_instance;
  };
};

}  // namespace DorvUtils
