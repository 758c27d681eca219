/*
 * Plays clips through SDL_mixer, either decoded whole and cached by path, or streamed when they
 * are long and looping. Open must succeed before anything else here is used, and the destructor
 * undoes its steps in reverse. The single stream has no mixer channel of its own: it borrows the
 * number of one, so volume, stopping and the busy test each check for it.
 */
#include "engine/audio/speaker.h"

#include <SDL.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>

#include "engine/audio/clip_data.h"
#include "engine/core/error.h"
#include "engine/core/log.h"
#include "engine/core/resources.h"

namespace {

constexpr int kSampleRate = 44100;
constexpr int kStereo = 2;
constexpr int kBufferFrames = 1024;
constexpr int kLoudestSide = 255;
// In seconds. Decoding a longer clip whole would cost megabytes and hold up the game.
constexpr float kShortestStream = 10;

// Clamps first, so a share outside 0 to 1 gives silence or the full value.
int Scaled(float share, int full) {
  return static_cast<int>(std::lround(std::clamp(share, 0.0f, 1.0f) * static_cast<float>(full)));
}

SDL_RWops* Reader(const std::string& file) {
  return SDL_RWFromConstMem(file.data(), static_cast<int>(file.size()));
}

// Discards what is written to standard error while it lives.
class Hush {
 public:
  Hush() {
    const int nowhere = open("/dev/null", O_WRONLY | O_CLOEXEC);
    if (saved_ >= 0) dup2(nowhere, STDERR_FILENO);
    close(nowhere);
  }
  Hush(const Hush&) = delete;
  ~Hush() {
    dup2(saved_, STDERR_FILENO);
    close(saved_);
  }

 private:
  // As a member initializer this runs before the constructor's body, so it still copies the real
  // standard error.
  int saved_ = dup(STDERR_FILENO);
};

const MixerLibrary& Mix() { return MixerLibrary::Get(); }

}  // namespace

std::unique_ptr<Speaker> Speaker::Open() {
  try {
    MixerLibrary::Get();
  } catch (const Error& error) {
    ReportWarning(fmt::format("there is no sound: {}", error.what()));
    return nullptr;
  }
  // The system's sound libraries complain at length about each device that is not there.
  const Hush hush;
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return nullptr;
  if (Mix().OpenAudio(kSampleRate, AUDIO_S16SYS, kStereo, kBufferFrames) != 0) {
    // Balances the SDL_InitSubSystem above, since no Speaker exists whose destructor would do it.
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return nullptr;
  }
  Mix().AllocateChannels(kChannels);
  return std::unique_ptr<Speaker>(new Speaker);
}

Speaker::~Speaker() {
  // Music and chunks are freed through the mixer, so they must go before it closes; left to the
  // members' own destruction, they would go after.
  stream_.reset();
  decoded_.clear();
  Mix().CloseAudio();
  Mix().Quit();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

// The mixer does not count the stream as playing on this channel, so it is asked about separately.
bool Speaker::IsBusy(int channel) const { return Streams(channel) || Mix().Playing(channel) != 0; }

Mix_Chunk* Speaker::Decoded(const AudioClip& clip) {
  const auto [entry, isNew] = decoded_.try_emplace(clip.Path());
  // A clip that fails to decode stays in the map as null, so its error is reported once and later
  // plays return quietly.
  if (isNew) {
    const std::string bytes = resources::Read(clip.data_->file).value_or("");
    entry->second.reset(Mix().LoadWAV_RW(Reader(bytes), /*freesrc=*/1));
    if (!entry->second) ReportError(fmt::format("cannot play {}: {}", clip.Path(), SDL_GetError()));
  }
  return entry->second.get();
}

// The mixer has one stream, which loops without a gap.
bool Speaker::StartStream(int channel, const AudioClip& clip, float volume) {
  if (stream_) return false;
  // On the heap, because the music keeps pointing at these bytes: moving a short string itself
  // could change their address.
  auto bytes = std::make_unique<std::string>(resources::Read(clip.data_->file).value_or(""));
  Mix_Music* music = Mix().LoadMUS_RW(Reader(*bytes), /*freesrc=*/1);
  if (!music) return false;
  // Set before the volume, as SetVolume reaches the music just when Streams already knows the
  // channel.
  stream_ = Stream{channel, std::move(bytes), Owned<Mix_Music, FreeMixMusic>(music)};
  SetVolume(channel, volume);
  Mix().PlayMusic(music, /*loops=*/-1);
  return true;
}

void Speaker::Play(int channel, const AudioClip& clip, bool loop, float volume, float pan) {
  // If the stream is taken or cannot be opened, the clip is decoded whole like any other.
  if (loop && clip.Length() >= kShortestStream && StartStream(channel, clip, volume)) return;
  Mix_Chunk* samples = Decoded(clip);
  if (!samples) return;
  SetVolume(channel, volume);
  // The nearer side stays full and the other fades: a pan of 0.5 gives 128 on the left and 255 on
  // the right.
  Mix().SetPanning(channel, Scaled(1 - pan, kLoudestSide), Scaled(1 + pan, kLoudestSide));
  Mix().PlayChannel(channel, samples, loop ? -1 : 0);
}

void Speaker::SetVolume(int channel, float volume) {
  const int level = Scaled(volume, MIX_MAX_VOLUME);
  if (Streams(channel)) Mix().VolumeMusic(level);
  Mix().Volume(channel, level);
}

void Speaker::Stop(int channel) {
  // Freeing the music also halts it, and leaves the stream free for the next long loop.
  if (Streams(channel)) stream_.reset();
  Mix().HaltChannel(channel);
}
