// The step behind every video button: overlay, video, and a toast if it fails.
#pragma once

#include <string>

#include "sdk/ads/owed_video.h"
#include "sdk/ads/records.h"
#include "sdk/video/video_offer.h"

using DorvNative::Ads::kVideoNotReadyText;
inline constexpr char kRedPacketQueuedText[] = "红包排队中，请稍后重新尝试。";

// Pays `reward` as VideoReward tells, for a video asked for by `owner`'s `offer`.
void WatchVideo(const Tracked& owner, const VideoOffer& offer, std::string failureText,
                VideoReward reward);

// A video for which the service pays coins. The service has paid whatever became of the window
// that asked, so `showPaid` runs for every answer and may not capture `owner`; `reward` follows it
// as for WatchVideo. `onFailed` runs only while `owner` lives, before the toast.
void WatchCoinVideo(const Tracked& owner, const VideoOffer& offer, int adType,
                    std::string failureText,
                    std::function<void(const DorvNative::Ads::CoinsChangeData&)> showPaid,
                    VideoReward reward, Action onFailed = nullptr);
