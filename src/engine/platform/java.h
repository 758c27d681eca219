// The bridge to the phone's Java side: objects whose methods are called by name. Safe from any
// thread, once the methods are defined.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace java {

class Instance;
using Ref = std::shared_ptr<Instance>;

// void, boolean, int, long, float, double, String, Object.
using Value =
    std::variant<std::monostate, bool, int, std::int64_t, float, double, std::string, Ref>;

// An object on either side of the bridge: a Java object, the static side of a Java class, or the
// program's implementation of a Java interface.
class Instance {
 public:
  explicit Instance(std::string className);
  virtual ~Instance() = default;

  const std::string& ClassName() const;

  // Takes the signature from `method`, a callable whose parameters and result are Value's types.
  // Overloads differ by their parameters' types.
  template <class Method>
  void Define(std::string name, Method method);

  // Text of any kind is passed as a String. An unknown method, arguments that fit no overload and
  // a result of another type raise an error that names the method. A void Result drops the result.
  template <class Result = void, class... Args>
  Result Call(std::string_view method, const Args&... arguments);

  Value Invoke(std::string_view method, const std::vector<Value>& arguments);
};

// The static side of a class. Finding an unknown one raises an error that names it.
void RegisterClass(Ref staticSide);
Ref FindClass(std::string_view name);

// The activity answers runOnUiThread(Runnable), getPackageManager() and startActivity(Intent).
void SetActivity(Ref activity);
Ref Activity();
void RunOnUiThread(std::function<void()> action);

// Hears each call on a class that is not an interface implemented by the program.
using CallObserver =
    std::function<void(const Instance&, std::string_view method, const std::vector<Value>&)>;
void ObserveCalls(CallObserver observer);

// The program's side of a Java interface: derive from it and Define its methods.
class Proxy : public Instance {
 public:
  using Instance::Instance;
};

}  // namespace java
