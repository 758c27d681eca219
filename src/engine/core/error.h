// The engine's boundary: an error that leaves a callback is reported, and the frame goes on.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <typeinfo>

class Error : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// A fault of the program. Always written to standard error; a test that does not expect it fails.
void ReportError(std::string_view message);

// A fault of the world that the program has dealt with. Always written to standard error.
void ReportWarning(std::string_view message);

void ReportCaughtError();

template <class Callback>
void AtBoundary(Callback&& callback) {
  try {
    callback();
  } catch (...) {
    ReportCaughtError();
  }
}

// A type's name without its namespaces.
std::string TypeName(const std::type_info& type);
