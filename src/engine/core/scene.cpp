/*
 * Keeps scene builders by name and at most one waiting load. Load and LoadInBackground only note
 * the request; FinishPendingLoad carries it out once activation is allowed.
 */
#include "engine/core/scene.h"

#include <map>

#include "engine/core/error.h"
#include "engine/core/global.h"
#include "engine/core/stage.h"

namespace scenes {
namespace {

struct Scenes {
  std::map<std::string, Action> builders;
  std::vector<Action> loadHooks;
  std::shared_ptr<SceneLoad> pending;
  std::string current;
};

}  // namespace

void Register(std::string name, Action build) {
  Global<Scenes>().builders[std::move(name)] = std::move(build);
}

void AddLoadHook(Action hook) { Global<Scenes>().loadHooks.push_back(std::move(hook)); }

void Load(std::string name) { LoadInBackground(std::move(name)); }

std::shared_ptr<SceneLoad> LoadInBackground(std::string name) {
  auto& scenes = Global<Scenes>();
  // Checked before pending is touched, so an unknown name leaves a waiting load as it was.
  if (!scenes.builders.contains(name)) throw Error("there is no scene named " + name);
  // The isDone of a load replaced here stays false.
  return scenes.pending = std::make_shared<SceneLoad>(SceneLoad{std::move(name)});
}

const std::string& CurrentName() { return Global<Scenes>().current; }

void FinishPendingLoad() {
  auto& scenes = Global<Scenes>();
  if (!scenes.pending || !scenes.pending->allowActivation) return;
  // Taken out first, so a load requested by the builder itself is kept for the next call.
  const std::shared_ptr<SceneLoad> load = std::move(scenes.pending);
  scenes.current = load->name;
  Stage::Current().ReplaceScene(scenes.builders.at(load->name));
  load->isDone = true;
  // The exchange empties the list, so a hook runs for one load only.
  for (const Action& hook : std::exchange(scenes.loadHooks, {})) AtBoundary(hook);
}

}  // namespace scenes
