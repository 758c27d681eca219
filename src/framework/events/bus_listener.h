// A listener of an event bus with its types erased, and the arguments that it is called with.
#pragma once

#include <array>
#include <cstring>
#include <span>
#include <string>
#include <string_view>
#include <typeinfo>

#include "engine/core/subscription.h"

// How a value travels on a bus: a component by reference, any text as a std::string, the rest as a
// copy. A sender's arguments fit a listener's parameters when they travel alike.
template <class T, class Plain = std::remove_cvref_t<T>>
using BusValue = std::conditional_t<
    std::is_base_of_v<Tracked, Plain>, Plain&,
    std::conditional_t<std::is_convertible_v<T, std::string_view>, std::string, Plain>>;

// Stands for a list of types, by its typeid.
template <class... Values>
struct BusSignature {};

struct BusArguments {
  const std::type_info& signature;
  std::span<void* const> values;
};

// Two listeners are equal when they were made from the same object and method.
class BusListener {
 public:
  template <class T, class Owner, class... Params>
  BusListener(T& object, void (Owner::*method)(Params...)) {
    Bind<Params...>(object, method);
  }
  template <class T, class Owner, class... Params>
  BusListener(T& object, void (Owner::*method)(Params...) const) {
    Bind<Params...>(object, method);
  }
  template <class... Params>
  BusListener(void (*function)(Params...)) {
    Remember<Params...>(function, function);
  }

  bool operator==(const BusListener& other) const;
  const std::type_info& Signature() const { return *signature_; }
  bool IsBoundTo(const void* object) const { return object_ == object; }
  // Nobody can tell when an object that is not tracked is destroyed.
  bool HasUntrackedObject() const { return object_ && !isTracked_; }
  bool IsOrphan() const { return isTracked_ && !life_; }

  void operator()(const BusArguments& arguments) const { call_(arguments.values.data()); }

  // What tells objects apart, through whichever base they are seen.
  template <class T>
  static const void* AddressOf(const T& object) {
    if constexpr (std::is_polymorphic_v<T>) return dynamic_cast<const void*>(&object);
    return &object;
  }

 private:
  template <class... Params, class T, class Method>
  void Bind(T& object, Method method) {
    object_ = AddressOf(object);
    if constexpr (std::is_base_of_v<Tracked, T>) {
      isTracked_ = true;
      life_ = static_cast<const Tracked&>(object);
    }
    Remember<Params...>(method,
                        [&object, method](auto&... values) { (object.*method)(values...); });
  }

  template <class... Params, class Method, class Call>
  void Remember(Method method, Call call) {
    static_assert(sizeof method <= sizeof method_);
    std::memcpy(method_.data(), &method, sizeof method);
    signature_ = &typeid(BusSignature<BusValue<Params>...>);
    call_ = [call](void* const* values) {
      [&]<size_t... I>(std::index_sequence<I...>) {
        call(*static_cast<std::remove_reference_t<BusValue<Params>>*>(values[I])...);
      }
      (std::index_sequence_for<Params...>());
    };
  }

  const void* object_ = nullptr;
  bool isTracked_ = false;
  Handle<const Tracked> life_;
  std::array<unsigned char, sizeof(void (Tracked::*)())> method_{};
  const std::type_info* signature_ = nullptr;
  std::function<void(void* const*)> call_;
};

// A listener whose parameters are spelt out, for the compiler to check.
template <class... Params>
struct BusDelegate : BusListener {
  template <class T, class Owner>
  BusDelegate(T& object, void (Owner::*method)(Params...)) : BusListener(object, method) {}
  BusDelegate(void (*function)(Params...)) : BusListener(function) {}
};
