// The three units of cash, and amounts as the screens write them.
#pragma once

#include <cstdint>
#include <string>

inline constexpr int kCoinsPerFen = 100;
inline constexpr int kFenPerYuan = 100;
inline constexpr int kCoinsPerYuan = kCoinsPerFen * kFenPerYuan;

constexpr float Yuan(std::int64_t fen) {
  return static_cast<float>(static_cast<double>(fen) / kFenPerYuan);
}

// 150 fen are "1.50".
std::string YuanText(std::int64_t fen);
// Without the zeros at the end: "1.5", "1".
std::string ShortYuanText(std::int64_t fen);
