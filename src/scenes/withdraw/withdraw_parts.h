// What the withdraw screens have in common: a full-screen frame, sheets, tier cards and records.
#pragma once

#include "scenes/theme/box.h"

class UIFrameIndex;

namespace theme {

// --- The frame

inline constexpr float kPageHeaderHeight = 156;
inline constexpr float kSheetWidth = 1030;

// Hides the game behind water.
void PageBackdrop(const Box& screen);
// A title, and the button that leads back, which it returns.
Node<Button> PageHeader(const Box& page, std::string title, std::string backName);
// At the header's other end.
Node<Button> RecordsButton(const Box& page, std::string name);
// A cream panel that stacks what is added to it.
Node<Image> Sheet(const Box& parent, std::string name, float spacing = 16);

// --- Choices and records

// Lets the code switch a picture between two looks with a UIFrameIndex, at the size that it has.
UIFrameIndex& AddFrames(const Box& picture, std::string_view plain, std::string_view highlighted);

inline constexpr Vec2 kTierCardSize{296, 136};
inline constexpr Vec2 kTierCardSpacing{20, 18};

struct TierCard {
  // Takes touches; make it a button or a toggle.
  Node<Image> card;
  // White, at child path 0/0.
  Node<Text> amount;
  // At child path 0/1/0, on a tag of its own.
  Node<Text> tries;
  // A green frame with a tick, hidden.
  Node<Image> chosen;
};

TierCard AddTierCard(const Box& parent, std::string name);

struct RecordRow {
  Node<Image> row;
  // Children 1, 2 and 3.
  Node<Text> date, state, amount;
};

RecordRow AddRecordRow(const Box& parent, std::string name, Vec2 size);

// What a list of records shows while it has none.
Node<Object> NoRecords(const Box& parent);

}  // namespace theme
