// The components of one kind that are live, in the order in which they were enabled.
#pragma once

#include <algorithm>
#include <vector>

#include "engine/core/global.h"
#include "engine/core/handle.h"

template <class T>
struct LiveList {
  // One that has left is an empty handle until the next Sweep, so a walk by index stays good.
  std::vector<Handle<T>> members;

  static LiveList& Current() { return Global<LiveList>(); }

  void Join(T& member) { members.emplace_back(member); }
  void Leave(T& member) { std::ranges::replace(members, Handle<T>(member), Handle<T>()); }
  void Sweep() { std::erase(members, Handle<T>()); }
};
