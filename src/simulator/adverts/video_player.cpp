/*
 * Turns a request into either a failure or a start followed by an end, as the phone's settings
 * decide. Start arms two ways to finish, a timer and the skip button, and whichever reaches End
 * first answers the request.
 */
#include "simulator/adverts/video_player.h"

#include "engine/core/time.h"
#include "simulator/phone/phone.h"

namespace simulator {
namespace {

// How much of a video is seen when the settings have it skipped.
constexpr float kSkippedShare = 1.0f / 3;

}  // namespace

void VideoPlayer::Play(VideoRequest request) {
  const Outcome outcome = phone_.settings.video;
  if (outcome == Outcome::kSilent) return;
  if (outcome == Outcome::kFail) return phone_.Later(request.onFail);
  phone_.Later([=, this] { Start(request, outcome == Outcome::kSkip); });
}

void VideoPlayer::Start(VideoRequest request, bool skipsItself) {
  if (running_ && !request.isRewarded) return;
  running_ = std::move(request);
  // The timer of a replaced video still fires, but with an older number, so End ignores it.
  const int run = ++run_;
  startTime_ = GameTime();

  const float length = phone_.rules.video.seconds;
  phone_.timeline.After(skipsItself ? length * kSkippedShare : length,
                        [=, this] { End(run, !skipsItself); });
  phone_.adverts.ShowVideo(length, running_->isRewarded, [=, this] { End(run, false); });
  running_->onStart();
}

void VideoPlayer::End(int run, bool isWhole) {
  if (run != run_ || !running_) return;
  // Emptied before onEnd runs, so a second End for the same run finds nothing left to answer.
  const VideoRequest ended = *std::exchange(running_, std::nullopt);
  phone_.adverts.HideVideo();
  ended.onEnd({isWhole, static_cast<float>(GameTime() - startTime_)});
}

}  // namespace simulator
