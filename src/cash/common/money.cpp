#include "cash/common/money.h"

#include <fmt/core.h>

std::string YuanText(std::int64_t fen) {
  return fmt::format("{:.2f}", static_cast<double>(fen) / kFenPerYuan);
}

std::string ShortYuanText(std::int64_t fen) {
  std::string text = YuanText(fen);
  text.erase(text.find_last_not_of('0') + 1);
  if (text.ends_with('.')) text.pop_back();
  return text;
}
