#include "soak/play/way_back.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/core/error.h"
#include "engine/core/object.h"
#include "engine/platform/random.h"
#include "engine/widgets/button.h"
#include "soak/play/sight.h"
#include "soak/play/sitting.h"

namespace soak {
namespace {

// Time for several of the game's 30 s limits to run out, one after the other.
constexpr int kMostSteps = 600;
constexpr float kStepSeconds = 0.33f;
// How long a player waits for a way out to fade in before trying the other buttons.
constexpr int kPatientSteps = 12;

// The buttons that lead out, in the order in which they are tried. None asks for a video.
constexpr std::string_view kWaysOut[] = {"skip",        "ClickCloseBtn",    "Close",
                                         "close",       "btnClose",         "BtnClose",
                                         "btnBack",     "BtnBack",          "ClickGetLessCoinBtn",
                                         "btnGain",     "ClickGetBtn",      "ClickOkBtn",
                                         "OnClickNext", "ClickCompleteBtn", "toggle",
                                         "OnSingin"};

auto Rank(const Object* control) { return std::ranges::find(kWaysOut, control->name); }

bool LeadsOut(const Object* control) {
  const auto* toggle = control->Get<Toggle>();
  return Rank(control) != std::end(kWaysOut) && !(toggle && toggle->IsOn());
}

const Object* ChooseButton(bool triesAnything, Random& random) {
  std::vector<Object*> controls = ControlsInFront();
  std::ranges::stable_sort(controls, {}, Rank);
  for (const Object* control : controls) {
    if (LeadsOut(control) && IsWithinReach(*control)) return control;
  }
  if (!triesAnything || controls.empty()) return nullptr;
  const Object* any = controls[random.Range(0, static_cast<int>(controls.size()))];
  return IsWithinReach(*any) ? any : nullptr;
}

}  // namespace

void ReturnToMainScreen(Sitting& sitting, Random& random) {
  int idleSteps = 0;
  for (int step = 0; step < kMostSteps; ++step) {
    if (!sitting.driver().IsRunning() || IsMainScreenClear()) return;
    if (const Object* button = ChooseButton(++idleSteps > kPatientSteps, random)) {
      sitting.Tap(CenterOf(*button));
      idleSteps = 0;
    } else if (!GameSave::Data().isTutorial) {
      // The one page that is left by doing what it shows, and not by a button.
      sitting.TryDrag("guideFish", "guideTarget");
    }
    sitting.Wait(kStepSeconds);
  }
  throw Error(
      fmt::format("the player is trapped in [{}]", fmt::join(sitting.driver().Windows(), ", ")));
}

}  // namespace soak
