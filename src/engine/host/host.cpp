#include "engine/host/host.h"

#include <SDL.h>
#include <fmt/core.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <thread>
#include <utility>

#if defined(__unix__)
#include <unistd.h>
#endif

#include "engine/audio/audio.h"
#include "engine/core/error.h"
#include "engine/core/resources.h"
#include "engine/draw/text/typeface.h"
#include "engine/host/hand_cursor.h"
#include "engine/host/window_events.h"
#include "engine/platform/device.h"
#include "engine/platform/store.h"
#include "engine/platform/strings.h"

namespace {

// Sleeps for whatever part of a frame waiting for the display has not used up.
class Pacer {
 public:
  // The seconds since the last call.
  float WaitForNextFrame(int framesPerSecond) {
    // A little early, so that where there is vsync it alone sets the pace.
    constexpr double kShareOfFrame = 0.98;
    const Seconds frame(kShareOfFrame / framesPerSecond);
    due_ = std::max<Moment>(due_ + frame, Clock::now() - frame);
    std::this_thread::sleep_until(due_);
    const Moment before = std::exchange(last_, Clock::now());
    return static_cast<float>((last_ - before).count());
  }

 private:
  using Clock = std::chrono::steady_clock;
  using Seconds = std::chrono::duration<double>;
  using Moment = std::chrono::time_point<Clock, Seconds>;

  Moment last_ = Clock::now(), due_;
};

void NeedDataDir(const std::string& folder) {
  std::error_code error;
  if (!folder.empty()) std::filesystem::create_directories(folder, error);
  if (error) {
    throw Error(fmt::format("cannot make the data folder {} ({}): choose another with --data-dir",
                            folder, error.message()));
  }
}

// There SDL hands addresses to xdg-open, and cannot tell when the desktop has none: it answers
// before xdg-open has even been looked for.
bool HasAddressOpener() {
#if defined(__unix__) && !defined(__ANDROID__)
  const char* path = std::getenv("PATH");
  for (const std::string& folder : Split(path ? path : "", ":")) {
    if (!folder.empty() &&
        access((std::filesystem::path(folder) / "xdg-open").c_str(), X_OK) == 0) {
      return true;
    }
  }
  return false;
#else
  return true;
#endif
}

void LendDesktop(Device& device) {
  device.onCopy = [](const std::string& text) { SDL_SetClipboardText(text.c_str()); };
  device.onOpenAddress = [](const std::string& address) {
    if (!HasAddressOpener()) {
      ReportWarning(fmt::format("cannot open {}: this desktop has no xdg-open", address));
      return false;
    }
    if (SDL_OpenURL(address.c_str()) != 0) {
      ReportWarning(fmt::format("cannot open {}: {}", address, SDL_GetError()));
      return false;
    }
    return true;
  };
}

}  // namespace

void RunHost(const HostOptions& options, const Action& launch) {
  if (resources::Folder().empty()) {
    throw Error("the assets are missing: put the folder assets beside the program");
  }
  NeedDataDir(options.application.dataDir);
  // SDL turns these into a request to quit, but only where they are not being ignored.
  for (const int signal : {SIGINT, SIGTERM}) std::signal(signal, SIG_DFL);

  Application app(options.application);
  // These fail now, rather than at the first save or text. A second copy is turned away here.
  Store::Game();
  Typeface::Current();
  Display display(options.display);
  LendDesktop(Device::Current());
  // The sound library loads once the first frame is shown. What starts to sound before the speaker
  // is connected is heard from then on.
  bool needsSpeaker = !options.mute;
  launch();

  Pacer pacer;
  HandCursor cursor;
  while (!app.HasQuit()) {
    const float seconds = pacer.WaitForNextFrame(app.targetFrameRate > 0 ? app.targetFrameRate
                                                                         : display.RefreshRate());
    ForwardWindowEvents(display);
    display.FitScreen();
    app.Frame(seconds);
    if (app.HasQuit()) continue;
    if (!display.IsMinimized()) {
      cursor.Update();
      display.Present();
    }
    if (needsSpeaker) needsSpeaker = !audio::OpenSpeakerOnceLoaded();
  }
}
