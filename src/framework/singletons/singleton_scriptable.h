// A settings record, taken from the resources on first use. Without one there it has its defaults.
#pragma once

#include <optional>
#include <string>

#include "engine/core/error.h"
#include "engine/core/global.h"
#include "engine/core/resources.h"

namespace DorvUtils {

template <class T>
class SingletonScriptable {
 public:
  static T& Instance() {
    std::optional<T>& instance = Global<Slot>().m_instance;
    if (!instance) {
      const T* asset = resources::Settings<T>(GetPath() + "_Android");
      if (!asset) asset = resources::Settings<T>(GetPath());
      instance = asset ? *asset : T();
    }
    return *instance;
  }

  static std::string GetPath() { return "config/" + TypeName(typeid(T)); }
  static void Destroy() { Global<Slot>().m_instance.reset(); }
  // Asking for the instance has done the loading.
  void Load() {}

 private:
  struct Slot {
    std::optional<T> m_instance;
  };
};

}  // namespace DorvUtils
