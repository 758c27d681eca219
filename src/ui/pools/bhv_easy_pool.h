// A pool of ready copies of one template, kept as children of the pool's object.
#pragma once

#include "ui/pools/free_copies.h"

class BhvEasyPool : public Component {
 public:
  // For a component of a pooled object that wants to hear of its leaving and returning.
  class IPoolRecycle {
   public:
    virtual ~IPoolRecycle() = default;
    virtual void OnRecycleGet() = 0;
    virtual void OnRecyclePut() = 0;
  };

  static constexpr int kDefaultCacheSize = 5;

  // The first child when it is not set.
  Handle<Object> cloneObject;
  // The number of children as of the last return.
  int cacheCount = 0;
  int initCacheSize = kDefaultCacheSize;

  void Init(Handle<Object> original, int cacheSize = kDefaultCacheSize);

  // Active and still under the pool, with the template's scale and place.
  Object& Get();
  void Put(Object& obj);
  void Put(Object& obj, float time);
  // Every active child.
  void PutAll();

  int FreeCount() const { return stack.Count(); }

 private:
  void OnCreate() override;
  const Object& Template();
  void Stock(int count);
  Routine PutLater(Handle<Object> obj, float time);

  FreeCopies stack;
};
