/*
 * Opens an SDL window and draws the stage into it, for the eye or for a screenshot. The
 * constructor brings up video, window and renderer in that order, and State tears them down in
 * reverse. For a frame, Present and Capture first fit the application's screen to the window; then
 * State::Draw has the DrawList build its quads, brings the SDL textures in line with its cache and
 * draws batch by batch. Present shows the result, while Capture reads it back.
 */
#include "engine/draw/display.h"

#include <SDL_image.h>
#include <fmt/core.h>

#include <algorithm>
#include <future>
#include <utility>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

#include "engine/core/application.h"
#include "engine/core/error.h"
#include "engine/draw/draw_list.h"
#include "engine/draw/raster/picture.h"
#include "engine/draw/viewport.h"
#include "engine/platform/device.h"
#include "engine/platform/owned.h"
#include "engine/platform/strings.h"

namespace {

constexpr SDL_Point kUsualSize{540, 960}, kSmallestSize{180, 320};
constexpr int kDesktopPercent = 90;
constexpr int kUsualRefreshRate = 60;
constexpr float kIconPixels = 128;

using Surface = Owned<SDL_Surface, SDL_FreeSurface>;

// The graphics driver keeps some allocations until the process ends, and unloads its code before
// the leak check can name it. What it allocates is its own business, not a leak of ours.
class DriverAllocations {
 public:
  // These switches count, so guards may nest: ~Display holds one while ~Video takes another.
  DriverAllocations() { CheckLeaks(false); }
  DriverAllocations(const DriverAllocations&) = delete;
  ~DriverAllocations() { CheckLeaks(true); }

 private:
  static void CheckLeaks([[maybe_unused]] bool check) {
#if defined(__SANITIZE_ADDRESS__)
    check ? __lsan_enable() : __lsan_disable();
#endif
  }
};

[[noreturn]] void Fail(std::string_view what) {
  throw Error(fmt::format("{}: {}", what, SDL_GetError()));
}

class Video {
 public:
  explicit Video(bool offscreen) {
    const DriverAllocations driver;
    if (offscreen) {
      // At this priority the hint wins even over an SDL_VIDEODRIVER set in the environment.
      SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
      // SIGINT and SIGTERM keep their usual effect instead of becoming SDL quit events.
      SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    } else {
      // Left to itself, SDL would fall back on a driver that shows nothing.
      SDL_SetHint(SDL_HINT_VIDEODRIVER, SDL_getenv("WAYLAND_DISPLAY") ? "x11,wayland" : "x11");
    }
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) == 0) return;
    throw Error("there is no display: start it from a desktop, or set DISPLAY or WAYLAND_DISPLAY");
  }
  Video(const Video&) = delete;
  ~Video() {
    const DriverAllocations driver;
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
  }
};

SDL_Point WindowSizeFor(const Display::Options& options) {
  if (options.width > 0 && options.height > 0) return {options.width, options.height};
  SDL_Rect desktop;
  if (options.offscreen || SDL_GetDisplayUsableBounds(0, &desktop) != 0) return kUsualSize;
  // The largest upright window of the usual shape, at 90 percent of what fits. A desktop of 1920
  // by 1040 gives min(1920, 585) * 90 / 100 = 526 wide and then 935 high.
  const int width =
      std::min(desktop.w, desktop.h * kUsualSize.x / kUsualSize.y) * kDesktopPercent / 100;
  return {width, width * kUsualSize.y / kUsualSize.x};
}

// It is drawn while the window opens.
std::future<Bitmap> DrawIcon(const std::string& name) {
  // The sprite is loaded on the calling thread; the worker rasterizes a captured copy, scaled to
  // 128 pixels wide. Without a sprite the future is invalid, and SetIcon then leaves the window as
  // it is.
  const Sprite icon = Sprite::Load(name);
  if (!icon) return {};
  return std::async(std::launch::async,
                    [icon] { return icon.Source().Rasterize(kIconPixels / icon.NativeSize().x); });
}

void SetIcon(SDL_Window* window, std::future<Bitmap> icon) {
  if (!icon.valid()) return;
  // Waits for the worker, and rethrows here whatever it threw.
  Bitmap bitmap = icon.get();
  // The surface borrows the bitmap's pixels, so the bitmap is declared first and outlives it.
  const Surface surface(SDL_CreateRGBSurfaceWithFormatFrom(bitmap.pixels.data(), bitmap.width,
                                                           bitmap.height, 32, bitmap.width * 4,
                                                           SDL_PIXELFORMAT_RGBA32));
  SDL_SetWindowIcon(window, surface.get());
}

}  // namespace

struct Display::State {
  struct Texture {
    TextureCache::Size size;
    Owned<SDL_Texture, SDL_DestroyTexture> texture;
  };

  explicit State(bool offscreen) : video(offscreen) {}

  Vec2 PixelSize() const {
    SDL_Point size{};
    SDL_GetRendererOutputSize(renderer.get(), &size.x, &size.y);
    return {size.x, size.y};
  }

  void UpdateTextures();
  void Draw();

  // Members are destroyed from the bottom up: textures before their renderer, the renderer before
  // its window, and video last.
  Video video;
  Owned<SDL_Window, SDL_DestroyWindow> window;
  Owned<SDL_Renderer, SDL_DestroyRenderer> renderer;
  std::vector<Texture> textures;
  // Two triangles to a quad, the same for every batch.
  std::vector<int> indices;
  DrawList list;
};

void Display::State::UpdateTextures() {
  const auto& sizes = list.Textures().Textures();
  textures.resize(sizes.size());
  for (size_t i = 0; i < sizes.size(); ++i) {
    auto& [size, texture] = textures[i];
    // Stores the new size and compares the old one, so a texture is made again only when its size
    // has changed.
    if (std::exchange(size, sizes[i]) == sizes[i]) continue;
    texture.reset();
    if (size.width == 0) continue;
    texture.reset(SDL_CreateTexture(renderer.get(), SDL_PIXELFORMAT_RGBA32,
                                    SDL_TEXTUREACCESS_STATIC, size.width, size.height));
    SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
  }
  // Uploads come after the loop, since they may be aimed at a texture that it has just made.
  for (const auto& [texture, area, bitmap] : list.Textures().Uploads()) {
    const SDL_Rect rect{area.x, area.y, area.width, area.height};
    SDL_UpdateTexture(textures[texture].texture.get(), &rect, bitmap.pixels.data(),
                      bitmap.width * static_cast<int>(sizeof(Pixel)));
  }
}

void Display::State::Draw() {
  // Build comes first: it settles which textures and quads the frame has.
  list.Build(PixelSize());
  const DriverAllocations driver;
  UpdateTextures();
  const auto quads = list.Geometry().Quads();
  // The list only grows, so a later frame adds just what is lacking. Quad 1 gets 4, 5, 6, 4, 6, 7.
  for (int quad = static_cast<int>(indices.size() / 6); quad < std::ssize(quads); ++quad) {
    for (const int corner : {0, 1, 2, 0, 2, 3}) indices.push_back(quad * 4 + corner);
  }

  SDL_SetRenderDrawColor(renderer.get(), 0, 0, 0, SDL_ALPHA_OPAQUE);
  SDL_RenderClear(renderer.get());
  for (const Mesh::Batch& batch : list.Geometry().Batches()) {
    // Vertices are passed from the batch's first quad on, so that the shared indices can start at
    // 0 for each batch.
    const Vertex& first = quads[batch.first].front();
    const int count = static_cast<int>(batch.count);
    SDL_RenderGeometryRaw(renderer.get(), textures[batch.texture].texture.get(), &first.position.x,
                          sizeof(Vertex), reinterpret_cast<const SDL_Color*>(&first.color),
                          sizeof(Vertex), &first.uv.x, sizeof(Vertex), count * 4, indices.data(),
                          count * 6, sizeof(int));
  }
}

void Display::Options::ReadSize(const std::string& text) {
  constexpr int kShortest = 100, kLongest = 8192;
  const auto side = [](const std::string& digits) {
    const int pixels = ParseNumber<int>(digits).value_or(0);
    return pixels >= kShortest && pixels <= kLongest ? pixels : 0;
  };
  const std::vector<std::string> sides = Split(text, "x");
  if (sides.size() != 2 || !side(sides[0]) || !side(sides[1])) {
    throw Error(fmt::format("a size is WIDTHxHEIGHT, each from {} to {}", kShortest, kLongest));
  }
  // Set only after both sides have passed, so a refused text leaves the options as they were.
  width = side(sides[0]);
  height = side(sides[1]);
}

Display::Display(const Options& options) : state_(std::make_unique<State>(options.offscreen)) {
  const SDL_Point size = WindowSizeFor(options);
  std::future<Bitmap> icon = options.icon.empty() ? std::future<Bitmap>() : DrawIcon(options.icon);
  const DriverAllocations driver;
  // Asking for OpenGL at once spares the renderer from making the window a second time.
  for (const Uint32 graphics : {Uint32{SDL_WINDOW_OPENGL}, Uint32{0}}) {
    // The second round, without OpenGL, runs only if the first opened no window.
    state_->window.reset(SDL_CreateWindow(
        options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
        graphics | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
    if (state_->window) break;
  }
  SDL_Window* window = state_->window.get();
  if (!window) Fail("cannot open a window");
  state_->renderer.reset(
      SDL_CreateRenderer(window, -1, options.offscreen ? 0 : SDL_RENDERER_PRESENTVSYNC));
  if (!state_->renderer) Fail("cannot draw in the window; check the graphics driver");

  if (!options.offscreen) SDL_SetWindowMinimumSize(window, kSmallestSize.x, kSmallestSize.y);
  SetIcon(window, std::move(icon));
  // With no application yet, fitting is left to Present or Capture.
  if (Application::Exists()) FitScreen();
}

Display::~Display() {
  const DriverAllocations driver;
  // Reset by hand, since members are destroyed after the body, when the guard has already gone.
  state_.reset();
}

void Display::FitScreen() const { Device::Current().screen = ScreenSizeFor(state_->PixelSize()); }

Vec2 Display::ToScreen(Vec2 windowPoint) const {
  // The mouse reports window units, so this takes the window's size and not PixelSize.
  SDL_Point size{};
  SDL_GetWindowSize(state_->window.get(), &size.x, &size.y);
  return Viewport(ScreenSize(), {size.x, size.y}).ToScreen(windowPoint);
}

bool Display::IsMinimized() const {
  return SDL_GetWindowFlags(state_->window.get()) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN);
}

int Display::RefreshRate() const {
  // Zeroed, so that a failed query ends in the usual rate of 60.
  SDL_DisplayMode mode{};
  SDL_GetCurrentDisplayMode(SDL_GetWindowDisplayIndex(state_->window.get()), &mode);
  return mode.refresh_rate > 0 ? mode.refresh_rate : kUsualRefreshRate;
}

void Display::Present() {
  // Ahead of Draw, which lays the frame out for the screen size set here.
  FitScreen();
  state_->Draw();
  const DriverAllocations driver;
  SDL_RenderPresent(state_->renderer.get());
}

Screenshot Display::Capture() {
  FitScreen();
  state_->Draw();
  const Vec2 size = state_->PixelSize();
  Screenshot shot{static_cast<int>(size.x), static_cast<int>(size.y)};
  shot.pixels.resize(static_cast<size_t>(shot.width) * shot.height);
  const DriverAllocations driver;
  // Read before anything is presented, as the back buffer's content is undefined afterwards.
  if (SDL_RenderReadPixels(state_->renderer.get(), nullptr, SDL_PIXELFORMAT_ARGB8888,
                           shot.pixels.data(), shot.width * 4) != 0) {
    Fail("cannot read the screen");
  }
  // Drops the alpha byte: 0xFF336699 becomes 0x336699.
  for (std::uint32_t& pixel : shot.pixels) pixel &= 0xFFFFFF;
  return shot;
}

int Display::DrawCalls() const { return state_->list.DrawCalls(); }

void Screenshot::SavePng(const std::string& file) const {
  // Wraps the pixels without copying them; SDL's signature needs the cast, and the surface is only
  // read from.
  const Surface wide(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint32_t*>(pixels.data()),
                                                        width, height, 32, width * 4,
                                                        SDL_PIXELFORMAT_RGB888));
  const Surface packed(SDL_ConvertSurfaceFormat(wide.get(), SDL_PIXELFORMAT_RGB24, 0));
  if (!packed || IMG_SavePNG(packed.get(), file.c_str()) != 0) Fail("cannot write " + file);
}
