// The older event centre, whose events carry up to five values of any type. New code uses
// GlobalEvent.
#pragma once

#include <any>
#include <set>

#include "framework/events/event_bus.h"
#include "framework/singletons/singleton.h"

namespace DorvEvents {

class MessageCenter : public DorvUtils::Singleton<MessageCenter> {
 public:
  struct EventData {
    std::any param0, param1, param2, param3, param4;

    void SetData(std::any p0, std::any p1 = {}, std::any p2 = {}, std::any p3 = {},
                 std::any p4 = {});
    // An id other than 1 to 4 means param0.
    const std::any& GetObject(int id) const;

    // Between flags, numbers and text. Raise an error for a value that does not convert.
    std::string CorventToString(int id) const;
    int CorventToInt(int id) const;
    float CorventToFloat(int id) const;
    bool CorventToBool(int id) const;
  };

  // On("key", {object, &T::Method}). Listeners with and without data do not hear each other's
  // events.
  void On(const std::string& key, const BusDelegate<>& attachEvent);
  void On(const std::string& key, const BusDelegate<const EventData&>& attachEvent);
  void Off(const std::string& key, const BusDelegate<>& attachEvent);
  void Off(const std::string& key, const BusDelegate<const EventData&>& attachEvent);
  void Emit(const std::string& key);
  void Emit(const std::string& key, const EventData& param);

  void Remove(const std::string& key);
  void Init() { ClearAll(); }
  void ClearAll();

 private:
  struct Table {
    void On(const std::string& key, const BusListener& listener);
    void Off(const std::string& key, const BusListener& listener);
    // Warns when it does not.
    bool Defines(const std::string& key, std::string_view operation) const;

    // A key stays defined after its last listener has left.
    std::set<std::string> keys;
    EventBus bus;
  };

  Table mDicEvents0, mDicEvents1;
};

}  // namespace DorvEvents
