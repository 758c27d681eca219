// Small tools for UTF-8 text.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The whole text, spaces round it aside, as a finite number. T is int, int64_t, float or double.
template <class T>
std::optional<T> ParseNumber(std::string_view text);

std::string_view Trim(std::string_view text);
// Keeps empty parts.
std::vector<std::string> Split(std::string_view text, std::string_view separator);
std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to);

// Bytes that are not UTF-8 read as U+FFFD.
std::u32string DecodeUtf8(std::string_view text);
std::string EncodeUtf8(std::u32string_view text);

std::string EncodeBase64(std::string_view bytes);
std::optional<std::string> DecodeBase64(std::string_view text);
