/*
 * Finds a clip's file, measures its length and shares the result among all copies of the clip.
 * Load asks the cache first and reads files just for a path it has not met; ReadClip tries each
 * format in turn and keeps the path, the file name and the length, but not the bytes.
 */
#include <SDL_audio.h>

#include <cstdint>
#include <map>
#include <optional>

#include "engine/audio/clip_data.h"
#include "engine/core/error.h"
#include "engine/core/global.h"
#include "engine/core/resources.h"

namespace {

// The mixer decodes nothing without a sound device, so lengths are taken from the files themselves.

std::optional<float> WavLength(std::string_view file) {
  SDL_AudioSpec spec{};
  Uint8* samples = nullptr;
  Uint32 bytes = 0;
  SDL_RWops* stream = SDL_RWFromConstMem(file.data(), static_cast<int>(file.size()));
  // SDL closes the stream itself, on failure too, so neither path has to free it.
  if (!SDL_LoadWAV_RW(stream, /*freesrc=*/1, &spec, &samples, &bytes)) return std::nullopt;
  SDL_FreeWAV(samples);
  // A frame holds one sample per channel. In 16-bit stereo that is 2 * 16 / 8 = 4 bytes, so 176400
  // bytes are 44100 frames, one second at 44100 Hz.
  const Uint32 frames = bytes / (spec.channels * SDL_AUDIO_BITSIZE(spec.format) / 8);
  return static_cast<float>(frames) / static_cast<float>(spec.freq);
}

// The little-endian number of `size` bytes that lies `offset` after `mark`; 0 if there is none.
float NumberAfter(std::string_view file, size_t mark, size_t offset, size_t size) {
  if (mark == std::string_view::npos || mark + offset + size > file.size()) return 0;
  // Goes from the last byte to the first, as the highest comes last: 44 AC 00 00 in hex gives
  // 0xAC44, or 44100.
  std::uint64_t number = 0;
  while (size-- > 0) number = number << 8 | static_cast<unsigned char>(file[mark + offset + size]);
  return static_cast<float>(number);
}

// The first header gives the sample rate, and the last page the number of samples up to its end.
std::optional<float> OggLength(std::string_view file) {
  // Both offsets count from the start of the mark, so they include its own 7 or 4 bytes.
  constexpr size_t kRateOffset = 12, kPositionOffset = 6;
  const float rate = NumberAfter(file, file.find("\1vorbis"), kRateOffset, sizeof(std::uint32_t));
  const float frames =
      NumberAfter(file, file.rfind("OggS"), kPositionOffset, sizeof(std::uint64_t));
  return rate > 0 && frames > 0 ? std::optional(frames / rate) : std::nullopt;
}

std::shared_ptr<AudioClip::Data> ReadClip(const std::string& path) {
  constexpr std::pair<const char*, decltype(&WavLength)> kFormats[] = {{".wav", WavLength},
                                                                       {".ogg", OggLength}};
  // A .wav wins over an .ogg of the same name, but one that cannot be measured lets the .ogg have
  // its turn.
  for (const auto& [extension, measure] : kFormats) {
    const std::string file = path + extension;
    const std::optional<std::string> bytes = resources::Read(file);
    if (const std::optional<float> length = bytes ? measure(*bytes) : std::nullopt) {
      return std::make_shared<AudioClip::Data>(AudioClip::Data{path, file, *length});
    }
  }
  ReportWarning("the sound " + path + " is missing or unreadable");
  return nullptr;
}

struct LoadedClips : std::map<std::string, std::shared_ptr<AudioClip::Data>> {};

}  // namespace

AudioClip AudioClip::Load(const std::string& path) {
  const auto [entry, isNew] = Global<LoadedClips>().try_emplace(path);
  // A failure is stored as null and not tried again, which is why its warning comes once.
  if (isNew) entry->second = ReadClip(path);
  AudioClip clip;
  clip.data_ = entry->second;
  return clip;
}

const std::string& AudioClip::Path() const {
  // Static, because the caller gets a reference that must outlive this call.
  static const std::string kNoPath;
  return data_ ? data_->path : kNoPath;
}

float AudioClip::Length() const { return data_ ? data_->length : 0; }
