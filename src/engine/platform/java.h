// The bridge to the phone's Java side: objects whose methods are called by name. Safe from any
// thread, once the methods are defined.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace java {

class Instance;
using Ref = std::shared_ptr<Instance>;

// void, boolean, int, long, float, double, String, Object.
using Value =
    std::variant<std::monostate, bool, int, std::int64_t, float, double, std::string, Ref>;

// The position of a type among Value's.
using Kind = size_t;

template <class T, Kind kind = 0>
constexpr Kind KindOf() {
  if constexpr (std::is_same_v<T, std::variant_alternative_t<kind, Value>>) {
    return kind;
  } else {
    return KindOf<T, kind + 1>();
  }
}

template <class T>
Value ToValue(const T& value) {
  if constexpr (std::is_convertible_v<T, Ref>) {
    return Ref(value);
  } else if constexpr (std::is_convertible_v<const T&, std::string_view>) {
    return std::string(value);
  } else {
    return value;
  }
}

// An object on either side of the bridge: a Java object, the static side of a Java class, or the
// program's implementation of a Java interface.
class Instance {
 public:
  explicit Instance(std::string className);
  virtual ~Instance() = default;

  const std::string& ClassName() const;

  // Takes the signature from `method`, a callable whose parameters and result are Value's types.
  // Overloads differ by their parameters' types; defining one again replaces it.
  template <class Method>
  void Define(std::string name, Method method) {
    DefineAs(std::move(name), std::move(method),
             static_cast<decltype(std::function(method))*>(nullptr));
  }

  // Text of any kind is passed as a String. An unknown method, arguments that fit no overload and
  // a result of another type raise an error that names the method. A void Result drops the result.
  template <class Result = void, class... Args>
  Result Call(std::string_view method, const Args&... arguments) {
    [[maybe_unused]] Value result = Invoke(method, {ToValue(arguments)...});
    if constexpr (!std::is_void_v<Result>) {
      if (!std::holds_alternative<Result>(result)) RejectResult(method, result, KindOf<Result>());
      return std::get<Result>(std::move(result));
    }
  }

  Value Invoke(std::string_view method, const std::vector<Value>& arguments);

 private:
  using Body = std::function<Value(const std::vector<Value>&)>;
  struct Overload {
    std::string name;
    std::vector<Kind> parameters;
    Body body;
  };

  template <class Method, class Result, class... Params>
  void DefineAs(std::string name, Method method, std::function<Result(Params...)>* /*signature*/) {
    Add(std::move(name), {KindOf<std::decay_t<Params>>()...},
        Unpacking<Result, std::decay_t<Params>...>(std::move(method),
                                                   std::index_sequence_for<Params...>()));
  }

  template <class Result, class... Params, class Method, size_t... I>
  static Body Unpacking(Method method, std::index_sequence<I...> /*positions*/) {
    return [method = std::move(method)](const std::vector<Value>& arguments) mutable {
      if constexpr (std::is_void_v<Result>) {
        method(std::get<Params>(arguments[I])...);
        return Value();
      } else {
        return ToValue(method(std::get<Params>(arguments[I])...));
      }
    };
  }

  void Add(std::string name, std::vector<Kind> parameters, Body body);
  [[noreturn]] void RejectResult(std::string_view method, const Value& result, Kind wanted) const;

  std::string className_;
  std::vector<Overload> overloads_;
};

// The static side of a class. Finding an unknown one raises an error that names it.
void RegisterClass(Ref staticSide);
Ref FindClass(std::string_view name);

// The activity answers runOnUiThread(Runnable), getPackageManager() and startActivity(Intent).
// Asking for it before it is set raises an error.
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
