/*
 * Checks playback through the public audio interface, with and without a speaker. The fixture
 * picks SDL's audio driver through the environment and listens to the mixed output by a hook on
 * the mixer, so the tests judge the samples that come out and not only the state of the source.
 * The last test decodes each audio file and measures its length, peak and ends.
 */
#include "engine/audio/audio.h"

#include <SDL2/SDL_mixer.h>

#include <algorithm>
#include <condition_variable>
#include <filesystem>
#include <mutex>
#include <span>
#include <thread>

#include "engine/core/resources.h"
#include "support/engine_test.h"

namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::HasSubstr;

constexpr const char* kEffect = "audio/se/spinning_01";
constexpr const char* kMusic = "audio/bgm/bgm0";

// Reads the bytes as signed 16-bit samples, so 4096 bytes become 2048 samples, with the channels
// interleaved.
std::span<const Sint16> Samples(const Uint8* bytes, size_t size) {
  return {reinterpret_cast<const Sint16*>(bytes), size / sizeof(Sint16)};
}

class Audio : public EngineTest {
 protected:
  static bool OpenSpeakerOn(const char* driver) {
    // SDL reads this variable as it opens the device, so it has to be set before the call below.
    setenv("SDL_AUDIODRIVER", driver, 1);
    return audio::OpenSpeaker();
  }

  // The left and right peaks of what the device plays in the ten buffers after the next frame.
  std::array<int, 2> Listen() {
    // Shared between this thread and the mixer's audio thread, so the hook and the wait both hold
    // the mutex.
    struct Ear {
      std::mutex mutex;
      std::condition_variable heard;
      int buffers = 0;
      std::array<int, 2> peaks{};
    } ear;
    // Lets a change just made to a source, such as mute or volume, reach the mixer before
    // listening begins.
    Frames();
    Mix_SetPostMix(
        [](void* data, Uint8* bytes, int size) {
          Ear& ear = *static_cast<Ear*>(data);
          const std::lock_guard lock(ear.mutex);
          // Samples alternate between left and right, so side flips after each one. This counts on
          // stereo output.
          for (int side = 0; const int sample : Samples(bytes, size)) {
            ear.peaks[side] = std::max(ear.peaks[side], std::abs(sample));
            side = 1 - side;
          }
          ++ear.buffers;
          ear.heard.notify_one();
        },
        &ear);
    {
      std::unique_lock lock(ear.mutex);
      // The condition is tested again on each wake, as one can come before the tenth buffer.
      ear.heard.wait(lock, [&ear] { return ear.buffers >= 10; });
    }
    // Must happen before the function returns, as the hook points at the local ear.
    Mix_SetPostMix(nullptr, nullptr);
    return ear.peaks;
  }

  AudioSource& source = Make<AudioSource>();
};

TEST_F(Audio, WithoutADeviceClipsKeepTimeInSilence) {
  // "none" names no real driver, so opening fails and the clips are timed without a device.
  ASSERT_FALSE(OpenSpeakerOn("none"));
  std::vector<std::string> started;
  audio::ObservePlays([&](const std::string& path) { started.push_back(path); });

  const AudioClip effect = AudioClip::Load(kEffect);
  source.PlayOneShot(effect);
  source.PlayOneShot(AudioClip::Load("audio/se/click"));
  // Stops 0.1 seconds short of the clip's end; the further 0.2 seconds pass it by 0.1.
  Wait(effect.Length() - 0.1f);
  EXPECT_TRUE(source.IsPlaying());
  Wait(0.2f);
  EXPECT_FALSE(source.IsPlaying());

  source.clip = effect;
  source.loop = true;
  source.Play();
  // Twice the length would have ended a clip that does not loop.
  Wait(effect.Length() * 2);
  EXPECT_TRUE(source.IsPlaying());
  source.object().SetActive(false);
  // Playing on an inactive object has no effect and is not reported, so the list below holds three
  // starts and not four.
  source.Play();
  EXPECT_FALSE(source.IsPlaying());
  EXPECT_THAT(started, ElementsAre(kEffect, "audio/se/click", kEffect));
}

TEST_F(Audio, AMissingClipWarnsOnceByNameAndPlaysNothing) {
  source.PlayOneShot(AudioClip::Load("audio/se/nothing"));
  source.PlayOneShot(AudioClip::Load("audio/se/nothing"));
  EXPECT_FALSE(source.IsPlaying());
  // Two attempts leave a single line in the log.
  EXPECT_THAT(logged, ElementsAre(HasSubstr("audio/se/nothing")));
}

TEST_F(Audio, MuteVolumeAndStopReachWhatIsSounding) {
  ASSERT_TRUE(OpenSpeakerOn("dummy"));
  source.clip = AudioClip::Load(kMusic);
  source.loop = true;
  source.Play();
  source.mute = true;
  EXPECT_THAT(Listen(), ElementsAre(0, 0));
  source.mute = false;
  EXPECT_GT(Listen()[0], 0);
  source.volume = 0;
  EXPECT_THAT(Listen(), ElementsAre(0, 0));
  source.volume = 1;
  source.object().Destroy();
  EXPECT_THAT(Listen(), ElementsAre(0, 0));

  audio::PlayAtPoint(AudioClip::Load(kMusic), {0, 500, 0});
  // The first number is the left peak and the second the right, so this point is heard on the left
  // alone.
  EXPECT_THAT(Listen(), ElementsAre(testing::Gt(0), 0));
}

// As the host has it: the first frames go by while the sound library loads.
TEST_F(Audio, WhatStartsBeforeTheSpeakerIsHeardOnceItOpens) {
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  source.clip = AudioClip::Load(kMusic);
  source.loop = true;
  source.Play();
  Wait(0.1f);
  // Polls because the library loads in the background. After 1000 tries with a sleep of at least a
  // millisecond between them, the test fails instead of hanging.
  for (int tries = 0; !audio::OpenSpeakerOnceLoaded(); ++tries) {
    ASSERT_LT(tries, 1000);
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  EXPECT_GT(Listen()[0], 0);
}

TEST_F(Audio, EveryClipLoadsLeavesHeadroomAndHasNoClickAtItsEnds) {
  // The audible step comes to 32767 / 50 = 655.
  constexpr int kFullScale = 32767, kAudibleStep = kFullScale / 50;
  // Mix_LoadWAV converts to the open device's format, so the speaker is needed before decoding,
  // and the rate and channels queried below apply to every clip.
  ASSERT_TRUE(OpenSpeakerOn("dummy"));
  int rate = 0, channels = 0, clips = 0;
  Mix_QuerySpec(&rate, nullptr, &channels);

  for (const auto& file : fs::recursive_directory_iterator(resources::Folder() + "/audio")) {
    if (file.is_directory()) continue;
    const std::string path =
        file.path().lexically_relative(resources::Folder()).replace_extension();
    SCOPED_TRACE(path);
    const std::unique_ptr<Mix_Chunk, decltype(&Mix_FreeChunk)> decoded(
        Mix_LoadWAV(file.path().c_str()), Mix_FreeChunk);
    ASSERT_TRUE(decoded) << Mix_GetError();
    const auto samples = Samples(decoded->abuf, decoded->alen);
    // Dividing by channels and rate gives seconds: 88200 samples in stereo at 44100 Hz are 1.0.
    // The leading 1.0 keeps the division from truncating.
    EXPECT_NEAR(AudioClip::Load(path).Length(), 1.0 * samples.size() / channels / rate, 0.005);

    const auto [lowest, highest] = std::ranges::minmax(samples);
    // The negation is done in int, so a lowest sample of -32768 becomes 32768 without overflow.
    // The peak must stay under about 31128.
    EXPECT_THAT(std::max<int>(highest, -lowest),
                testing::AllOf(testing::Gt(kAudibleStep), testing::Lt(kFullScale * 0.95)));
    for (int side = 0; side < channels; ++side) {
      // The final group of samples, one for each channel, is compared with the first group side by
      // side.
      const int first = samples[side], last = samples.last(channels)[side];
      // An effect ends in silence, and music in its own beginning.
      EXPECT_NEAR(first, 0, kAudibleStep);
      EXPECT_NEAR(last, path.starts_with("audio/bgm/") ? first : 0, kAudibleStep);
    }
    ++clips;
  }
  // Without this an empty folder would pass, as the loop would check nothing.
  EXPECT_GT(clips, 0);
}

}  // namespace
