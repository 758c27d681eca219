// Publish and subscribe by text key: the one mechanism under the general bus and the cash bus.
#pragma once

#include <map>
#include <memory>
#include <vector>

#include "framework/events/bus_listener.h"

// Delivers at once, in the order of registration, to those who listened when the sending began and
// still exist. An error in a listener ends the delivery and reaches the sender.
class EventBus : public Tracked {
 public:
  // A key's only listener is not added again; among others it is, and then runs twice.
  void Listen(std::string_view key, BusListener listener);
  // Adds it in any case.
  void Append(std::string_view key, BusListener listener);
  // Takes out the last occurrence.
  void Remove(std::string_view key, const BusListener& listener);
  Subscription Subscribe(std::string_view key, BusListener listener);

  // Raises an error when the arguments do not fit the key's listeners.
  // Nothing is converted: an int does not fit a listener that takes a std::int64_t.
  template <class... Args>
  void Send(std::string_view key, Args&&... args) {
    SendValues<BusValue<Args>...>(key, static_cast<BusValue<Args>>(args)...);
  }
  void Dispatcher(std::string_view key, const BusArguments& arguments);

  // Drops every key whose last listener is bound to the object, with all of its listeners.
  template <class T>
  void RemoveTarget(const T& object) {
    RemoveKeysEndingIn(BusListener::AddressOf(object));
  }
  void RemoveKey(std::string_view key);
  void RemoveAll();
  void Dispose() { RemoveAll(); }

 private:
  struct Registration;
  using Entry = std::vector<std::shared_ptr<Registration>>;

  // Called in place of adding a listener whose signature differs from the key's.
  virtual void Refuse(std::string_view key) const;

  template <class... Values>
  void SendValues(std::string_view key, Values... values) {
    static_assert((!std::is_pointer_v<Values> && ...), "send a component by reference");
    const std::array<void*, sizeof...(Values)> addresses{&values...};
    Dispatcher(key, {typeid(BusSignature<Values...>), addresses});
  }

  static void Empty(Entry& entry);
  // Forgets the key's orphans first. Null when no listener is left.
  Entry* Find(std::string_view key);
  void RemoveKeysEndingIn(const void* object);

  std::map<std::string, Entry, std::less<>> ListenerDictionary;
};

// The static face of the bus that Face::Target() returns. A listener is an object with one of its
// methods, or a function:
//
//   void OnEnable() override { WhileEnabled(Face::Subscribe("Key", *this, &Window::Show)); }
//   Face::Dispatcher("Key", "text for Show(const std::string&)");
template <class Face>
class StaticBus {
 public:
  template <class T, class Method>
  static Subscription Subscribe(std::string_view key, T& object, Method method) {
    return Face::Target().Subscribe(key, {object, method});
  }

  template <class T, class Method>
  static void Addlistener(std::string_view key, T& object, Method method) {
    Listen(key, {object, method});
  }
  static void Addlistener(std::string_view key, const BusListener& listener) {
    Listen(key, listener);
  }

  template <class T, class Method>
  static void Removelistener(std::string_view key, T& object, Method method) {
    Remove(key, {object, method});
  }
  static void Removelistener(std::string_view key, const BusListener& listener) {
    Remove(key, listener);
  }

  static void Listen(std::string_view key, const BusListener& listener) {
    Face::Target().Listen(key, listener);
  }
  static void Remove(std::string_view key, const BusListener& listener) {
    Face::Target().Remove(key, listener);
  }

  template <class... Args>
  static void Dispatcher(std::string_view key, Args&&... args) {
    Face::Target().Send(key, args...);
  }
};
