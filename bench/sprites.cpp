// What the engine adds to drawing: a whole frame of tweened images, against the same quads handed
// straight to SDL.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <random>

#include "engine/core/application.h"
#include "engine/core/object.h"
#include "engine/draw/canvas.h"
#include "engine/draw/display.h"
#include "engine/draw/draw_list.h"
#include "engine/draw/image.h"
#include "engine/platform/owned.h"
#include "engine/tween/tween.h"
#include "probes/report.h"

namespace {

constexpr int kWidth = 540, kHeight = 960;
constexpr float kFrame = 1.0f / 60;
constexpr float kSide = 64;  // 32 pixels in this window.

void BuildCoins(int count) {
  // The fixed seed puts the same coins in the same places for each benchmark here, so that their
  // times can be compared.
  std::mt19937 random(1);
  const auto somewhere = [&random] {
    std::uniform_real_distribution<float> share(-1, 1);
    // Braces evaluate from left to right, so x always draws its number before y.
    return Vec2{share(random) * 500, share(random) * 920};
  };
  Object& canvas = Object::Create("canvas");
  canvas.Add<Canvas>();
  for (int i = 0; i < count; ++i) {
    Object& coin = canvas.AddChild("coin");
    coin.sizeDelta = Vec2(kSide);
    coin.anchoredPosition = {somewhere(), 0};
    coin.Add<Image>().sprite = Sprite::Load("ui/coin");
    // Endless, so that the coins are still moving however many frames the library asks for.
    tween::AnchoredMove(coin, somewhere(), 2).Loops(kForever, Loop::kBackAndForth);
  }
}

// Goes by the window whose GL context is current, so a Display must have been opened before.
SDL_Renderer* OpenRenderer() { return SDL_GetRenderer(SDL_GL_GetCurrentWindow()); }

void Sprites(benchmark::State& state) {
  Application app;
  Display display({kWidth, kHeight, true});
  BuildCoins(static_cast<int>(state.range()));
  const auto frame = [&] {
    app.Frame(kFrame);
    display.Present();
    AwaitDrawing();
  };
  // Outside the timing, so that what only a first frame does is not measured.
  frame();
  for (auto _ : state) frame();
  state.counters["draw_calls"] = display.DrawCalls();
}

void SpritesRawGeometry(benchmark::State& state) {
  Application app;
  const Display display({kWidth, kHeight, true});
  SDL_Renderer* renderer = OpenRenderer();
  BuildCoins(static_cast<int>(state.range()));
  DrawList list;
  // The engine is used once, to lay out the coins where they start; the timed loop never calls it.
  list.Build({kWidth, kHeight});

  // The first page and its first upload are enough only because all coins show one sprite. Another
  // sprite in BuildCoins might need a page or an upload that is not copied here.
  const auto [width, height] = list.Textures().Textures().front();
  const Owned<SDL_Texture, SDL_DestroyTexture> page(
      SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, width, height));
  SDL_SetTextureBlendMode(page.get(), SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(page.get(), SDL_ScaleModeLinear);
  const auto& [texture, area, bitmap] = list.Textures().Uploads().front();
  const SDL_Rect rect{area.x, area.y, area.width, area.height};
  // The last argument is the bytes in one row of the bitmap, at four to a pixel: a width of 64
  // gives 256.
  SDL_UpdateTexture(page.get(), &rect, bitmap.pixels.data(), bitmap.width * 4);

  std::vector<SDL_Vertex> vertices;
  std::vector<int> indices;
  for (const Mesh::Quad& quad : list.Geometry().Quads()) {
    // Two triangles that share the diagonal from corner 0 to 2. The indices must go in before the
    // quad's own vertices, while the size is still the number of its first: the second quad gets
    // 4, 5, 6, 4, 6, 7.
    for (const int corner : {0, 1, 2, 0, 2, 3}) {
      indices.push_back(static_cast<int>(vertices.size()) + corner);
    }
    for (const auto& [at, color, uv] : quad) {
      vertices.push_back({{at.x, at.y}, {color.r, color.g, color.b, color.a}, {uv.x, uv.y}});
    }
  }
  const auto frame = [&] {
    SDL_RenderClear(renderer);
    SDL_RenderGeometry(renderer, page.get(), vertices.data(), static_cast<int>(vertices.size()),
                       indices.data(), static_cast<int>(indices.size()));
    SDL_RenderPresent(renderer);
    // Waits as the frame in Sprites does, so that both times include the finished drawing and
    // their ratio is fair.
    AwaitDrawing();
  };
  frame();
  for (auto _ : state) frame();
}

// The engine's share of the drawing alone.
void SpritesDrawList(benchmark::State& state) {
  Application app;
  BuildCoins(static_cast<int>(state.range()));
  DrawList list;
  // No frame runs in between, so the tweens stand still and each build sees the same coins.
  for (auto _ : state) list.Build({kWidth, kHeight});
}

BENCHMARK(Sprites)->Arg(2000)->Unit(benchmark::kMillisecond);
BENCHMARK(SpritesRawGeometry)->Arg(2000)->Unit(benchmark::kMillisecond);
BENCHMARK(SpritesDrawList)->Arg(2000)->Unit(benchmark::kMicrosecond);

}  // namespace
