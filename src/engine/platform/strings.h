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

// Takes one character off the front of a text that is not empty, or one byte that begins none.
char32_t TakeCodePoint(std::string_view& text);
// Bytes that are not UTF-8 read as U+FFFD.
std::u32string DecodeUtf8(std::string_view text);
std::string EncodeUtf8(std::u32string_view text);

std::string EncodeBase64(std::string_view bytes);
// Skips white space, and does without the padding.
std::optional<std::string> DecodeBase64(std::string_view text);

// Whether `address` begins with `scheme`, such as "data:", in either case.
bool HasScheme(std::string_view address, std::string_view scheme);
// An http or https address without spaces or control characters.
bool IsWebAddress(std::string_view address);
