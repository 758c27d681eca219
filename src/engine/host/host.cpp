#include "engine/host/host.h"

#include <SDL.h>
#include <fmt/core.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <memory>
#include <thread>
#include <utility>

#include "engine/audio/audio.h"
#include "engine/core/error.h"
#include "engine/core/resources.h"
#include "engine/draw/text/typeface.h"
#include "engine/host/address_opener.h"
#include "engine/host/hand_cursor.h"
#include "engine/host/window_events.h"
#include "engine/platform/device.h"
#include "engine/platform/store.h"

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

void LendDesktop(Device& device) {
  device.onCopy = [](const std::string& text) { SDL_SetClipboardText(text.c_str()); };
#if defined(__unix__) && !defined(__ANDROID__)
  // SDL's own opener cannot tell when xdg-open has failed: it answers before it has even started.
  auto opener = std::make_shared<AddressOpener>();
  Application::Current().BeforeEachFrame([opener] { opener->Poll(); });
  device.onOpenAddress = [opener](const std::string& address, Action onFailure) {
    return opener->Open(address, std::move(onFailure));
  };
#else
  device.onOpenAddress = [](const std::string& address, const Action&) {
    if (SDL_OpenURL(address.c_str()) == 0) return true;
    ReportWarning(fmt::format("cannot open {}: {}", address, SDL_GetError()));
    return false;
  };
#endif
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
