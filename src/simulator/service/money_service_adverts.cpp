/*
 * Binds the game's advert and video calls to the simulated phone and turns a watched video into a
 * payment. Rewarded videos go through PlayRewarded, which numbers the request, reports it with
 * TellVideoNews and plays it. A video watched whole reaches CountVideo, which changes the ledger
 * first and then runs the callback that tells the listeners. Full-screen videos take a shorter
 * path that leaves the ledger alone. A request's later reports are copies of its first, so they
 * carry the same number.
 */
#include "engine/platform/clock.h"
#include "simulator/service/money_service.h"

namespace simulator {
namespace {

constexpr int kPlainKind = 0;
constexpr int kHybridKind = 3;
constexpr int kDirectEntrance = 0;
constexpr int kContinueEntrance = 1;

// Only 0 and 3 are singled out; any other number, such as 1 or 2, pays coins alone.
VideoPays PayOf(int kind) {
  if (kind == kPlainKind) return VideoPays::kNothing;
  return kind == kHybridKind ? VideoPays::kCoinsAndPacket : VideoPays::kCoins;
}

int SecondsToMidnight() {
  const LocalTime now = wallclock::Now();
  return static_cast<int>(now.Midnight().PlusDays(1).SecondsSince(now));
}

}  // namespace

void MoneyService::DefineAdverts() {
  for (const char* method : {"initAds", "loadAds", "loadSpalshAd"}) {
    phone_.DefineNoted(*this, method);
  }
  Define("chooseAdPlatform", [this](std::string platform) { adPlatform_ = std::move(platform); });
  Define("getCurSspType", [this] { return adPlatform_; });

  // The lambdas below refer to the phone's own object, not to this local name, so they outlive
  // this function but not the phone.
  Adverts& adverts = phone_.adverts;
  const auto showNative = [&adverts] {
    adverts.Show(Slot::kNative);
    return true;
  };
  Define("loadBanner", [&adverts] { adverts.Show(Slot::kBanner); });
  Define("closeBanner", [&adverts] { adverts.Hide(Slot::kBanner); });
  // The native advert keeps to its own strip, whatever margin is asked for.
  Define("showHbNativeAd", [showNative](int /*margin*/) { return showNative(); });
  Define("showLevelUpNativeAd", showNative);
  Define("closeHbNativeAd", [&adverts] { adverts.Hide(Slot::kNative); });
  Define("closeLevelUpNativeAd", [&adverts] { adverts.Hide(Slot::kNative); });
  Define("showCardAd", [&adverts](int /*kind*/) { adverts.Show(Slot::kCard); });
  Define("showSplashAd", [this] { phone_.videos.Play({.isRewarded = false}); });
  Define("closeEvent", [this] { PlayFullScreenVideo(); });
}

void MoneyService::DefineVideos() {
  Define("playRewardedVideo", [this](int kind) { PlayGameVideo(kind, kDirectEntrance); });
  Define("playRewardedVideo", [this](int kind, int entrance) { PlayGameVideo(kind, entrance); });
  // Whatever kind or entrance is passed, this pays a red packet and answers the money listener
  // instead of the coin listener.
  Define("getReward", [this](int /*kind*/, int /*entrance*/, std::string) { PlayMoneyVideo(); });
  // A video that the game has played by other means.
  Define("completeVideo", [this] { phone_.Later([this] { CountVideo({}, [](Gain) {}); }); });

  // Counted afresh at each call, so the four answers built on it agree with one another and follow
  // the ledger.
  const auto left = [this] { return PaidVideosLeft(ledger(), rules_); };
  Define("getDirectNum", left);
  Define("isBeyondMax", [left] { return left() == 0; });
  Define("isHbAvailable", [left] { return left() > 0; });
  Define("getFrozenTime", [left] { return left() > 0 ? 0 : SecondsToMidnight(); });
  Define("getContinueNum", [this] { return ContinuesLeft(ledger(), rules_); });
  // In fen for a thousand such videos.
  Define("getLastVideoAdEcpm", [this] { return 1000.0 * lastVideoCoins_ / kCoinsPerFen; });
}

void MoneyService::PlayGameVideo(int kind, int entrance) {
  PlayRewarded({PayOf(kind), entrance == kContinueEntrance}, [this, kind](Gain gain) {
    kind == kPlainKind ? courier_.Tell(listeners_.video, "onSuccess")
                       : AnnounceCoins(Cause::kVideo, gain);
  });
}

void MoneyService::PlayMoneyVideo() {
  PlayRewarded(
      {VideoPays::kPacket}, [this](Gain gain) { AnnounceMoney(gain.redPackets, true); },
      [this] { courier_.Tell(listeners_.money, "onNoMoneyClose"); });
}

void MoneyService::PlayFullScreenVideo() {
  const VideoNews asked{.video = ++videosAsked_, .isRewarded = false};
  TellVideoNews(asked);
  phone_.videos.Play({
      .isRewarded = false,
      .onEnd =
          [this, asked](Viewing) {
            // The viewing is ignored: a video broken off early is reported as watched too. The
            // empty gain that follows tells the game of the close without paying.
            VideoNews news = asked;
            news.step = VideoNews::Step::kWatched;
            TellVideoNews(news);
            AnnounceCoins(Cause::kFullScreenClosed, {});
          },
  });
}

void MoneyService::PlayRewarded(Video video, std::function<void(Gain)> reward, Action onNoReward) {
  const VideoNews asked{
      .video = ++videosAsked_,
      .paysCoins = video.pays == VideoPays::kCoins || video.pays == VideoPays::kCoinsAndPacket,
      .paysPacket = video.pays == VideoPays::kPacket || video.pays == VideoPays::kCoinsAndPacket};
  // Reported before the limit is checked, so that a refused request also has a beginning to which
  // its kUnwatched belongs.
  TellVideoNews(asked);
  const auto fail = [this, onNoReward, asked](const char* message) {
    VideoNews news = asked;
    news.step = VideoNews::Step::kUnwatched;
    TellVideoNews(news);
    courier_.Tell(listeners_.video, "onError", message);
    if (onNoReward) onNoReward();
  };
  const auto pay = [reward = std::move(reward), asked](Gain gain) {
    VideoNews news = asked;
    news.step = VideoNews::Step::kWatched;
    news.coins = gain.coins;
    news.redPackets = gain.redPackets;
    TellVideoNews(news);
    reward(gain);
  };
  // Videos that pay nothing pass even when no paid ones are left. The return ends a refused
  // request here, so nothing is played.
  if (video.pays != VideoPays::kNothing && PaidVideosLeft(ledger(), rules_) == 0) {
    return phone_.Later([fail] { fail("今日红包已达上限，请明日再来"); });
  }
  phone_.videos.Play({
      .onFail = [fail] { fail("视频加载失败，请稍后重试"); },
      .onStart = [this] { courier_.Tell(listeners_.video, "onStart"); },
      .onEnd =
          [=, this](Viewing viewing) {
            // Payment or error is told before onClose in both cases. The seconds are rounded to a
            // whole number, so 14.6 is sent as "15".
            viewing.isWhole ? CountVideo(video, pay) : fail("看完视频才能领取奖励哦");
            courier_.Tell(listeners_.video, "onClose", fmt::format("{:.0f}", viewing.seconds));
          },
  });
}

// The level is read before the change, because afterwards only the new one can be seen. The gain
// is announced ahead of the level. With videosToClockIn at 5, a day's count of 5 still sends the
// sign tasks, as it completes the condition, while 6 changes nothing there and is passed over.
void MoneyService::CountVideo(Video video, const std::function<void(Gain)>& reward) {
  const int levelBefore = ledger().level;
  const Gain gain = account_.Change(
      [&](Ledger& ledger) { return WatchVideo(ledger, rules_, video, account_.Dice()); });
  lastVideoCoins_ = gain.coins;
  reward(gain);
  if (ledger().level != levelBefore) AnnounceLevel();
  if (ledger().today.videos <= rules_.videosToClockIn) AnnounceSignTasks();
}

}  // namespace simulator
