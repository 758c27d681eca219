// Managers that are components. Each gets an object of its own on first use, and another after that
// one is destroyed. A copy that a scene holds is never the instance.
#pragma once

#include <string>

#include "engine/core/error.h"
#include "engine/core/global.h"
#include "engine/core/object.h"

namespace detail {

enum class Lifetime { kScene, kRun };

template <class T>
T& SoleComponent(Lifetime lifetime, const char* before = "[", const char* after = "]") {
  Handle<T>& instance = Global<Handle<T>>();
  if (!instance) {
    // Asleep until it is registered, so that its OnCreate may ask for the instance.
    Object& home = Object::Create(before + TypeName(typeid(T)) + after);
    home.SetActive(false);
    instance = home.Add<T>();
    if (lifetime == Lifetime::kRun) home.KeepAcrossScenes();
    home.SetActive(true);
  }
  return *instance;
}

}  // namespace detail

namespace DorvUtils {

template <class T>
class PersistentSingleton : public Component {
 public:
  static T& Instance() { return ::detail::SoleComponent<T>(::detail::Lifetime::kRun); }
};

template <class T>
class SceneSingleton : public Component {
 public:
  static T& Instance() { return ::detail::SoleComponent<T>(::detail::Lifetime::kScene); }
};

}  // namespace DorvUtils

namespace BVO {

template <class T>
class BridgeSingleton : public Component {
 public:
  static T& GetSingleton() { return ::detail::SoleComponent<T>(::detail::Lifetime::kRun, "", ""); }
};

}  // namespace BVO
