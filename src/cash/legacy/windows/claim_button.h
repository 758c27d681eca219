// What the buttons of the sign board and the quest board have in common.
#pragma once

#include <string>

#include "engine/core/object.h"
#include "engine/draw/text.h"
#include "ui/behaviours/bhv_sine.h"

namespace DorvNative::RedPacket {

// Writes the caption, and lets the button's wave run only while there is something to claim.
inline void ShowClaimButton(const Object& button, std::string caption, bool canClaim) {
  constexpr auto kSearch = Object::Search::kInactiveToo;
  Handle<Text>(button.GetBelow<Text>(kSearch))->text = std::move(caption);
  const Handle<BhvSine> wave = button.GetBelow<BhvSine>(kSearch);
  wave->object().SetScale(1);
  wave->SetEnabled(canClaim);
}

}  // namespace DorvNative::RedPacket
