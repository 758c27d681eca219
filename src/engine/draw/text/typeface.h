// The game's one typeface: how wide its characters are, and what they look like.
#pragma once

#include <memory>

#include "engine/draw/raster/bitmap.h"

class Typeface {
 public:
  // Raises an error that says what to install when the font is missing.
  static Typeface& Current();

  Typeface();
  Typeface(const Typeface&) = delete;
  ~Typeface();

  bool Has(char32_t code) const;
  // In ems, and so the same at every size.
  float Advance(char32_t code);
  // White, thickened by `rim` pixels. What it covers is measured in ems from the pen.
  Raster Rasterize(char32_t code, int emPixels, float rim);

 private:
  struct State;
  std::unique_ptr<State> state_;
};
