// The sound device: a fixed number of channels, each playing one clip.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "engine/audio/audio.h"
#include "engine/audio/mixer_library.h"
#include "engine/platform/owned.h"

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
  // A clip that is decoded while it plays, in the name of a channel.
  struct Stream {
    int channel;
    std::unique_ptr<std::string> bytes;  // The music reads them as it plays.
    Owned<Mix_Music, FreeMixMusic> music;
  };

  Speaker() = default;
  Mix_Chunk* Decoded(const AudioClip& clip);
  bool StartStream(int channel, const AudioClip& clip, float volume);
  bool Streams(int channel) const { return stream_ && stream_->channel == channel; }

  std::map<std::string, Owned<Mix_Chunk, FreeMixChunk>> decoded_;
  std::optional<Stream> stream_;
};
