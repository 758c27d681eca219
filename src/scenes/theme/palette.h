// The game's colours and the few ways in which it writes.
#pragma once

#include "engine/core/math.h"

namespace theme {

inline constexpr Color kBrown = Color::Hex(0x7A4420);
inline constexpr Color kFadedBrown = Color::Hex(0xA9794E);
inline constexpr Color kCream = Color::Hex(0xFFF6DF);
inline constexpr Color kRed = Color::Hex(0xE8382F);
inline constexpr Color kDarkRed = Color::Hex(0x8E1512);
inline constexpr Color kGold = Color::Hex(0xFFD24A);
inline constexpr Color kGreen = Color::Hex(0x5BC93B);
inline constexpr Color kNavy = Color::Hex(0x0E467E);

// Text never shrinks below this, and nothing to be touched is smaller than that.
inline constexpr float kSmallestText = 28;
inline constexpr float kSmallestTarget = 88;

// What the adverts take from the bottom of the screen.
inline constexpr float kBannerHeight = 158;
inline constexpr float kNativeAdvertHeight = 320;

struct TextStyle {
  float size;
  Color color;
  Color rim = kClear;

  constexpr TextStyle Sized(float newSize) const { return {newSize, color, rim}; }
};

// On cream.
inline constexpr TextStyle kHeading{46, kBrown};
inline constexpr TextStyle kBody{38, kBrown};
inline constexpr TextStyle kNote{30, kFadedBrown};
inline constexpr TextStyle kMoney{84, kRed};
// On anything.
inline constexpr TextStyle kCoins{76, kGold, kBrown};
// On water and on the dimmed screen, on wood, and on red.
inline constexpr TextStyle kOnWater{36, kWhite, kNavy};
inline constexpr TextStyle kOnWood{36, kWhite, kBrown};
inline constexpr TextStyle kOnRed{40, Color::Hex(0xFFF0B8), kDarkRed};

struct ButtonStyle {
  const char* sprite;
  TextStyle caption;
};

inline constexpr ButtonStyle kGreenButton{"ui/button_green", {48, kWhite, Color::Hex(0x25701A)}};
inline constexpr ButtonStyle kOrangeButton{"ui/button_orange", {48, kWhite, Color::Hex(0x9C4A06)}};
inline constexpr ButtonStyle kRedButton{"ui/button_red", {48, kWhite, kDarkRed}};
inline constexpr ButtonStyle kBlueButton{"ui/button_blue", {48, kWhite, kNavy}};
inline constexpr ButtonStyle kGoldButton{"ui/button_gold", {48, Color::Hex(0xB5220F)}};
inline constexpr ButtonStyle kGreyButton{"ui/button_grey", {48, kWhite, Color::Hex(0x555C6B)}};

}  // namespace theme
