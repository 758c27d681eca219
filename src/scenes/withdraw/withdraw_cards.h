// The tier card and the record row, which both withdraw screens use.
#pragma once

#include "scenes/theme/box.h"

namespace theme {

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

RecordRow AddRecordRow(const Box& parent, std::string name, Vec2 size = {900, 150});

// What a list of records shows while it has none.
Node<Object> NoRecords(const Box& parent);

}  // namespace theme
