// A window that shows the running application.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

struct Screenshot {
  int width = 0, height = 0;
  std::vector<std::uint32_t> pixels;  // 0xRRGGBB, rows from the top.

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
  };

  // Raises an error that says what to do when there is no display.
  explicit Display(const Options& options);
  Display(const Display&) = delete;
  ~Display();

  void Present();
  Screenshot Capture();

 private:
  struct State;
  std::unique_ptr<State> state_;
};
