#include "engine/audio/audio.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "engine/audio/mixer_library.h"
#include "engine/audio/speaker.h"
#include "engine/core/application.h"
#include "engine/core/object.h"
#include "engine/core/time.h"
#include "engine/platform/device.h"

namespace {

// One playing of a clip. It keeps time by the frames, so the game runs the same without a speaker.
struct Voice {
  AudioClip clip;
  Handle<AudioSource> source;  // Empty for a sound at a point.
  float volumeScale = 1;
  float pan = 0;
  bool loop = false;
  bool oneShot = true;
  double startedAt = RealTime();
  bool offered = false;
  std::optional<int> channel;

  bool IsOver() const { return !loop && RealTime() >= startedAt + clip.Length(); }
  float Volume() const {
    if (!source) return volumeScale;
    return source->mute ? 0 : source->volume * volumeScale;
  }
};

class Mixer {
 public:
  std::function<void(const std::string&)> observer;

  bool OpenSpeaker() {
    if (speaker_) return true;
    speaker_ = Speaker::Open();
    if (speaker_) Application::Current().BeforeEachFrame([this] { FeedSpeaker(); });
    return speaker_ != nullptr;
  }

  void Start(const Voice& voice) {
    if (!voice.clip) return;
    if (!speaker_) std::erase_if(voices_, std::mem_fn(&Voice::IsOver));
    voices_.push_back(voice);
    if (observer) observer(voice.clip.Path());
  }

  template <class Chosen>
  void Stop(Chosen chosen) {
    for (const Voice& voice : voices_) {
      if (voice.channel && chosen(voice)) speaker_->Stop(*voice.channel);
    }
    std::erase_if(voices_, chosen);
  }

  bool IsPlaying(const AudioSource& source) const {
    return std::ranges::any_of(voices_, [&source](const Voice& voice) {
      return voice.source.get() == &source && !voice.IsOver();
    });
  }

 private:
  // Voices start here rather than at once, so that a source that is played and then muted within
  // one frame is never heard.
  void FeedSpeaker() {
    for (Voice& voice : voices_) {
      if (voice.channel) speaker_->SetVolume(*voice.channel, voice.Volume());
      if (std::exchange(voice.offered, true)) continue;
      voice.channel = FreeChannel();
      if (voice.channel) {
        speaker_->Play(*voice.channel, voice.clip, voice.loop, voice.Volume(), voice.pan);
      }
    }
    // The device runs a little behind the frames, so a channel is left to finish by itself.
    std::erase_if(voices_, std::mem_fn(&Voice::IsOver));
  }

  // With every channel taken, one more sound would not be missed.
  std::optional<int> FreeChannel() const {
    for (int channel = 0; channel < Speaker::kChannels; ++channel) {
      const bool held = std::ranges::count(voices_, std::optional(channel), &Voice::channel) > 0;
      if (!held && !speaker_->IsBusy(channel)) return channel;
    }
    return std::nullopt;
  }

  std::unique_ptr<Speaker> speaker_;
  std::vector<Voice> voices_;
};

}  // namespace

// Not IsLive, which is still false while a neighbour on the same object is being created.
bool AudioSource::CanPlay() const { return IsEnabled() && object().IsActiveInTree(); }

void AudioSource::Play() {
  auto& mixer = Global<Mixer>();
  mixer.Stop([this](const Voice& voice) { return voice.source.get() == this && !voice.oneShot; });
  if (CanPlay()) mixer.Start({.clip = clip, .source = this, .loop = loop, .oneShot = false});
}

void AudioSource::PlayOneShot(const AudioClip& oneShot, float volumeScale) {
  if (CanPlay()) {
    Global<Mixer>().Start({.clip = oneShot, .source = this, .volumeScale = volumeScale});
  }
}

void AudioSource::Stop() {
  Global<Mixer>().Stop([this](const Voice& voice) { return voice.source.get() == this; });
}

bool AudioSource::IsPlaying() const { return Global<Mixer>().IsPlaying(*this); }

namespace audio {

void PlayAtPoint(const AudioClip& clip, Vec3 position, float volume) {
  const float pan = 2 * position.x / ScreenSize().x - 1;
  Global<Mixer>().Start({.clip = clip, .volumeScale = volume, .pan = pan});
}

bool OpenSpeaker() { return Global<Mixer>().OpenSpeaker(); }

bool OpenSpeakerOnceLoaded() {
  if (!MixerLibrary::HasLoaded()) return false;
  OpenSpeaker();
  return true;
}

void ObservePlays(std::function<void(const std::string&)> observer) {
  Global<Mixer>().observer = std::move(observer);
}

}  // namespace audio
