// What all copies of a clip share.
#pragma once

#include <string>

#include "engine/audio/audio.h"

struct AudioClip::Data {
  std::string path;
  // Under the assets, for the speaker to read and decode if there is one. Its bytes are not kept:
  // the speaker keeps a sound decoded, so they would only double what it holds.
  std::string file;
  float length;
};
