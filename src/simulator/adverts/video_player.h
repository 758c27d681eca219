// Runs one full-screen video at a time, for the service and the mediation alike.
#pragma once

#include <optional>

#include "engine/core/handle.h"

namespace simulator {

class Phone;

struct Viewing {
  // Watched to its end.
  bool isWhole;
  float seconds;
};

struct VideoRequest {
  bool isRewarded = true;
  // Either it fails, or it starts and ends.
  Action onFail = [] {};
  Action onStart = [] {};
  std::function<void(Viewing)> onEnd = [](Viewing) {};
};

class VideoPlayer {
 public:
  explicit VideoPlayer(Phone& phone) : phone_(phone) {}

  // A rewarded video replaces the one that is running, which is then never answered, just as the
  // game forgets the earlier callback. One without a reward gives way instead.
  void Play(VideoRequest request);

 private:
  void Start(VideoRequest request, bool skipsItself);
  void End(int run, bool isWhole);

  Phone& phone_;
  std::optional<VideoRequest> running_;
  int run_ = 0;
  double startTime_ = 0;
};

}  // namespace simulator
