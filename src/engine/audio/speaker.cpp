#include "engine/audio/speaker.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

#include "engine/audio/clip_data.h"
#include "engine/core/error.h"
#include "engine/core/log.h"

namespace {

constexpr int kSampleRate = 44100;
constexpr int kStereo = 2;
constexpr int kBufferFrames = 1024;
constexpr int kLoudestSide = 255;

int Scaled(float share, int full) {
  return static_cast<int>(std::lround(std::clamp(share, 0.0f, 1.0f) * static_cast<float>(full)));
}

}  // namespace

void Speaker::Freer::operator()(Mix_Chunk* samples) const { Mix_FreeChunk(samples); }

std::unique_ptr<Speaker> Speaker::Open() {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return nullptr;
  if (Mix_OpenAudio(kSampleRate, AUDIO_S16SYS, kStereo, kBufferFrames) != 0) {
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return nullptr;
  }
  Mix_AllocateChannels(kChannels);
  return std::unique_ptr<Speaker>(new Speaker);
}

Speaker::~Speaker() {
  decoded_.clear();
  Mix_CloseAudio();
  Mix_Quit();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool Speaker::IsBusy(int channel) const { return Mix_Playing(channel) != 0; }

// Music is decoded whole as well, which is what lets it loop without a gap.
Mix_Chunk* Speaker::Decoded(const AudioClip& clip) {
  const auto [entry, isNew] = decoded_.try_emplace(clip.Path());
  if (isNew) {
    const std::string& file = clip.data_->encoded;
    SDL_RWops* stream = SDL_RWFromConstMem(file.data(), static_cast<int>(file.size()));
    entry->second.reset(Mix_LoadWAV_RW(stream, /*freesrc=*/1));
    if (!entry->second) ReportError(fmt::format("cannot play {}: {}", clip.Path(), Mix_GetError()));
  }
  return entry->second.get();
}

void Speaker::Play(int channel, const AudioClip& clip, bool loop, float volume, float pan) {
  Mix_Chunk* samples = Decoded(clip);
  if (!samples) return;
  SetVolume(channel, volume);
  Mix_SetPanning(channel, Scaled(1 - pan, kLoudestSide), Scaled(1 + pan, kLoudestSide));
  Mix_PlayChannel(channel, samples, loop ? -1 : 0);
}

void Speaker::SetVolume(int channel, float volume) {
  Mix_Volume(channel, Scaled(volume, MIX_MAX_VOLUME));
}

void Speaker::Stop(int channel) { Mix_HaltChannel(channel); }
