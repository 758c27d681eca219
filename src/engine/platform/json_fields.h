// How each kind of field becomes JSON and back. The parser stays behind Node, in json.cpp, because
// it is slow to compile.
#pragma once

#include <concepts>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/platform/record.h"

namespace json::detail {

// Writes over the text that it is given, in the room that the text already has: a record whose
// texts need no escape takes nothing from the heap once the room is large enough.
class Writer {
 public:
  explicit Writer(std::string& text) : text_(text) { text_.clear(); }

  void Open(char bracket);
  void Close(char bracket) { text_ += bracket; }
  void Key(std::string_view name);
  void Null();
  void Put(bool value);
  void Put(std::int64_t value);
  void Put(float value);
  void Put(double value);
  void Put(const std::string& value);

 private:
  // The comma before a value that follows another.
  void Separate();
  void Append(std::string_view token);

  std::string& text_;
};

// A view of one parsed value. Taking it as what it is not raises an error, which Parse catches.
struct Node {
  const void* value;
  std::string_view name;

  bool IsNull() const;
  std::optional<Node> Member(std::string_view key) const;
  std::vector<Node> Elements() const;
  std::int64_t Integer(std::int64_t min, std::int64_t max) const;
  void Get(bool& field) const;
  void Get(float& field) const;
  void Get(double& field) const;
  void Get(std::string& field) const;
};

bool Parse(std::string_view text, void (*fill)(Node root, void* target), void* target,
           std::string* why);

template <class T>
concept Optional = std::same_as<T, std::optional<typename T::value_type>>;
template <class T>
concept List = std::same_as<T, std::vector<typename T::value_type>>;
template <class T>
concept Whole = std::integral<T> && !std::same_as<T, bool>;

template <class T>
void WriteField(Writer& writer, const T& field) {
  if constexpr (Record<T>) {
    // BeforeWrite only brings the stored form up to date, so the record's meaning stays constant.
    T& record = const_cast<T&>(field);
    if constexpr (requires { record.BeforeWrite(); }) record.BeforeWrite();
    writer.Open('{');
    record.VisitFields([&writer](std::string_view name, const auto& member) {
      writer.Key(name);
      WriteField(writer, member);
    });
    writer.Close('}');
  } else if constexpr (Optional<T>) {
    field ? WriteField(writer, *field) : writer.Null();
  } else if constexpr (List<T>) {
    writer.Open('[');
    for (const auto& element : field) WriteField(writer, element);
    writer.Close(']');
  } else if constexpr (Whole<T> || std::is_enum_v<T>) {
    writer.Put(static_cast<std::int64_t>(field));
  } else {
    writer.Put(field);
  }
}

template <class T>
void ReadField(Node node, T& field) {
  if (node.IsNull()) {
    if constexpr (Optional<T>) field.reset();
  } else if constexpr (Record<T>) {
    field.VisitFields([node](std::string_view name, auto& member) {
      if (const std::optional<Node> found = node.Member(name)) ReadField(*found, member);
    });
    if constexpr (requires { field.AfterRead(); }) field.AfterRead();
  } else if constexpr (Optional<T>) {
    field = typename T::value_type();
    ReadField(node, *field);
  } else if constexpr (List<T>) {
    field.clear();
    for (const Node element : node.Elements()) {
      auto value = typename T::value_type();
      ReadField(element, value);
      field.push_back(std::move(value));
    }
  } else if constexpr (std::is_enum_v<T>) {
    std::underlying_type_t<T> number = 0;
    ReadField(node, number);
    field = static_cast<T>(number);
  } else if constexpr (Whole<T>) {
    constexpr std::int64_t kMax{std::numeric_limits<T>::max()};
    field = static_cast<T>(node.Integer(std::numeric_limits<T>::min(), kMax));
  } else {
    node.Get(field);
  }
}

}  // namespace json::detail
