// A window that shows the running application.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/math.h"

struct Screenshot {
  int width = 0, height = 0;
  std::vector<std::uint32_t> pixels;  // 0xRRGGBB, rows from the top.

  std::uint32_t At(int x, int y) const { return pixels.at(static_cast<size_t>(y) * width + x); }
  // Raises an error when the file cannot be written.
  void SavePng(const std::string& file) const;
};

// It may outlive an application and go on to show the next.
class Display {
 public:
  struct Options {
    int width = 0, height = 0;  // 0 fits the desktop.
    bool offscreen = false;
    std::string title;
    std::string icon;  // A sprite's name.

    // From text such as "540x960". Raises an error that says what is accepted.
    void ReadSize(const std::string& text);
  };

  // Raises an error that says what to do when there is no display.
  explicit Display(const Options& options);
  Display(const Display&) = delete;
  ~Display();

  // Gives the application the screen that suits the window's shape. Drawing does so too, but the
  // scene follows only in its next frame.
  void FitScreen() const;
  // From a point of the window, as the mouse reports it.
  Vec2 ToScreen(Vec2 windowPoint) const;
  bool IsMinimized() const;
  // In frames a second.
  int RefreshRate() const;

  void Present();
  Screenshot Capture();
  // Of the last frame drawn.
  int DrawCalls() const;

 private:
  struct State;
  std::unique_ptr<State> state_;
};
