// A late game in a process of its own, drawn and with sound, for what only a whole process can
// tell: how soon it starts and how much memory it holds.
#include <algorithm>
#include <map>

#include "app/launch.h"
#include "driver/driver.h"
#include "driver/late_game.h"
#include "engine/audio/audio.h"
#include "engine/core/object.h"
#include "engine/core/time.h"
#include "engine/host/host.h"
#include "report.h"

namespace {

const Display::Options kWindow{.width = 540, .height = 960, .offscreen = true, .icon = "icon/app"};

// The road of the game's own program, up to the end of its first frame.
void FirstFrame(const std::string& dataDir) {
  RunHost({.application = {.dataDir = dataDir}, .display = kWindow}, [] {
    Launch({});
    Application::Current().BeforeEachFrame([] {
      if (FrameCount() < 2) return;
      AwaitDrawing();
      ReportMemory("VmHWM:");
      std::_Exit(EXIT_SUCCESS);
    });
  });
}

// Runs faster than the clock, by drawing only some of the frames.
class DrawnGame : public Driver {
 public:
  DrawnGame() : Driver({.seed = 1}) {
    StoreLateGame(*this);
    Service("newUser", "false");
    Start();
    display_.emplace(kWindow);
    audio::OpenSpeaker();
    Play(15, 10);
  }

  void Play(double seconds, int framesToADrawing) {
    for (int frame = 0; frame < seconds * 60; frame += framesToADrawing) {
      Frames(framesToADrawing);
      display_->Present();
      AwaitDrawing();
    }
    // These are the driver's records, not the game's.
    Calls();
    TakeLog();
  }

 private:
  std::optional<Display> display_;
};

void MainScreen() {
  const DrawnGame game;
  ReportMemory("VmHWM:");
}

void EveryWindow() {
  DrawnGame game;
  for (const std::string& window : Driver::Catalog()) {
    const std::vector<std::string> before = game.Windows();
    game.Open(window);
    game.Play(0.5, 3);
    for (const std::string& shown : game.Windows()) {
      if (!std::ranges::count(before, shown)) game.Find(shown).SetActive(false);
    }
  }
  ReportMemory("VmHWM:");
}

// After five minutes, by which every timed event has come once, and an hour later.
void Hour() {
  DrawnGame game;
  for (const int minutes : {5, 60}) {
    for (int minute = 0; minute < minutes; ++minute) game.Play(60, 120);
    ReportMemory("VmRSS:");
  }
}

}  // namespace

int main(int argc, char** argv) {
  SDL_setenv("SDL_AUDIODRIVER", "dummy", /*overwrite=*/1);
  const std::map<std::string, Action> trials{{"first-frame", [&] { FirstFrame(argv[2]); }},
                                             {"main-screen", MainScreen},
                                             {"every-window", EveryWindow},
                                             {"hour", Hour}};
  if (argc < 2 || !trials.contains(argv[1])) return EXIT_FAILURE;
  trials.at(argv[1])();
}
