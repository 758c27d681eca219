// The sound device: a fixed number of channels, each playing one clip.
#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/audio/audio.h"

struct Mix_Chunk;

class Speaker {
 public:
  static constexpr int kChannels = 32;

  // Null when there is no sound device.
  static std::unique_ptr<Speaker> Open();
  Speaker(const Speaker&) = delete;
  ~Speaker();

  bool IsBusy(int channel) const;
  // `pan` runs from -1 on the left to 1 on the right.
  void Play(int channel, const AudioClip& clip, bool loop, float volume, float pan);
  void SetVolume(int channel, float volume);
  void Stop(int channel);

 private:
  struct Freer {
    void operator()(Mix_Chunk* samples) const;
  };

  Speaker() = default;
  Mix_Chunk* Decoded(const AudioClip& clip);

  std::map<std::string, std::unique_ptr<Mix_Chunk, Freer>> decoded_;
};
