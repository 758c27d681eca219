/*
 * Lends out copies of a template and takes them back, while FreeCopies keeps track of the free
 * ones. Stock fills the pool by way of Put, so a fresh copy hears OnRecyclePut before it is ever
 * lent.
 */
#include "ui/pools/bhv_easy_pool.h"

void BhvEasyPool::OnCreate() {
  // Must come before Stock, which clones cloneObject without checking that it is set.
  Template();
  if (object().ChildCount() <= initCacheSize) Stock(initCacheSize);
}

void BhvEasyPool::Init(Handle<Object> original, int cacheSize) {
  cloneObject = std::move(original);
  initCacheSize = cacheSize;
  Template();
  Stock(cacheSize);
}

const Object& BhvEasyPool::Template() {
  if (!cloneObject) cloneObject = FirstChildAsTemplate(object());
  return *cloneObject;
}

void BhvEasyPool::Stock(int count) {
  for (int i = 0; i < count; ++i) Put(cloneObject->Clone(object()));
}

Object& BhvEasyPool::Get() {
  Object& copy = stack.Take(Template(), object());
  if (auto* hook = copy.Get<IPoolRecycle>()) hook->OnRecycleGet();
  return copy;
}

void BhvEasyPool::Put(Object& obj) {
  if (auto* hook = obj.Get<IPoolRecycle>()) hook->OnRecyclePut();
  stack.Store(obj, object());
  cacheCount = object().ChildCount();
}

void BhvEasyPool::Put(Object& obj, float time) { Start(PutLater(obj, time)); }

Routine BhvEasyPool::PutLater(Handle<Object> obj, float time) {
  co_await Seconds(time);
  // The object may be destroyed during the wait, which leaves the handle empty.
  if (obj) Put(*obj);
}

void BhvEasyPool::PutAll() {
  for (Object* child : object().Children()) {
    if (child->IsActive() && child != cloneObject.get()) Put(*child);
  }
}
