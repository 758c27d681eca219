/*
 * Runs a single, lazily made manager that holds pools of cloned objects by name. InitPool clones
 * the template into a private original under an inactive holder and stocks the pool from it;
 * GetFromPool takes a copy out, growing the pool first if none is free, and PutToPool sends it
 * back. A marker component on each copy carries the pool's name and links the two ends.
 */
#include "ui/pools/pool_manager.h"

#include <algorithm>

#include "engine/core/application.h"
#include "engine/core/resources.h"

namespace {

constexpr float kFarAway = 9999999;

struct PoolMarker : Component {
  std::string poolName;
};

}  // namespace

PoolManager& PoolManager::Instance() {
  auto& mInstance = Global<Handle<PoolManager>>();
  if (!mInstance) {
    Object& home = Object::Create("[PoolManager]");
    home.SetPosition(Vec3(kFarAway));
    mInstance = home.Add<PoolManager>();
    if (Application::Current().HasQuit()) {
      LogWarning("[ResourceManager] You'd better ignore PoolManager in Editor mode");
    } else {
      home.KeepAcrossScenes();
    }
  }
  return *mInstance;
}

void PoolManager::InitPool(const std::string& loadPath, int size, Growth type) {
  // A second call for a taken name changes nothing: its size and growth type are ignored.
  if (poolDict.contains(loadPath)) return;
  const Object* original = resources::Template(loadPath);
  if (!original) return LogError("[PoolManager] there is no template at {}", loadPath);
  AddPool(loadPath, *original, size, type);
}

void PoolManager::InitPool(const Object& original, int size, Growth type) {
  if (!poolDict.contains(original.name)) AddPool(original.name, original, size, type);
}

void PoolManager::AddPool(const std::string& name, const Object& original, int size,
                          Growth growth) {
  Pool& pool = poolDict[name];
  pool.growth = growth;
  // Under an inactive holder no copy wakes before it is handed out.
  pool.holder = object().AddChild(name);
  pool.holder->SetActive(false);
  pool.original = original.Clone(*pool.holder);
  pool.original->name = original.name;
  // The original must be marked before Grow clones it, because PutToPool finds the pool through
  // the marker on the copy.
  pool.original->GetOrAdd<PoolMarker>().poolName = name;
  pool.Grow(size);
}

void PoolManager::Pool::Grow(int count) {
  // The size counts the copies made here, not those that are free, so taking one out does not
  // lower it.
  for (int i = 0; i < count; ++i, ++size) free.Store(original->Clone(*holder), *holder);
}

Handle<Object> PoolManager::GetFromPool(const std::string& poolName, bool autoActive,
                                        int autoCreate) {
  // Harmless on later calls, since InitPool returns at once for a known name. Here the pool's name
  // has to be a resource path as well.
  if (autoCreate > 0) InitPool(poolName, autoCreate, INCREMENT);
  const auto found = poolDict.find(poolName);
  if (found == poolDict.end()) return nullptr;

  Pool& pool = found->second;
  // An empty DOUBLE pool of size 4 makes 4 more and reaches 8. The floor of 1 lets a pool that was
  // set up with size 0 grow at all.
  if (pool.free.Count() == 0) pool.Grow(pool.growth == DOUBLE ? std::max(pool.size, 1) : 1);
  Object& copy = pool.free.Take(*pool.original, *pool.holder);
  copy.SetActive(autoActive);
  copy.SetParent(object(), false);
  return copy;
}

void PoolManager::PutToPool(Object& pooled) {
  // The marker decides, not the object's own name, so a copy may be renamed while it is out.
  const PoolMarker* marker = pooled.Get<PoolMarker>();
  const auto found = marker ? poolDict.find(marker->poolName) : poolDict.end();
  if (found != poolDict.end()) found->second.free.Store(pooled, *found->second.holder);
}
