// What a probe tells the benchmark that started it: one number to a line of standard output.
#pragma once

#include <SDL.h>

#include <cstdio>
#include <fstream>
#include <string>

// An offscreen window is never shown, so its frame is drawn only when something is read from it.
inline void AwaitDrawing() {
  const SDL_Rect corner{0, 0, 1, 1};
  Uint32 pixel = 0;
  SDL_RenderReadPixels(SDL_GetRenderer(SDL_GL_GetCurrentWindow()), &corner,
                       SDL_PIXELFORMAT_ARGB8888, &pixel, sizeof pixel);
}

// In megabytes: "VmRSS:" is the memory held now, and "VmHWM:" the most that was ever held.
inline void ReportMemory(const std::string& field) {
  std::ifstream status("/proc/self/status");
  std::string word;
  while (status >> word && word != field) continue;
  double kilobytes = 0;
  status >> kilobytes;
  std::printf("%f\n", kilobytes / 1024);
  std::fflush(stdout);
}
