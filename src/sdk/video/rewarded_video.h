// The step behind every video button: overlay, video, and a toast if it fails.
#pragma once

#include <string>

#include "engine/core/handle.h"
#include "sdk/ads/records.h"

// What to tell the player when the service gives no reason for a failure.
inline constexpr char kVideoNotReadyText[] = "视频准备中，请稍后重试";
inline constexpr char kRedPacketQueuedText[] = "红包排队中，请稍后重新尝试。";

// The callbacks run only while `owner` lives, so they may capture it.
void WatchVideo(const Tracked& owner, std::string failureText, Action onWatched);

// A video for which the service pays coins. `onFailed` runs before the toast.
void WatchCoinVideo(const Tracked& owner, int adType, std::string failureText,
                    std::function<void(const DorvNative::Ads::CoinsChangeData&)> onPaid,
                    Action onFailed = nullptr);
