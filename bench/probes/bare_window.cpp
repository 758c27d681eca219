// The yardstick for start-up: a window that shows one empty frame, and links nothing but SDL.
#include "report.h"

int main() {
  SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
  SDL_Init(SDL_INIT_VIDEO);
  SDL_Window* window = SDL_CreateWindow("", 0, 0, 540, 960, SDL_WINDOW_OPENGL);
  SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, 0);
  if (!renderer) return EXIT_FAILURE;
  SDL_RenderClear(renderer);
  SDL_RenderPresent(renderer);
  AwaitDrawing();
  ReportMemory("VmHWM:");
  SDL_Quit();
}
