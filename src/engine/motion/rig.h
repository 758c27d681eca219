// The bones, pictures and animations of a skeleton: read once, and shared by all that show them.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/draw/sprite.h"
#include "engine/platform/record.h"

struct Rig {
  static constexpr int kNoBone = -1;

  struct Bone {
    Sprite part;
    Vec2 pivot;  // From the middle of the drawing, with y pointing up.
    int parent = kNoBone;
  };

  struct Track {
    std::string bone;
    std::vector<float> angle, x, y, scaleX, scaleY;
    float phase = 0;
    RECORD_FIELDS(bone, angle, x, y, scaleX, scaleY, phase)
  };

  struct Animation {
    std::string name;
    float duration = 1;
    std::vector<Track> tracks;  // In a rig: one to each bone, in the bones' order.
    RECORD_FIELDS(name, duration, tracks)
  };

  Vec2 size;
  std::vector<Bone> bones;  // Back to front.
  std::vector<int> parentsFirst;
  std::vector<Animation> animations;

  // Raises an error that names what is missing or wrong.
  static std::shared_ptr<const Rig> Load(const std::string& data, const std::string& texture,
                                         const std::string& armature);
};
