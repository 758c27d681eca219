/*
 * Loads the game's pictures and atlases, as well as drawings made on the spot, and checks what
 * their rasters show. AssetsIn walks a resource folder to get names that the loaders take, and
 * VisiblePart measures where a sprite has ink. The remaining tests compare single pixels, or
 * expect an empty sprite and a logged error for input that cannot be used.
 */
#include "engine/draw/sprite.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/core/resources.h"
#include "engine/draw/display.h"
#include "engine/draw/raster/picture.h"
#include "support/engine_test.h"

namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::HasSubstr;
using SpriteTest = EngineTest;

std::vector<std::string> AssetsIn(const char* folder) {
  const fs::path root = fs::path(resources::Folder()) / folder;
  std::vector<std::string> names;
  for (const auto& file : fs::recursive_directory_iterator(root)) {
    // The path is taken relative to the folder and loses its extension, which is the form of name
    // that Load expects.
    if (file.is_regular_file()) names.push_back(fs::relative(file, root).replace_extension());
  }
  return names;
}

Rect VisiblePart(const Sprite& sprite) {
  // A quarter of the size is enough to find the ink and keeps the run over all pictures cheap. The
  // result is in fractions of the drawing, not in pixels.
  const Raster raster = Framed({sprite.Source().Rasterize(0.25f)});
  return raster.bitmap.pixels.empty() ? Rect{} : raster.cover;
}

TEST_F(SpriteTest, EveryPictureAndAtlasShowsSomething) {
  // Without a lower bound, an empty folder would let the loop below pass without checking a single
  // picture.
  ASSERT_GT(AssetsIn("art").size(), 100);
  for (const std::string& name : AssetsIn("art")) {
    EXPECT_GT(VisiblePart(Sprite::Load(name)).size.x, 0) << name;
  }
  for (const std::string& name : AssetsIn("atlas")) {
    const Atlas atlas = Atlas::Load(name);
    EXPECT_GT(atlas.Count(), 0) << name;
    for (const Sprite& sprite : atlas.Sprites()) {
      // Looking a name up leads to one sprite, so if two share a name, at least one of them fails
      // to find itself.
      EXPECT_EQ(atlas.Find(sprite.Name()), sprite) << name << " has two " << sprite.Name();
    }
  }
}

TEST_F(SpriteTest, APartKeepsItsPlaceInTheDrawing) {
  const Sprite tail = Sprite::Load("fish/lv01#tail");
  // The part reports the size of the whole drawing, and its ink begins beyond 0.45 of the width:
  // it is not moved to the corner or cropped.
  EXPECT_EQ(tail.NativeSize(), Vec2(400, 300));
  EXPECT_GT(VisiblePart(tail).min.x, 0.45f);
  EXPECT_LT(VisiblePart(Sprite::Load("fish/lv01")).min.x, 0.2f);
}

TEST_F(SpriteTest, AnAtlasSetsWidthAndTurn) {
  const Sprite jump = Atlas::Load("fishJump").Find("0");
  EXPECT_FLOAT_EQ(jump.NativeSize().y, 165);
  EXPECT_EQ(jump.Turn(), -25);
  EXPECT_FALSE(Atlas::Load("fishJump").Find("shark"));
}

TEST_F(SpriteTest, WhatIsMissingIsReportedByName) {
  EXPECT_FALSE(Sprite::Load("ui/nothing"));
  EXPECT_FALSE(Sprite::Load("fish/lv01#wheel"));
  EXPECT_FALSE(Atlas::Load("nothing"));
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("ui/nothing"), HasSubstr("fish/lv01#wheel"),
                                        HasSubstr("atlas \"nothing\"")));
}

// Large enough to be drawn in bands of rows, and its edge crosses every one of them.
TEST_F(SpriteTest, ALargeDrawingKeepsEveryRowInItsPlace) {
  const Sprite triangle = Sprite::Decode(R"(<svg width="1000" height="1000" viewBox="0 0 100 100">)"
                                         R"(<path d="M0 0H100L0 100Z" fill="#F00"/></svg>)");
  const Bitmap bitmap = triangle.Source().Rasterize(1);
  ASSERT_EQ(bitmap.width, 1000);
  ASSERT_EQ(bitmap.height, 1000);
  for (int y = 0; y < bitmap.height; ++y) {
    // The slanted side runs where x + y = 1000. In row 300 the edge is at 700, so 697 must be
    // solid red and 702 clear; the pixels between are left out, as smoothing blends them.
    const int edge = bitmap.width - y;
    if (edge > 2) {
      ASSERT_EQ(bitmap.At(edge - 3, y).r, 255) << y;
      ASSERT_EQ(bitmap.At(edge - 3, y).a, 255) << y;
    }
    if (edge + 2 < bitmap.width) {
      ASSERT_EQ(bitmap.At(edge + 2, y).a, 0) << y;
    }
  }
}

TEST_F(SpriteTest, DecodesGoodBytesAndRefusesBadOrHugeOnes) {
  const std::string file = dataDir.Path() + "/two.png";
  Screenshot{2, 1, {0xFF0000, 0x0000FF}}.SavePng(file);
  std::ostringstream bytes;
  bytes << std::ifstream(file).rdbuf();
  const std::string png = bytes.str();

  const Sprite sprite = Sprite::Decode(png);
  EXPECT_EQ(sprite.NativeSize(), Vec2(2, 1));
  // Half the size leaves one pixel, the mean of red and blue: 255 / 2 rounds to 128 in both
  // channels.
  const Pixel mean = sprite.Source().Rasterize(0.5f).At(0, 0);
  EXPECT_THAT((std::array{mean.r, mean.g, mean.b, mean.a}), ElementsAre(128, 0, 128, 255));

  // A PNG's width starts at byte 16, after the 8 byte signature, the chunk's length and its type.
  // A first byte of 0x7F turns the width of 2 into more than two billion. The SVG is well formed
  // but far too wide.
  const std::string bad[] = {"",
                             "<html>",
                             "\xFF\xD8\xFF",
                             png.substr(0, 40),
                             std::string(png).replace(16, 1, "\x7F"),
                             R"(<svg width="90000" height="9"></svg>)"};
  for (const std::string& each : bad) EXPECT_FALSE(Sprite::Decode(each)) << each;
  // One log entry for each refused input, and none for the good picture above.
  EXPECT_EQ(logged.size(), std::size(bad));
}

}  // namespace
