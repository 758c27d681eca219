// The steps that the withdraw page and its popups take alike. Callbacks run only while their
// `owner` lives, so they may capture it.
#pragma once

#include <string>

#include "cash/common/service.h"
#include "cash/page/page_rules.h"
#include "sdk/video/video_offer.h"

namespace page {

// The lists that the service sent last, which the withdrawal window reads too.
std::vector<Tier>& KeptTiers();
std::vector<Record>& KeptRecords();
// Replaces both.
void FetchTiersAndRecords(const Tracked& owner, Action then);

// A video that pays coins. The reward window shows them also after `owner` has gone, and then
// `reward` follows, as for any watched video.
void WatchCouponVideo(const Tracked& owner, const VideoOffer& offer, VideoReward reward);
// Counts a coupon video in the saved game.
void CountCouponVideo();

// The video before a withdrawal, then `withdraw`, for the offer's showing that asked. While
// another withdrawal is owed its answer, `withdraw` runs at once, with no video, to be refused.
void WatchWithdrawalVideo(const Tracked& owner, const VideoOffer& offer, Action withdraw);

// Each shows the success popup or the service's refusal, and then says which.
using Outcome = std::function<void(bool isPaid)>;
void WithdrawTier(const Tracked& owner, const Tier& tier, Outcome then);
// The success popup names `coins`.
void WithdrawWholeBalance(const Tracked& owner, int coins, Outcome then);

void Toast(const std::string& text);

}  // namespace page
