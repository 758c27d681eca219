// Makes pools on demand from the templates in one resource folder.
#pragma once

#include <map>
#include <string>

#include "engine/core/object.h"

class BhvEasyPool;

class PoolFactory {
 public:
  static constexpr int kDefaultCacheSize = 3;

  std::map<std::string, Handle<BhvEasyPool>> pools;
  std::string templateRootPath;
  // New pools are made under it.
  Handle<Object> parent;

  explicit PoolFactory(Object& root, std::string resourceRootPath = "");

  // These three come back empty when the template is missing.
  Handle<BhvEasyPool> CreatePool(const std::string& poolName,
                                 int initCacheSize = kDefaultCacheSize);
  Handle<BhvEasyPool> GetPool(const std::string& poolName);
  // Also when no copy is free and the pool has counted more than `cacheMax`; 0 sets no cap.
  Handle<Object> GetObjectFromPool(const std::string& poolName, int cacheMax = 0);

  // Destroys `obj` when the template is missing.
  void PutObject(Object& obj, const std::string& name);

  // The pools belong to `parent` and go with it, so this leaves them as they are.
  void ClearAll() {}
};
