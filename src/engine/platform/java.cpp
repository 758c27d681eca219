#include "engine/platform/java.h"

#include <fmt/core.h>

#include <algorithm>
#include <map>
#include <mutex>

#include "engine/core/application.h"
#include "engine/core/error.h"

namespace java {
namespace {

constexpr std::string_view kKindNames[] = {"void",  "boolean", "int",    "long",
                                           "float", "double",  "String", "Object"};
static_assert(std::size(kKindNames) == std::variant_size_v<Value>);

struct Runtime {
  std::mutex mutex;
  std::map<std::string, Ref, std::less<>> classes;
  Ref activity;

  // Calls come from several threads, and the observer hears them one at a time.
  std::recursive_mutex observing;
  CallObserver observer;
};

std::string ListKinds(const std::vector<Value>& arguments) {
  std::string list;
  for (const Value& argument : arguments) {
    list.append(list.empty() ? "" : ", ").append(kKindNames[argument.index()]);
  }
  return list;
}

void TellObserver(const Instance& target, std::string_view method,
                  const std::vector<Value>& arguments) {
  if (!Application::Exists() || dynamic_cast<const Proxy*>(&target)) return;
  auto& runtime = Global<Runtime>();
  const std::lock_guard lock(runtime.observing);
  if (runtime.observer) runtime.observer(target, method, arguments);
}

}  // namespace

Instance::Instance(std::string className) : className_(std::move(className)) {}

const std::string& Instance::ClassName() const { return className_; }

void Instance::Add(std::string name, std::vector<Kind> parameters, Body body) {
  std::erase_if(overloads_, [&](const Overload& overload) {
    return overload.name == name && overload.parameters == parameters;
  });
  overloads_.push_back({std::move(name), std::move(parameters), std::move(body)});
}

Value Instance::Invoke(std::string_view method, const std::vector<Value>& arguments) {
  const auto found = std::ranges::find_if(overloads_, [&](const Overload& overload) {
    return overload.name == method &&
           std::ranges::equal(overload.parameters, arguments, {}, {}, &Value::index);
  });
  if (found == overloads_.end()) {
    throw Error(fmt::format("{} has no method {}({})", className_, method, ListKinds(arguments)));
  }
  TellObserver(*this, method, arguments);
  return found->body(arguments);
}

void Instance::RejectResult(std::string_view method, const Value& result, Kind wanted) const {
  throw Error(fmt::format("{}.{} returns {}, not {}", className_, method,
                          kKindNames[result.index()], kKindNames[wanted]));
}

void RegisterClass(Ref staticSide) {
  auto& runtime = Global<Runtime>();
  const std::lock_guard lock(runtime.mutex);
  runtime.classes[staticSide->ClassName()].swap(staticSide);
}

Ref FindClass(std::string_view name) {
  auto& runtime = Global<Runtime>();
  const std::lock_guard lock(runtime.mutex);
  const auto found = runtime.classes.find(name);
  if (found == runtime.classes.end()) throw Error(fmt::format("there is no Java class {}", name));
  return found->second;
}

void SetActivity(Ref activity) {
  auto& runtime = Global<Runtime>();
  const std::lock_guard lock(runtime.mutex);
  runtime.activity.swap(activity);
}

Ref Activity() {
  auto& runtime = Global<Runtime>();
  const std::lock_guard lock(runtime.mutex);
  if (!runtime.activity) throw Error("there is no Java activity");
  return runtime.activity;
}

void RunOnUiThread(std::function<void()> action) {
  const auto runnable = std::make_shared<Proxy>("java.lang.Runnable");
  runnable->Define("run", std::move(action));
  Activity()->Call("runOnUiThread", runnable);
}

void ObserveCalls(CallObserver observer) {
  auto& runtime = Global<Runtime>();
  const std::lock_guard lock(runtime.observing);
  runtime.observer = std::move(observer);
}

}  // namespace java
