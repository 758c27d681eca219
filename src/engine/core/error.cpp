/*
 * Writes faults to the log at the levels that ignore its switch, and shortens type names for
 * messages.
 */
#include "engine/core/error.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

#include "engine/core/log.h"

void ReportError(std::string_view message) { WriteLog(LogLevel::kReportedError, message); }

void ReportWarning(std::string_view message) { WriteLog(LogLevel::kReportedWarning, message); }

void ReportCaughtError() {
  try {
    // Valid only while an exception is being handled: raising it again lets its type be sorted out
    // here.
    throw;
  } catch (const std::exception& error) {
    ReportError(error.what());
  } catch (...) {
    ReportError("an error of an unknown kind");
  }
}

std::string TypeName(const std::type_info& type) {
  const std::unique_ptr<char, decltype(&std::free)> readable(
      abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), &std::free);
  const std::string name = readable ? readable.get() : type.name();
  // The search stops at the first '<', so template arguments stay whole: a::B<c::D> gives B<c::D>.
  const size_t scope = name.rfind("::", name.find('<'));
  return scope == std::string::npos ? name : name.substr(scope + 2);
}
