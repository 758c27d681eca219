// Marks where a window was opened from.
#pragma once

#include <string>
#include <string_view>

#include "engine/core/global.h"

// Keeps one string for the whole program: FromTypeDirty overwrites it and IsFrom compares with it,
// so only the latest origin is known.
class FromType {
 public:
  static constexpr const char* Task = "task";

  static const std::string& Type() { return Global<FromType>().type_; }
  static void FromTypeDirty(std::string type) { Global<FromType>().type_ = std::move(type); }
  static bool IsFrom(std::string_view type) { return Type() == type; }

 private:
  std::string type_;
};
