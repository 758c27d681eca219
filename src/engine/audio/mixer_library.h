// SDL_mixer, loaded when the speaker first needs it. With the codecs and synthesisers that it
// brings along it would otherwise add a wait to every start, before the first frame.
#pragma once

#include <SDL_mixer.h>

class MixerLibrary {
  explicit MixerLibrary(void* library);
  template <class Function>
  Function* Find(const char* name) const;

  void* library_;

 public:
  // Whether it has loaded, on a thread of its own that the first call starts.
  static bool HasLoaded();
  // Waits for it. Raises an error when it is missing.
  static const MixerLibrary& Get();

// NOLINTNEXTLINE(bugprone-macro-parentheses): the argument is the name of a member.
#define MIX_FUNCTION(name) decltype(&Mix_##name) name = Find<decltype(Mix_##name)>("Mix_" #name)
  MIX_FUNCTION(OpenAudio);
  MIX_FUNCTION(AllocateChannels);
  MIX_FUNCTION(CloseAudio);
  MIX_FUNCTION(Quit);
  MIX_FUNCTION(Playing);
  MIX_FUNCTION(LoadWAV_RW);
  MIX_FUNCTION(FreeChunk);
  MIX_FUNCTION(LoadMUS_RW);
  MIX_FUNCTION(FreeMusic);
  MIX_FUNCTION(PlayMusic);
  MIX_FUNCTION(VolumeMusic);
  MIX_FUNCTION(PlayChannel);
  MIX_FUNCTION(SetPanning);
  MIX_FUNCTION(Volume);
  MIX_FUNCTION(HaltChannel);
#undef MIX_FUNCTION
};

// For Owned.
inline void FreeMixChunk(Mix_Chunk* chunk) { MixerLibrary::Get().FreeChunk(chunk); }
inline void FreeMixMusic(Mix_Music* music) { MixerLibrary::Get().FreeMusic(music); }
