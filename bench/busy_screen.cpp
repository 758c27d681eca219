// Building the draw list of a screen with 250 images, 40 outlined texts and 8 skeletons.
#include <benchmark/benchmark.h>

#include "allocations.h"
#include "engine/core/application.h"
#include "engine/core/object.h"
#include "engine/draw/canvas.h"
#include "engine/draw/draw_list.h"
#include "engine/draw/effects.h"
#include "engine/draw/image.h"
#include "engine/draw/text.h"
#include "engine/motion/skeleton.h"

namespace {

void BuildBusyScreen() {
  constexpr const char* kSprites[] = {"ui/button_green", "ui/coin", "icon/shop", "fx/star",
                                      "fish/lv09"};
  Object& canvas = Object::Create("canvas");
  canvas.Add<Canvas>();
  for (int i = 0; i < 250; ++i) {
    Object& object = canvas.AddChild("image");
    object.sizeDelta = {150, 120};
    // Ten columns 100 apart, and rows 70 apart since i / 10 drops the remainder: image 0 is at
    // (-450, -840) and image 249, in column 9 of row 24, at (450, 840).
    object.anchoredPosition = {i % 10 * 100 - 450, i / 10 * 70 - 840, 0};
    object.Add<Image>().sprite = Sprite::Load(kSprites[i % std::size(kSprites)]);
    // Images 0 to 39 get a text and 40 to 47 a skeleton, which leaves the other 202 bare.
    if (i < 40) {
      Object& label = object.AddChild("label");
      label.Add<Text>().text = fmt::format("等级 {}K", i);
      label.Add<Outline>();
    } else if (i < 48) {
      Skeleton& fish = object.AddChild("fish").Add<Skeleton>();
      fish.object().sizeDelta = {240, 180};
      // With i from 40 to 47 the names run from Lv_20 to Lv_27, so no two skeletons share their
      // data.
      fish.Build(fmt::format("Lv_{}_ske", i - 20), fmt::format("Lv_{}_tex", i - 20), "Armature");
    }
  }
}

void BusyScreenDrawList(benchmark::State& state) {
  Application app;
  BuildBusyScreen();
  DrawList list;
  // Built once before the counting, so that what only a first build does stays out of the figures.
  list.Build({540, 960});
  {
    // The inner block ends the counter right after the loop, before the counters below allocate
    // their own entries.
    const AllocationCounter counter(state);
    for (auto _ : state) list.Build({540, 960});
  }
  state.counters["draw_calls"] = list.DrawCalls();
  state.counters["quads"] = static_cast<double>(list.Geometry().Quads().size());
}

// With everything still to be rasterised.
void BusyScreenFirstDrawList(benchmark::State& state) {
  Application app;
  BuildBusyScreen();
  for (auto _ : state) DrawList().Build({540, 960});
}

BENCHMARK(BusyScreenDrawList)->Unit(benchmark::kMicrosecond);
BENCHMARK(BusyScreenFirstDrawList)->Unit(benchmark::kMillisecond);

}  // namespace
