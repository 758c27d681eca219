/*
 * Builds a Rig from two JSON files, one with the bones and animations and one that names the
 * picture. Load looks in a shared map first, and on a miss reads both files and has Assemble turn
 * names into indices. The bones keep their order from the file throughout, so one index serves for
 * bones, tracks and parents.
 */
#include "engine/motion/rig.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <map>

#include "engine/core/error.h"
#include "engine/core/global.h"
#include "engine/core/resources.h"
#include "engine/platform/json.h"

namespace {

struct BoneRecord {
  std::string name, parent;
  float x = 0, y = 0;
  RECORD_FIELDS(name, parent, x, y)
};

struct Armature {
  std::string name;
  std::vector<BoneRecord> bones;
  std::vector<Rig::Animation> animations;
  RECORD_FIELDS(name, bones, animations)
};

struct SkeletonFile {
  std::vector<Armature> armatures;
  RECORD_FIELDS(armatures)
};

struct TextureFile {
  std::string picture;
  RECORD_FIELDS(picture)
};

struct LoadedRigs : std::map<std::array<std::string, 3>, std::shared_ptr<const Rig>> {};

template <class File>
File ReadFile(const std::string& name) {
  const std::string path = "skeleton/" + name + ".json";
  const std::optional<std::string> text = resources::Read(path);
  // Stands as the reason when there is no text to parse; otherwise the parser is handed it to fill
  // in.
  std::string why = "there is no such file";
  std::optional<File> file = text ? json::Read<File>(*text, &why) : std::nullopt;
  if (!file) throw Error(fmt::format("cannot read {}: {}", path, why));
  return std::move(*file);
}

template <class Named>
int IndexOf(const std::vector<Named>& list, const std::string& name, std::string_view kind) {
  const auto found = std::ranges::find(list, name, &Named::name);
  if (found == list.end()) throw Error(fmt::format("there is no {} \"{}\"", kind, name));
  return static_cast<int>(found - list.begin());
}

std::vector<int> ParentsFirst(const std::vector<Rig::Bone>& bones) {
  std::vector<int> order;
  const auto addChildrenOf = [&](int parent) {
    for (int i = 0; i < std::ssize(bones); ++i) {
      if (bones[i].parent == parent) order.push_back(i);
    }
  };
  addChildrenOf(Rig::kNoBone);
  // The list is its own queue and grows while it is walked, hence the index. Bones in a ring are
  // not reached from a root, which leaves the list short.
  for (size_t i = 0; i < order.size(); ++i) addChildrenOf(order[i]);
  if (order.size() < bones.size()) throw Error("a bone is its own ancestor");
  return order;
}

Rig Assemble(Armature armature, const std::string& picture) {
  const Sprite drawing = Sprite::Load(picture);
  if (!drawing) throw Error(fmt::format("there is no picture \"{}\"", picture));

  Rig rig{.size = drawing.NativeSize(), .animations = std::move(armature.animations)};
  for (const BoneRecord& bone : armature.bones) {
    // Turns a position measured from the top left, with y down, into one from the middle with y
    // up: in a drawing of 200 by 100, (50, 20) becomes (-50, 30).
    rig.bones.push_back(
        {Sprite::Load(picture + "#" + bone.name),
         {bone.x - rig.size.x / 2, rig.size.y / 2 - bone.y},
         bone.parent.empty() ? Rig::kNoBone : IndexOf(armature.bones, bone.parent, "bone")});
  }
  rig.parentsFirst = ParentsFirst(rig.bones);

  for (Rig::Animation& animation : rig.animations) {
    // A bone without a track gets an empty one, which leaves it at rest. If two tracks name the
    // same bone, the later one counts.
    std::vector<Rig::Track> byBone(rig.bones.size());
    for (const Rig::Track& track : animation.tracks) {
      byBone[IndexOf(armature.bones, track.bone, "bone")] = track;
    }
    animation.tracks = std::move(byBone);
  }
  return rig;
}

}  // namespace

std::shared_ptr<const Rig> Rig::Load(const std::string& data, const std::string& texture,
                                     const std::string& armature) {
  // A reference to the map's own slot, so assigning it below stores the rig. After an error the
  // slot stays empty, and the next call tries again.
  std::shared_ptr<const Rig>& rig = Global<LoadedRigs>()[{data, texture, armature}];
  if (rig) return rig;
  try {
    const std::vector<Armature> armatures = ReadFile<SkeletonFile>(data).armatures;
    const std::string picture = ReadFile<TextureFile>(texture).picture;
    rig = std::make_shared<Rig>(
        Assemble(armatures[IndexOf(armatures, armature, "armature")], picture));
  } catch (const Error& error) {
    throw Error(fmt::format("skeleton {}: {}", data, error.what()));
  }
  return rig;
}
