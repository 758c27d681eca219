/*
 * Keeps a list of registrations for each key and calls them in order. Most operations reach a list
 * through Find, which drops the listeners whose object has been destroyed and never returns an
 * empty list. Append lets in one signature per key, so the first listener can speak for all when
 * arguments are checked. A delivery runs over its own copy of the list, and removal reaches it
 * through the shared isRemoved flag.
 */
#include "framework/events/event_bus.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/core/error.h"

// A plain function has no object and no life, so the bytes of its pointer decide alone.
bool BusListener::operator==(const BusListener& other) const {
  // The lives tell a destroyed object from a new one at the same address.
  return object_ == other.object_ && method_ == other.method_ && life_ == other.life_;
}

// Held by shared_ptr, so that the list and the copies that deliveries run over see the same flag.
struct EventBus::Registration {
  explicit Registration(BusListener listener) : listener(std::move(listener)) {}

  // A removed listener still hears a delivery that has begun, unless it might be gone by then.
  bool MayBeCalled() const {
    return !listener.IsOrphan() && !(isRemoved && listener.HasUntrackedObject());
  }

  BusListener listener;
  bool isRemoved = false;
  ListenerTally tally;
};

// Orphans are gone before the count: with a destroyed listener and A in the list, A is the only
// one and is not added again.
void EventBus::Listen(std::string_view key, BusListener listener) {
  const Entry* entry = Find(key);
  if (entry && entry->size() == 1 && entry->front()->listener == listener) return;
  Append(key, std::move(listener));
}

void EventBus::Append(std::string_view key, BusListener listener) {
  const Entry* entry = Find(key);
  if (entry && entry->front()->listener.Signature() != listener.Signature()) return Refuse(key);
  // Looked up anew by key, because Find returns null for a new key and erases one that has only
  // orphans left.
  ListenerDictionary[std::string(key)].push_back(
      std::make_shared<Registration>(std::move(listener)));
}

void EventBus::Remove(std::string_view key, const BusListener& listener) {
  Entry* entry = Find(key);
  if (!entry) return;
  const auto last = std::find_if(entry->rbegin(), entry->rend(),
                                 [&](const auto& known) { return known->listener == listener; });
  if (last == entry->rend()) return;
  (*last)->isRemoved = true;
  // The base of a reverse iterator lies one element further on, hence the step. In A, B, A the
  // match is index 2, its successor index 1, and the base of that is index 2 again. The list may
  // end up empty; the next Find erases the key.
  entry->erase(std::next(last).base());
}

Subscription EventBus::Subscribe(std::string_view key, BusListener listener) {
  Listen(key, listener);
  // The key is copied, since the view may not outlive this call.
  return Subscription(WhileAlive(
      *this,
      [this, key = std::string(key), listener = std::move(listener)] { Remove(key, listener); }));
}

void EventBus::Dispatcher(std::string_view key, const BusArguments& arguments) {
  const Entry* entry = Find(key);
  if (!entry) return;
  if (entry->front()->listener.Signature() != arguments.signature) {
    throw Error(fmt::format("the arguments of the event {} do not fit its listeners", key));
  }
  // A copy, because a listener may change the entry.
  for (const auto& registration : Entry(*entry)) {
    if (registration->MayBeCalled()) registration->listener(arguments);
  }
}

void EventBus::RemoveKeysEndingIn(const void* object) {
  for (auto& [key, entry] : ListenerDictionary) {
    // This loop does not go through Find, so it can meet empty lists, which have no back().
    // Emptying a list leaves its key in the map, so the iteration stays valid.
    if (!entry.empty() && entry.back()->listener.IsBoundTo(object)) Empty(entry);
  }
}

void EventBus::RemoveKey(std::string_view key) {
  if (Entry* entry = Find(key)) Empty(*entry);
}

void EventBus::RemoveAll() {
  for (auto& [key, entry] : ListenerDictionary) Empty(entry);
}

void EventBus::Empty(Entry& entry) {
  // Clearing alone would not reach a delivery under way, whose copy still holds these
  // registrations.
  for (const auto& registration : entry) registration->isRemoved = true;
  entry.clear();
}

void EventBus::Refuse(std::string_view key) const {
  throw Error(fmt::format("the event {} has listeners of another signature", key));
}

EventBus::Entry* EventBus::Find(std::string_view key) {
  const auto found = ListenerDictionary.find(key);
  if (found == ListenerDictionary.end()) return nullptr;
  Entry& entry = found->second;
  std::erase_if(entry, [](const auto& known) { return known->listener.IsOrphan(); });
  if (!entry.empty()) return &entry;
  ListenerDictionary.erase(found);
  return nullptr;
}
