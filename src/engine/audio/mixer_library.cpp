/*
 * Loads SDL_mixer on a separate thread and looks up its functions by name. HasLoaded and Get share
 * one future: the first to ask starts the load, then HasLoaded merely polls it while Get blocks.
 */
#include "engine/audio/mixer_library.h"

#include <dlfcn.h>

#include <chrono>
#include <future>

#include "engine/core/error.h"

namespace {

std::shared_future<void*>& Loading() {
  static std::shared_future<void*> loading;
  if (!loading.valid()) {
    loading =
        std::async(std::launch::async, [] { return dlopen("libSDL2_mixer-2.0.so.0", RTLD_NOW); });
  }
  return loading;
}

}  // namespace

MixerLibrary::MixerLibrary(void* library) : library_(library) {}

template <class Function>
Function* MixerLibrary::Find(const char* name) const {
  void* function = library_ ? dlsym(library_, name) : nullptr;
  if (!function) throw Error("SDL_mixer is missing or too old");
  return reinterpret_cast<Function*>(function);
}

bool MixerLibrary::HasLoaded() {
  return Loading().wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

const MixerLibrary& MixerLibrary::Get() {
  // If a lookup throws, the static stays unmade, and the next call tries again and throws again.
  static const MixerLibrary library(Loading().get());
  return library;
}
