/*
 * Turns each call that the Java bridge reports into the text of a JSON array and collects these
 * until Take empties the list. The mutex lets calls arrive on one thread while another takes them.
 */
#include "driver/call_log.h"

#include <fmt/core.h>

#include <cmath>
#include <utility>

#include "engine/platform/java.h"
#include "engine/platform/json.h"

namespace {

// An argument with the comma before it.
struct Describe {
  std::string operator()(std::monostate) const { return ",null"; }
  std::string operator()(const std::string& text) const { return "," + json::Quote(text); }
  std::string operator()(const java::Ref& object) const {
    // A null reference counts as a listener and leaves no gap, whereas an empty value is written
    // as null.
    const bool isListener = !object || dynamic_cast<const java::Proxy*>(object.get());
    return isListener ? "" : "," + json::Quote(object->ClassName());
  }
  std::string operator()(auto number) const {
    // JSON has no infinity or NaN.
    return std::isfinite(number) ? fmt::format(",{}", number) : ",null";
  }
};

}  // namespace

void CallLog::Attach() {
  java::ObserveCalls([this](const java::Instance&, std::string_view method,
                            const std::vector<java::Value>& arguments) {
    std::string call = "[" + json::Quote(method);
    for (const java::Value& argument : arguments) call += std::visit(Describe(), argument);
    // Locked only for the append, after the text is built.
    const std::lock_guard lock(mutex_);
    calls_.push_back(call + "]");
  });
}

std::vector<std::string> CallLog::Take() {
  const std::lock_guard lock(mutex_);
  return std::exchange(calls_, {});
}
