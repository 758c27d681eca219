// What widgets cost while nobody touches them, and what finding one under a finger costs.
#include "allocations.h"
#include "engine/core/application.h"
#include "engine/draw/canvas.h"
#include "engine/draw/image.h"
#include "engine/input/input.h"
#include "engine/widgets/button.h"
#include "engine/widgets/layout.h"
#include "engine/widgets/scroll_view.h"

namespace {

constexpr float kFrame = 1.0f / 60;

// A scrolling column of rows, each a button with a line of text.
void BuildList(long long rows) {
  Object& canvas = Object::Create("canvas");
  canvas.Add<Canvas>();
  Object& column = canvas.AddChild("column");
  canvas.Add<ScrollView>().content = column;
  column.Add<LineLayout>();
  column.Add<SizeFitter>().fitsHeight = true;
  for (long long i = 0; i < rows; ++i) {
    Object& row = column.AddChild("row");
    row.sizeDelta = {900, 120};
    row.Add<Image>();
    row.Add<Button>();
    row.Add<LineLayout>();
    Object& label = row.AddChild("label");
    label.Add<Text>().text = "<b>小丑鱼</b> LV.5, which earns 16 coins a second";
    auto& fitter = label.Add<SizeFitter>();
    // Even rows fit their text both ways, while odd ones fit only the height and leave the width
    // of 400 set below, so the list holds both cases.
    fitter.fitsWidth = i % 2 == 0;
    fitter.fitsHeight = true;
    label.sizeDelta.x = 400;
  }
  // Lets the new widgets have their first frame before a caller starts to count. It needs a
  // current Application, so callers make theirs before they call this.
  Application::Current().Frame(kFrame);
}

void QuietWidgets(benchmark::State& state) {
  Application app;
  BuildList(state.range());
  // Made after the list, so that building it is not counted.
  const AllocationCounter allocations(state);
  for (auto _ : state) app.Frame(kFrame);
}
BENCHMARK(QuietWidgets)->Arg(100);

void HitTest(benchmark::State& state) {
  const Application app;
  BuildList(state.range());
  const AllocationCounter allocations(state);
  // No frame runs in the loop, so each search meets the same widgets; DoNotOptimize keeps the
  // unused result from being discarded.
  for (auto _ : state) benchmark::DoNotOptimize(input::HitTest({540, 960}));
}
BENCHMARK(HitTest)->Arg(100);

}  // namespace
