#include "engine/platform/json.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <iterator>
#include <nlohmann/json.hpp>

#include "engine/core/error.h"
#include "engine/platform/strings.h"

namespace json {

using Tree = nlohmann::json;

std::string Quote(std::string_view text) {
  return Tree(text).dump(-1, ' ', false, Tree::error_handler_t::replace);
}

namespace detail {
namespace {

constexpr int kDeepestNesting = 64;
constexpr double kLargestExactWhole = 0x1p53;

// JSON has no infinity, and the nearest number keeps more of a value than null would.
template <class Real>
void AppendReal(std::string& text, Real value) {
  if (std::isnan(value)) {
    text += "null";
    return;
  }
  constexpr Real kLargest = std::numeric_limits<Real>::max();
  const size_t start = text.size();
  fmt::format_to(std::back_inserter(text), "{}", std::clamp(value, -kLargest, kLargest));
  if (text.find_first_of(".e", start) == std::string::npos) text += ".0";
}

// Printable ASCII but for the two that JSON escapes: written as it stands.
bool IsPlain(std::string_view text) {
  return std::ranges::all_of(text, [](char letter) {
    return letter >= ' ' && letter < '\x7f' && letter != '"' && letter != '\\';
  });
}

const Tree& TreeOf(const Node& node) { return *static_cast<const Tree*>(node.value); }

[[noreturn]] void Reject(const Node& node, std::string_view expected) {
  throw Error(fmt::format("\"{}\" is not {}", node.name, expected));
}

std::optional<double> RealOf(const Tree& tree) {
  if (tree.is_string()) return ParseNumber<double>(tree.get_ref<const std::string&>());
  return tree.is_number() ? std::optional(tree.get<double>()) : std::nullopt;
}

std::optional<std::int64_t> WholeOf(const Tree& tree) {
  if (tree.is_number_unsigned() && !std::in_range<std::int64_t>(tree.get<std::uint64_t>())) {
    return std::nullopt;
  }
  if (tree.is_number_integer()) return tree.get<std::int64_t>();
  if (tree.is_string()) {
    if (auto whole = ParseNumber<std::int64_t>(tree.get_ref<const std::string&>())) return whole;
  }
  const std::optional<double> real = RealOf(tree);
  if (!real || std::trunc(*real) != *real || std::abs(*real) > kLargestExactWhole) {
    return std::nullopt;
  }
  return static_cast<std::int64_t>(*real);
}

bool NestsWithin(const Tree& tree, int levels) {
  if (!tree.is_structured()) return true;
  return levels > 0 && std::all_of(tree.begin(), tree.end(), [levels](const Tree& child) {
           return NestsWithin(child, levels - 1);
         });
}

}  // namespace

void Writer::Separate() {
  if (!text_.empty() && text_.back() != '{' && text_.back() != '[' && text_.back() != ':') {
    text_ += ',';
  }
}

void Writer::Append(std::string_view token) {
  Separate();
  text_ += token;
}

void Writer::Open(char bracket) { Append({&bracket, 1}); }

void Writer::Key(std::string_view name) {
  Separate();
  text_ += '"';
  text_ += name;
  text_ += "\":";
}

void Writer::Null() { Append("null"); }
void Writer::Put(bool value) { Append(value ? "true" : "false"); }

void Writer::Put(std::int64_t value) {
  std::array<char, std::numeric_limits<std::int64_t>::digits10 + 3> digits{};
  const auto end = std::to_chars(digits.data(), digits.data() + digits.size(), value).ptr;
  Append({digits.data(), end});
}

void Writer::Put(float value) {
  Separate();
  AppendReal(text_, value);
}

void Writer::Put(double value) {
  Separate();
  AppendReal(text_, value);
}

void Writer::Put(const std::string& value) {
  if (!IsPlain(value)) return Append(Quote(value));
  Separate();
  text_ += '"';
  text_ += value;
  text_ += '"';
}

bool Node::IsNull() const { return TreeOf(*this).is_null(); }

std::optional<Node> Node::Member(std::string_view key) const {
  const Tree& tree = TreeOf(*this);
  if (!tree.is_object()) Reject(*this, "an object");
  const auto found = tree.find(key);
  if (found == tree.end()) return std::nullopt;
  return Node{&*found, key};
}

std::vector<Node> Node::Elements() const {
  const Tree& tree = TreeOf(*this);
  if (!tree.is_array()) Reject(*this, "an array");
  std::vector<Node> elements;
  elements.reserve(tree.size());
  for (const Tree& element : tree) elements.push_back({&element, name});
  return elements;
}

std::int64_t Node::Integer(std::int64_t min, std::int64_t max) const {
  const std::optional<std::int64_t> whole = WholeOf(TreeOf(*this));
  if (!whole || *whole < min || *whole > max) Reject(*this, "a whole number in range");
  return *whole;
}

void Node::Get(bool& field) const {
  if (!TreeOf(*this).is_boolean()) Reject(*this, "true or false");
  field = TreeOf(*this).get<bool>();
}

void Node::Get(double& field) const {
  const std::optional<double> real = RealOf(TreeOf(*this));
  if (!real) Reject(*this, "a number");
  field = *real;
}

void Node::Get(float& field) const {
  double real = 0;
  Get(real);
  field = static_cast<float>(real);
  if (!std::isfinite(field)) Reject(*this, "a number in range");
}

void Node::Get(std::string& field) const {
  if (!TreeOf(*this).is_string()) Reject(*this, "a text");
  field = TreeOf(*this).get<std::string>();
}

bool Parse(std::string_view text, void (*fill)(Node, void*), void* target, std::string* why) {
  try {
    if (Trim(text).empty()) throw Error("the text is empty");
    const Tree tree = Tree::parse(text);
    if (!tree.is_object()) throw Error("the text is not an object");
    if (!NestsWithin(tree, kDeepestNesting)) throw Error("the text is nested too deeply");
    fill({&tree, ""}, target);
    return true;
  } catch (const Tree::parse_error& error) {
    if (why) *why = fmt::format("the text is malformed at byte {}", error.byte);
  } catch (const std::exception& error) {
    if (why) *why = error.what();
  }
  return false;
}

}  // namespace detail
}  // namespace json
