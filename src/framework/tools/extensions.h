// Small additions to the engine's colours and objects.
#pragma once

#include <string>
#include <string_view>

#include "engine/core/math.h"

class Object;

struct ColorExtend {
  // RRGGBBAA, filled up with "F", so that six digits are opaque. Raises an error for a non-digit.
  static Color FromHex(Color /*color*/, std::string_view hex) { return FromHex(hex); }
  static Color FromHex(std::string_view hex);
  static std::string ToHex(Color color);
};

struct TranformExtend {
  // At the end of the frame.
  static void DestroyChildren(Object& node);
  static void DestroyChildrenImmediate(Object& node);
  // Raises an error when there is no child.
  static Object& GetFirstChild(const Object& node);
  static Object* GetLastChild(const Object& node);
  static void SortChildrenByName(Object& node, bool reverse = false);
};
