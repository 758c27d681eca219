// The phone's side of the Java bridge, simulated: the money and ads service, the anti-addiction
// kit, the video mediation, analytics and the activity. It uses no network and no real money.
//
// Everything here is for the main thread.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "simulator/ledger/ledger.h"

namespace simulator {

enum class Answers {
  // On a thread of the simulator's own, as a phone's service does.
  kOnThread,
  // On the main thread at the start of a frame, so that a run can be repeated exactly.
  kInFrames,
};

// Registers the Java classes and the activity with the current application, and opens the ledger in
// its data folder. Once to an application, before the first scene is loaded.
void Install(Answers answers);

//   login       ok, fail, silent
//   video       ok, error, skip, silent
//   withdraw    ok, fail, silent
//   tof, ibu, channel, gameConfig    what the service answers
//   newUser     true, false
//   latency     seconds before an answer
//   coins, redPackets, level         written to the ledger
//
// Works at any time. An unknown key or a bad value raises an error that says what is accepted.
void Set(std::string_view key, std::string_view value);
// Raises what Set would, and needs no application.
void Validate(std::string_view key, std::string_view value);
// True for the keys that outlast the run. The others have to be set again after a restart.
bool IsKeptInLedger(std::string_view key);

// What a service sends of its own accord.
void SendRelogin();
void SendLogout();
void SendKitMessage(int code);
void SendKitError(std::string message);

// As of now, with the day turned if midnight has passed.
Ledger ReadLedger();
// True when no answer, video or app install of the service's is on its way, so that a trial can
// wait until the game has heard all there is to hear.
bool IsQuiet();

// What became of a rewarded video that the game asked for, told as it happens, so that a trial can
// hold each payment of the game to a video that was watched for it.
struct VideoNews {
  // An installed app is paid as a watched video is, and was never asked for.
  enum class Step { kAsked, kWatched, kUnwatched, kAppInstalled };

  // Counts the requests of a run from 1.
  int video = 0;
  Step step = Step::kAsked;
  // False for the full-screen videos that the game plays as adverts, and pay nothing themselves.
  bool isRewarded = true;
  bool paysCoins = false, paysPacket = false;
  // What a watched video has put into the ledger.
  int coins = 0, redPackets = 0;
};
// While the current application lives; set it before the game starts. A video that is silent or
// replaced by the next is asked for and never heard of again.
void ObserveVideos(std::function<void(const VideoNews&)> observer);

// The latest requests that have no other effect here, such as analytics events, shares and app
// launches, oldest first, as "share(https://example.org, 1)".
std::vector<std::string> Journal();

}  // namespace simulator
