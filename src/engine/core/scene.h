// Scenes by name. A load takes effect between frames.
#pragma once

#include <memory>
#include <string>

#include "engine/core/handle.h"

struct SceneLoad {
  std::string name;
  // While this is false the loaded scene waits behind the present one.
  bool allowActivation = true;
  bool isDone = false;
};

namespace scenes {

// `build` makes the scene's objects with Object::Create. None of them wakes before it returns.
void Register(std::string name, Action build);

// Runs once, after the first scene's objects are created and before they start.
void AddLoadHook(Action hook);

// Both raise an error for an unknown name, and replace a load that is still waiting.
void Load(std::string name);
std::shared_ptr<SceneLoad> LoadInBackground(std::string name);

const std::string& CurrentName();

void FinishPendingLoad();

}  // namespace scenes
