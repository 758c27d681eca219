// Pools by name that last for the whole run, kept far out of sight.
#pragma once

#include <map>
#include <string>

#include "ui/pools/free_copies.h"

class PoolManager : public Component {
 public:
  // How a pool grows when it runs out.
  enum Growth { INCREMENT, DOUBLE };

  static PoolManager& Instance();

  // The pool is named by the template's resource path, or by its name. A name is taken only once.
  void InitPool(const std::string& loadPath, int size, Growth type = DOUBLE);
  void InitPool(const Object& original, int size, Growth type = DOUBLE);

  // Empty when no pool has the name. With `autoCreate` a missing pool is first made, of that size.
  Handle<Object> GetFromPool(const std::string& poolName, bool autoActive = true,
                             int autoCreate = 0);
  // Ignores an object that came from no pool.
  void PutToPool(Object& pooled);

 private:
  struct Pool {
    // The pool's own copy, since the one that it was given may go with its scene.
    Handle<Object> original;
    Handle<Object> holder;
    Growth growth;
    int size = 0;
    FreeCopies free;

    void Grow(int count);
  };

  void AddPool(const std::string& name, const Object& original, int size, Growth growth);

  std::map<std::string, Pool> poolDict;
};
