// Sound clips and the sources that play them. Without a speaker they keep time in silence.
#pragma once

#include <memory>
#include <string>

#include "engine/core/component.h"
#include "engine/core/math.h"

class AudioClip {
 public:
  AudioClip() = default;
  // By path without the extension, such as "audio/se/click". A missing or unreadable clip is
  // empty, with a warning by name the first time that it is asked for.
  static AudioClip Load(const std::string& path);

  explicit operator bool() const { return data_ != nullptr; }
  const std::string& Path() const;
  float Length() const;
  bool operator==(const AudioClip&) const = default;

  struct Data;

 private:
  friend class Speaker;

  std::shared_ptr<Data> data_;
};

// Changes of `volume` and `mute` reach what is already sounding. A disabled source is silent.
class AudioSource : public Component {
 public:
  AudioClip clip;
  bool loop = false;
  float volume = 1;
  bool mute = false;

  // Plays `clip` from its start.
  void Play();
  // Plays over whatever is sounding. An empty clip plays nothing.
  void PlayOneShot(const AudioClip& oneShot, float volumeScale = 1);
  // These two take in the one-shots.
  void Stop();
  bool IsPlaying() const;

 private:
  void OnDisable() override { Stop(); }
  bool CanPlay() const;
};

namespace audio {

// Panned by where the point lies on the screen.
void PlayAtPoint(const AudioClip& clip, Vec3 position, float volume = 1);

// Connects the sound device, for the host. False, and silence, when there is none.
bool OpenSpeaker();
// For a host that must not wait: the speaker's library loads on the side, and the speaker is
// connected once it has. True when that is done, with a speaker or without.
bool OpenSpeakerOnceLoaded();

// Hears the path of every clip that starts.
void ObservePlays(std::function<void(const std::string&)> observer);

}  // namespace audio
