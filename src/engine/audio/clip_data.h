// What all copies of a clip share.
#pragma once

#include <string>

#include "engine/audio/audio.h"

struct AudioClip::Data {
  std::string path;
  // The file as it is, for the speaker to decode if there is one.
  std::string encoded;
  float length;
};
