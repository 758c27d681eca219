// Labels whose number rolls to each new value.
#pragma once

#include "scenes/theme/box.h"
#include "ui/text/ui_roll_number.h"

namespace theme {

inline constexpr auto kWholeNumber = UIRollNumber::VALUE_TYPE::INTEGER;
inline constexpr auto kTwoDecimals = UIRollNumber::VALUE_TYPE::FIXED_2;

// The number stands where `pattern` says "{{0}}".
inline Node<UIRollNumber> Rolling(const Node<Text>& label, std::string pattern,
                                  UIRollNumber::VALUE_TYPE type) {
  const auto number = As<UIRollNumber>(label);
  number->formatTemplate = std::move(pattern);
  number->valueType = type;
  number->lerpValue = 0.2f;
  return number;
}

}  // namespace theme
