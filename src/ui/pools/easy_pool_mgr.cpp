#include "ui/pools/easy_pool_mgr.h"

#include "engine/core/error.h"
#include "engine/core/global.h"
#include "ui/pools/bhv_easy_pool.h"

EasyPoolMgr& EasyPoolMgr::I() {
  const auto& registry = Global<Handle<EasyPoolMgr>>();
  if (!registry) throw Error("the scene has no EasyPoolMgr");
  return *registry;
}

void EasyPoolMgr::OnCreate() {
  Global<Handle<EasyPoolMgr>>() = *this;
  for (Object& child : object().ChildView()) {
    // The name is the one at creation, so a later renaming changes nothing here. Of two pools with
    // the same name, emplace keeps the first.
    if (auto* pool = child.Get<BhvEasyPool>()) ht.emplace(child.name, pool);
  }
}

BhvEasyPool* EasyPoolMgr::Find(std::string_view type) const {
  const auto found = ht.find(type);
  return found == ht.end() ? nullptr : found->second.get();
}

Handle<Object> EasyPoolMgr::GetTarget(std::string_view type) {
  BhvEasyPool* pool = Find(type);
  return pool ? &pool->Get() : nullptr;
}

void EasyPoolMgr::PutTarget(std::string_view type, Object& target) {
  if (BhvEasyPool* pool = Find(type)) {
    pool->Put(target);
  } else {
    target.Destroy();
  }
}

void EasyPoolMgr::PutAll(std::string_view type, Object& target) {
  for (Object* child : target.Children()) PutTarget(type, *child);
}
