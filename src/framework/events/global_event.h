// The general bus, which carries the main screen's traffic and the toasts, and its keys.
#pragma once

#include "engine/core/global.h"
#include "framework/events/event_bus.h"

namespace DorvEvents {

// Adding a listener whose signature differs from the key's raises an error.
class GlobalEvent : public StaticBus<GlobalEvent> {
 public:
  template <class... Params>
  using GlobalDelegate = BusDelegate<Params...>;

  static GlobalEvent& Instance() { return Global<GlobalEvent>(); }
  static EventBus& Target() { return Instance().bus_; }

  void Dispose() { bus_.Dispose(); }

 private:
  EventBus bus_;
};

// Each with what it carries.
struct GlobalEvents {
  static constexpr const char* cashFly = "cashFly";
  static constexpr const char* GetFlyCoin = "GetFlyCoin";              // bool: with a coin burst
  static constexpr const char* GetCashRpRefresh = "GetCashRpRefresh";  // bool
  static constexpr const char* GetRealRpRefresh = "GetRealRpRefresh";  // bool
  static constexpr const char* AddCoinToEnd = "AddCoinToEnd";          // int: the fish's level
  static constexpr const char* CoinFishAddCoin = "CoinFishAddCoin";
  static constexpr const char* OnDragEnd = "OnDragEnd";            // fishItem: source, target
  static constexpr const char* OnGuideDragEnd = "OnGuideDragEnd";  // fishItem: source, target
  static constexpr const char* OnDragToDelete = "OnDragToDelete";  // fishItem
  static constexpr const char* OnDragToPool = "OnDragToPool";      // fishItem
  static constexpr const char* BeginDragFish = "BeginDragFish";    // fishItem
  static constexpr const char* EndDragFish = "EndDragFish";
  static constexpr const char* NoticeTip = "NoticeTip";        // the toast's text
  static constexpr const char* DragToDelete = "DragToDelete";  // bool: over the delete button
  static constexpr const char* VideoSucces = "VideoSucces";
};

struct MessageConfig {
  static constexpr const char* GAME_START = "_$_attack";
};

}  // namespace DorvEvents

using DorvEvents::GlobalEvent;
using DorvEvents::GlobalEvents;
