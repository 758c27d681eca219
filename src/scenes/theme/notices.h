// The small signs that tell the player something in passing.
#pragma once

#include "scenes/theme/box.h"

namespace theme {

// Returns the text. Its parent is a hidden canvas group that hugs it, ready to be cloned.
Node<Text> Toast(const Box& parent);

// A spinner over a few words.
void WaitSign(const Box& parent, std::string words);

}  // namespace theme
