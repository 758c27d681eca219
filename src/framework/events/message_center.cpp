/*
 * Keeps two tables, one for listeners without data and one for those that take an EventData; the
 * overload of On, Off or Emit picks the table. Each table pairs a bus with the set of keys ever
 * listened to, which serves to warn about unknown ones. As a table takes only one kind of
 * delegate, its bus never meets a second signature. The conversions of EventData try a value as a
 * number first and fall back on parsing its text.
 */
#include "framework/events/message_center.h"

#include <cstdint>
#include <optional>

#include "engine/core/error.h"
#include "engine/core/log.h"
#include "framework/tools/field_text.h"

namespace DorvEvents {
namespace {

using EventData = MessageCenter::EventData;

// Calls `use` with the value if it is one of these types.
template <class... Types, class Use>
bool VisitAs(const std::any& value, Use use) {
  // Stops at the first type that matches exactly. The comma makes a match count as true whatever
  // `use` returns.
  return ((value.type() == typeid(Types) && (use(std::any_cast<Types>(value)), true)) || ...);
}

// Nothing counts as 0.
std::optional<double> NumberIn(const std::any& value) {
  // A flag gives 1 or 0 and an empty value 0. Text gives nullopt, which sends the callers on to
  // parsing.
  double number = 0;
  const bool isNumber = VisitAs<bool, int, std::int64_t, float, double>(
      value, [&](auto held) { number = static_cast<double>(held); });
  return isNumber || !value.has_value() ? std::optional(number) : std::nullopt;
}

std::string TextOf(const std::any& value) {
  // Flags come first to get their text from BoolText. A type that is not listed yields its type
  // name, not an error.
  if (const bool* flag = std::any_cast<bool>(&value)) return BoolText(*flag);
  std::string text;
  const bool isKnown = VisitAs<int, std::int64_t, float, double, const char*, std::string>(
      value, [&](const auto& held) { text = fmt::format("{}", held); });
  return isKnown || !value.has_value() ? text : TypeName(value.type());
}

template <class T>
T Parsed(const std::string& text) {
  T result{};
  if (!ParseField(text, result)) {
    throw Error(fmt::format("\"{}\" does not convert to {}", text, TypeName(typeid(T))));
  }
  return result;
}

}  // namespace

// Parameters left out arrive empty and overwrite the old ones, so nothing of an earlier event
// stays behind when the object is reused.
void EventData::SetData(std::any p0, std::any p1, std::any p2, std::any p3, std::any p4) {
  *this = {std::move(p0), std::move(p1), std::move(p2), std::move(p3), std::move(p4)};
}

const std::any& EventData::GetObject(int id) const {
  const std::any* params[] = {&param0, &param1, &param2, &param3, &param4};
  return *params[id >= 0 && id < std::ssize(params) ? id : 0];
}

std::string EventData::CorventToString(int id) const { return TextOf(GetObject(id)); }

// Rounds instead of cutting off: 2.7 is written as "3" and read back as 3, where a cast would give
// 2.
int EventData::CorventToInt(int id) const {
  const std::optional<double> number = NumberIn(GetObject(id));
  // By way of text, which refuses a number that no int holds.
  return Parsed<int>(number ? fmt::format("{:.0f}", *number) : CorventToString(id));
}

float EventData::CorventToFloat(int id) const {
  const std::optional<double> number = NumberIn(GetObject(id));
  return number ? static_cast<float>(*number) : Parsed<float>(CorventToString(id));
}

// Any number but 0 is true, 0.5 included. Only what is no number is parsed as text.
bool EventData::CorventToBool(int id) const {
  const std::optional<double> number = NumberIn(GetObject(id));
  return number ? *number != 0 : Parsed<bool>(CorventToString(id));
}

// Append takes duplicates, so a listener added twice runs twice and needs two calls of Off.
void MessageCenter::Table::On(const std::string& key, const BusListener& listener) {
  keys.insert(key);
  bus.Append(key, listener);
}

void MessageCenter::Table::Off(const std::string& key, const BusListener& listener) {
  // The key itself stays in the set, so a later Emit without listeners passes without a warning.
  if (Defines(key, "off")) bus.Remove(key, listener);
}

bool MessageCenter::Table::Defines(const std::string& key, std::string_view operation) const {
  if (!keys.contains(key)) LogWarning("[{}]没有这个定义的事件:{}", operation, key);
  return keys.contains(key);
}

void MessageCenter::On(const std::string& key, const BusDelegate<>& attachEvent) {
  mDicEvents0.On(key, attachEvent);
}

void MessageCenter::On(const std::string& key, const BusDelegate<const EventData&>& attachEvent) {
  mDicEvents1.On(key, attachEvent);
}

void MessageCenter::Off(const std::string& key, const BusDelegate<>& attachEvent) {
  mDicEvents0.Off(key, attachEvent);
}

void MessageCenter::Off(const std::string& key, const BusDelegate<const EventData&>& attachEvent) {
  mDicEvents1.Off(key, attachEvent);
}

void MessageCenter::Emit(const std::string& key) {
  // A key known only to the table with data warns here and reaches nobody.
  if (mDicEvents0.Defines(key, "emit")) mDicEvents0.bus.Send(key);
}

void MessageCenter::Emit(const std::string& key, const EventData& param) {
  // The data travels as a copy, so a listener that refills the sender's EventData does not change
  // what the listeners after it receive.
  if (mDicEvents1.Defines(key, "emit")) mDicEvents1.bus.Send(key, param);
}

void MessageCenter::Remove(const std::string& key) {
  // The key leaves both tables, and in each the set as well as the bus. Emit and Off then warn
  // about it until On defines it again.
  for (Table* table : {&mDicEvents0, &mDicEvents1}) {
    table->keys.erase(key);
    table->bus.RemoveKey(key);
  }
}

void MessageCenter::ClearAll() {
  for (Table* table : {&mDicEvents0, &mDicEvents1}) {
    table->keys.clear();
    table->bus.RemoveAll();
  }
}

}  // namespace DorvEvents
