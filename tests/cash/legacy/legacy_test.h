// The fixture of the legacy red packets' tests.
#pragma once

#include <list>

#include "cash/economy_test.h"
#include "cash/legacy/redpacket_manager.h"
#include "framework/events/global_event.h"
#include "framework/saves/stored_record.h"
#include "sdk/ads/ad_manager.h"

namespace DorvNative::RedPacket {

class LegacyTest : public EconomyTest {
 protected:
  using Lines = std::vector<std::string>;

  // The day number of the fixture's clock, 2026-03-01.
  static constexpr std::int64_t kToday = 20513;

  static RedpacketManager& Manager() { return RedpacketManager::Instance(); }
  static RedpacketData& Data() { return RedpacketManager::redpacketData(); }
  static Ads::IRPAdManager& Sdk() { return Ads::RPAdManagerWrapper::Instance(); }

  static RedpacketData Stored() {
    RedpacketData stored;
    EXPECT_TRUE(LoadRecord("recpacket_data", stored));
    return stored;
  }

  // From here on `heard` notes the key whenever it is raised on the general bus.
  void Hear(const char* key) { GlobalEvent::Addlistener(key, NewEar(key), &Ear::NoteKey); }
  // The same for a key that carries a text, which is noted in its place.
  void HearText(const char* key) { GlobalEvent::Addlistener(key, NewEar(key), &Ear::NoteText); }
  Lines TakeHeard() { return std::exchange(heard, {}); }

  Lines heard;

 private:
  struct Ear : Tracked {
    Ear(Lines& heard, const char* key) : heard(heard), key(key) {}
    void NoteKey() { heard.push_back(key); }
    void NoteText(const std::string& text) { heard.push_back(text); }

    Lines& heard;
    const char* key;
  };

  Ear& NewEar(const char* key) { return ears_.emplace_back(heard, key); }

  std::list<Ear> ears_;
};

}  // namespace DorvNative::RedPacket
