/*
 * Keeps one pool per name under a common parent, and makes a pool the first time its name is asked
 * for. Fetching and returning both go through GetPool, which looks in the map and falls back on
 * CreatePool, so either can be what brings a pool into being. A failed creation leaves no entry in
 * the map, and the next request looks for the template again.
 */
#include "ui/pools/pool_factory.h"

#include "engine/core/log.h"
#include "engine/core/resources.h"
#include "ui/pools/bhv_easy_pool.h"

PoolFactory::PoolFactory(Object& root, std::string resourceRootPath)
    : templateRootPath(std::move(resourceRootPath)), parent(root) {}

Handle<BhvEasyPool> PoolFactory::CreatePool(const std::string& poolName, int initCacheSize) {
  if (const auto found = pools.find(poolName); found != pools.end()) {
    Log("{} 对象池已生成，请勿重复创建", poolName);
    return found->second;
  }
  Object* original = resources::Template(templateRootPath + "/" + poolName);
  if (!original) {
    LogWarning("{} 对象池创建失败，不存在路径:{}/{}", poolName, templateRootPath, poolName);
    return nullptr;
  }
  parent->AddChild(poolName, [&](Object& holder) {
    BhvEasyPool& pool = holder.Add<BhvEasyPool>();
    pool.cloneObject = original;
    pool.initCacheSize = initCacheSize;
    pools[poolName] = pool;
  });
  return pools[poolName];
}

Handle<BhvEasyPool> PoolFactory::GetPool(const std::string& poolName) {
  const auto found = pools.find(poolName);
  return found != pools.end() ? found->second : CreatePool(poolName);
}

Handle<Object> PoolFactory::GetObjectFromPool(const std::string& poolName, int cacheMax) {
  const Handle<BhvEasyPool> pool = GetPool(poolName);
  if (!pool) return nullptr;
  // The cap is tested only when no copy is free. With a cacheMax of 5, a count of 5 still passes
  // and a count of 6 is refused.
  if (cacheMax != 0 && pool->FreeCount() == 0 && cacheMax < pool->cacheCount) return nullptr;
  return pool->Get();
}

void PoolFactory::PutObject(Object& obj, const std::string& name) {
  if (const Handle<BhvEasyPool> pool = GetPool(name)) {
    pool->Put(obj);
  } else {
    obj.Destroy();
  }
}
