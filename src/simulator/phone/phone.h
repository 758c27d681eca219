// What the simulated Java classes share. They are called on the main thread, and do their slow work
// on the timeline; only the finished answers leave that thread.
#pragma once

#include <fmt/ranges.h>

#include <deque>
#include <functional>
#include <tuple>

#include "engine/core/global.h"

#include "simulator/adverts/adverts.h"
#include "simulator/adverts/video_player.h"
#include "simulator/ledger/account.h"
#include "simulator/phone/courier.h"
#include "simulator/phone/settings.h"
#include "simulator/phone/timeline.h"
#include "simulator/simulator.h"

namespace simulator {

struct VideoObserver {
  std::function<void(const VideoNews&)> observer;
};

inline void TellVideoNews(const VideoNews& news) {
  if (const auto& observer = Global<VideoObserver>().observer) observer(news);
}

class Phone {
 public:
  explicit Phone(const std::string& folder) : account(folder, rules) {}

  // Runs `answer` after the service's latency.
  void Later(Action answer) { timeline.After(settings.latency, std::move(answer)); }

  template <class... Args>
  void TellLater(java::Ref listener, const char* method, Args... arguments) {
    Later([=, this] { courier.Tell(listener, method, arguments...); });
  }

  // Writes a request into the journal.
  template <class... Args>
  void Note(std::string_view method, const Args&... arguments) {
    if (journal.size() == kJournalLength) journal.pop_front();
    journal.push_back(fmt::format("{}({})", method, fmt::join(std::tie(arguments...), ", ")));
  }

  // Defines a method whose whole effect is its line in the journal.
  template <class... Args>
  void DefineNoted(java::Instance& owner, const char* method) {
    owner.Define(method, [this, method](Args... arguments) { Note(method, arguments...); });
  }

  const Rules rules = Rules::Load();
  Settings settings;
  Account account;
  Timeline timeline;
  Courier courier;
  Adverts adverts{rules.apps, timeline};
  VideoPlayer videos{*this};
  std::deque<std::string> journal;

 private:
  static constexpr size_t kJournalLength = 200;
};

}  // namespace simulator
