// A record is a plain struct that lists its fields once, in the order in which they are written:
//
//   struct Score {
//     std::string player;
//     std::vector<int> points;
//     RECORD_FIELDS(player, points)
//   };
//
// It may also have BeforeWrite() and AfterRead(), which the JSON writer and reader call.
#pragma once

#include <string_view>

#define RECORD_FIELDS(...)                                  \
  template <class Visitor>                                  \
  void VisitFields(Visitor&& visit) {                       \
    ::detail::VisitNamed(visit, #__VA_ARGS__, __VA_ARGS__); \
  }

namespace detail {

// Takes the first name off a list such as "a, b, c".
std::string_view TakeFieldName(std::string_view& names);

template <class Visitor, class... Fields>
void VisitNamed(Visitor& visit, std::string_view names, Fields&... fields) {
  (visit(TakeFieldName(names), fields), ...);
}

}  // namespace detail

// record.VisitFields([](std::string_view name, auto& field) { ... }) walks the fields.
template <class T>
concept Record = requires(T record) {
  record.VisitFields([](std::string_view, auto&) {});
};
