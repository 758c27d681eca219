#include "engine/motion/trigger.h"

#include <algorithm>

#include "engine/core/error.h"
#include "engine/core/object.h"
#include "engine/motion/crossing.h"
#include "engine/motion/live_list.h"

void TriggerZone::OnEnable() { LiveList<TriggerZone>::Current().Join(*this); }

void TriggerZone::OnDisable() { LiveList<TriggerZone>::Current().Leave(*this); }

void TriggerVisitor::OnEnable() { LiveList<TriggerVisitor>::Current().Join(*this); }

void TriggerVisitor::OnDisable() {
  LiveList<TriggerVisitor>::Current().Leave(*this);
  trail_.last.reset();
  trail_.inside.clear();
}

void TriggerVisitor::FollowAll() {
  LiveList<TriggerZone>::Current().Sweep();
  LiveList<TriggerVisitor>& visitors = LiveList<TriggerVisitor>::Current();
  visitors.Sweep();
  // One that a callback enables begins with the next frame.
  for (size_t i = 0, count = visitors.members.size(); i < count; ++i) {
    if (TriggerVisitor* visitor = visitors.members[i].get()) visitor->Follow();
  }
}

void TriggerVisitor::Follow() {
  const Vec2 to = object().Position();
  const Vec2 from = std::exchange(trail_.last, to).value_or(to);
  std::erase_if(trail_.inside, [](const auto& zone) { return !zone || !zone->IsLive(); });

  struct Entry {
    float share;
    Handle<TriggerZone> zone;
  };
  std::vector<Entry> entries;
  for (const Handle<TriggerZone>& zone : LiveList<TriggerZone>::Current().members) {
    if (!zone) continue;
    const Rect rect = zone->object().WorldRect();
    const bool wasInside = std::erase(trail_.inside, zone) > 0;
    const auto crossing = Cross(from, to - from, rect.min, rect.Max());
    if (!crossing || crossing->enter > 1) continue;
    if (crossing->leave >= 1) trail_.inside.push_back(zone);
    if (!wasInside) entries.push_back({crossing->enter, zone});
  }

  std::ranges::stable_sort(entries, {}, &Entry::share);
  for (const Entry& entry : entries) {
    // Disabled by a callback, it has not gone the rest of the way.
    if (!trail_.last) return;
    if (entry.zone && entry.zone->IsLive()) {
      AtBoundary([&] { OnTriggerEnter(entry.zone->object()); });
    }
  }
}
