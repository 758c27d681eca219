/*
 * Converts colours to and from hex digits, and clears, picks or sorts the children of an object.
 */
#include "framework/tools/extensions.h"

#include <fmt/core.h>

#include <algorithm>
#include <charconv>
#include <cmath>

#include "engine/core/error.h"
#include "engine/core/object.h"

Color ColorExtend::FromHex(std::string_view hex) {
  std::string digits(hex);
  // Six digits gain an alpha, so "FF8000" becomes "FF8000FF", whose last byte gives 255 / 255 = 1.
  digits.resize(8, 'F');
  const char* end = digits.data() + digits.size();
  std::uint32_t rgba = 0;
  // Eight hex digits fit 32 bits, so stopping before the end means a character that is no digit.
  if (std::from_chars(digits.data(), end, rgba, 16).ptr != end) {
    throw Error(fmt::format("\"{}\" is no colour", hex));
  }
  return Color::Hex(rgba >> 8, static_cast<float>(rgba & 0xFF) / 255);
}

std::string ColorExtend::ToHex(Color color) {
  std::string hex;
  for (const float channel : {color.r, color.g, color.b, color.a}) {
    // The clamp keeps a channel to two digits. 0.5 gives 127.5, which rounds to 128, or "80".
    hex += fmt::format("{:02X}", std::lrint(std::clamp(channel, 0.0f, 1.0f) * 255));
  }
  return hex;
}

void TranformExtend::DestroyChildren(Object& node) {
  for (Object* child : node.Children()) child->Destroy();
}

void TranformExtend::DestroyChildrenImmediate(Object& node) {
  const std::vector<Object*> children = node.Children();
  for (Object* child : children | std::views::reverse) child->DestroyNow();
}

Object& TranformExtend::GetFirstChild(const Object& node) { return node.Child(0); }

Object* TranformExtend::GetLastChild(const Object& node) {
  return node.ChildCount() > 0 ? &node.Child(node.ChildCount() - 1) : nullptr;
}

void TranformExtend::SortChildrenByName(Object& node, bool reverse) {
  std::vector<Object*> children = node.Children();
  // Children of equal name keep their order, but `reverse` turns the whole list round and flips
  // them too.
  std::ranges::stable_sort(children, {}, &Object::name);
  if (reverse) std::ranges::reverse(children);
  for (Object* child : children) child->MoveToFront();
}
