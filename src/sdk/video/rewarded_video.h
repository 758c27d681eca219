// The step behind every video button: overlay, video, and a toast if it fails.
#pragma once

#include <string>

#include "engine/core/handle.h"
#include "sdk/ads/owed_video.h"
#include "sdk/ads/records.h"
#include "sdk/video/video_offer.h"

using DorvNative::Ads::kVideoNotReadyText;
inline constexpr char kRedPacketQueuedText[] = "红包排队中，请稍后重新尝试。";

// `onWatched` runs for the offer's showing that asked, and only while `owner` lives, so the
// callbacks may capture it.
void WatchVideo(const Tracked& owner, const VideoOffer& offer, std::string failureText,
                Action onWatched);

// A video for which the service pays coins. The service has paid whatever became of the window
// that asked, so `onPaid` runs for every answer and may not capture `owner`; it is told whether
// the offer's showing that asked lasted, which is then over. `onFailed` runs only while `owner`
// lives, before the toast.
void WatchCoinVideo(
    const Tracked& owner, const VideoOffer& offer, int adType, std::string failureText,
    std::function<void(const DorvNative::Ads::CoinsChangeData&, bool isForOffer)> onPaid,
    Action onFailed = nullptr);
