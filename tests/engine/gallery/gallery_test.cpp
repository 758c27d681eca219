// The disabled tests are for a person to run, from the top of the project:
//
//   test-engine --gtest_also_run_disabled_tests --gtest_filter='*InAWindow'
#include "gallery.h"

#include "engine/core/resources.h"
#include "engine/draw/effects.h"
#include "engine/draw/text.h"
#include "engine/host/host.h"
#include "engine/platform/strings.h"
#include "support/canvas_test.h"
#include "support/screenshots.h"

namespace {

using Gallery = CanvasTest;

// The picture is taken before the checks, after half a second of frames. A failing check prints
// the text itself, which tells one widget from another in the loop.
TEST_F(Gallery, IsDrawnInFewCallsWithEveryTextInItsBox) {
  BuildGallery(canvas);
  Wait(0.5f);
  Shot(testing::TempDir() + "zelmora-gallery.png");
  EXPECT_LE(SharedDisplay().DrawCalls(), 4);
  for (const Text* text : canvas.GetAllBelow<Text>()) {
    EXPECT_FALSE(text->Overflows() || text->HasMissingGlyph()) << text->text;
  }
}

TEST(GalleryByHand, DISABLED_InAWindow) {
  RunHost({.display = {.title = "Gallery"}}, [] {
    Object& canvas = Object::Create("canvas");
    canvas.Add<Canvas>();
    BuildGallery(canvas);
  });
}

TEST_F(Gallery, DISABLED_DrawsTheCreaturesPage) {
  constexpr int kColumns = 5, kFirstDragon = 34, kFirstRow = 2, kName = 2, kView = 6;
  constexpr Vec2 kCell{212, 228};
  AddImage(canvas, {}, "world/water").object().Stretch();
  // Trim takes off the line break at the end of the table. Left in, it would make Split give a
  // last row with no fields to index.
  const std::vector<std::string> rows = Split(Trim(*resources::Read("config/fish.csv")), "\n");
  // Two rows stand before the first creature, so id 0 is read from rows[2] and shown as LV.1.
  for (int id = 0; id + kFirstRow < std::ssize(rows); ++id) {
    const std::vector<std::string> fields = Split(rows[id + kFirstRow], ",");
    const bool isDragon = id >= kFirstDragon;
    // Id 33 keeps place 33, the fourth column of row 6. Id 34 moves on to place 35, the first
    // column of row 7, so place 34 stays empty.
    const int place = isDragon ? id + 1 : id;  // The dragons have a row of their own.
    // The y axis points up, so later rows are subtracted: id 0 has its corner at (10, 1645), and
    // id 34 at (10, 1645 - 7 * 228) = (10, 49).
    const Vec2 corner = Vec2(10, 1645) + kCell * Vec2(place % kColumns, -(place / kColumns));
    Object& cell = AddAt(canvas, {corner, kCell});
    AddImage(cell, {{2, 52}, {208, 156}}, ("fish/" + fields[kView]).c_str());
    Object& label = AddAt(cell, {{0, 8}, {kCell.x, 44}});
    label.Add<Outline>().color = Color::Hex(0x0B3C70);
    Text& text = label.Add<Text>();
    text.fontSize = 28;
    text.text = isDragon ? fields[kName]
                         : fmt::format("<color=#FFD24A>LV.{}</color> {}", id + 1, fields[kName]);
  }
  Shot("docs/creatures.png", 1080, 1920);
}

}  // namespace
