// The targets that read a text: tables, and markup.
#include <algorithm>
#include <cmath>

#include "engine/core/application.h"
#include "engine/core/error.h"
#include "engine/core/object.h"
#include "engine/core/stage.h"
#include "engine/draw/canvas.h"
#include "engine/draw/draw_list.h"
#include "engine/draw/text.h"
#include "engine/platform/strings.h"
#include "framework/tables/csv_helper.h"
#include "framework/tables/table_rows.h"
#include "fuzz/targets.h"
#include "support/placing.h"
#include "ui/text/ui_text_type.h"

namespace fuzz {
namespace {

using DorvUtils::EasyCSV::CsvHelper;
using DorvUtils::EasyCSV::CsvTable;

constexpr Vec2 kBox{600, 200};
// Small, since it is the layout that is on trial and not the font.
constexpr Vec2 kWindow{54, 96};
constexpr int kTypingFrames = 20;

void Require(bool holds, const char* otherwise) {
  if (!holds) throw Error(otherwise);
}

// Runs `trial` in an application of its own, and raises the first error to reach its boundary.
void InApplication(const Action& trial) {
  // Declared outside the block because the observer refers to it for as long as the application
  // lives, its destruction included. The list is read only after the block, so errors reported
  // while shutting down count too.
  std::vector<std::string> errors;
  const auto observe = [&errors](LogLevel level, std::string_view line) {
    if (level == LogLevel::kReportedError) errors.emplace_back(line);
  };
  {
    const Application application({.seed = 1, .logObserver = observe});
    // An error thrown by the trial itself does not pass through the list; it leaves here directly,
    // after the application is destroyed.
    trial();
  }
  if (!errors.empty()) throw Error(errors.front());
}

// Writing pads the shorter rows with empty cells.
void CheckTableRoundTrip(const CsvTable& table, CsvTable::LineBreak lineBreak) {
  const CsvTable again("again", table.GetData(lineBreak));
  Require(again.RowCount() == table.RowCount(), "writing a table changes its number of rows");
  for (int row = 0; row < table.RowCount(); ++row) {
    CsvTable::Row cells = table.RawDataList()[row];
    // Only ever lengthens the row. Beside a row of three, a lone cell is written with two empty
    // ones after it and still matches, while a cell lost in writing leaves the rows unequal.
    cells.resize(std::max(cells.size(), again.RawDataList()[row].size()));
    Require(cells == again.RawDataList()[row], "writing a table changes a cell");
  }
}

void CheckRecordRoundTrip(const std::vector<CSVFishData>& fish) {
  CsvHelper::Create("again", CsvHelper::ConvertToCsvString(fish));
  // Ties the fields by reference, so that rows can be compared without an equality of their own.
  // It serves as the projection for both sides, and a different number of records fails as well.
  const auto written = [](const CSVFishData& row) {
    return std::tie(row.level, row.fishId, row.name, row.second, row.view, row.hour);
  };
  Require(std::ranges::equal(fish, CsvHelper::ConvertToList<CSVFishData>("again"), {}, written,
                             written),
          "writing records changes them");
}

void CheckLayout(const std::string& text, const TextSettings& settings) {
  TextLayout layout;
  const Vec2 size = layout.Update(text, settings).Size();
  // The sum is finite only if both sides are, so one test catches a NaN or an infinity in either.
  Require(std::isfinite(size.x + size.y) && size.x >= 0 && size.y >= 0, "a text has no real size");
  size_t glyphs = 0;
  for (const TextLayout::Line& line : layout.Lines()) glyphs += layout.GlyphsOf(line).size();
  // A character may yield no glyph, as markup does, but never more than one. Characters are
  // counted after decoding, not as bytes.
  Require(glyphs <= DecodeUtf8(text).size(), "a text has more glyphs than characters");
}

// Draws the raw text once, then types it for some frames and skips to the end. Drawing comes first
// because typing replaces the label's text.
void DrawAndType(const std::string& text) {
  Object& canvas = Stage::Current().scene.AddChild("canvas");
  canvas.Add<Canvas>();
  Text& label = AddAt(canvas, {{0, 0}, kBox}).Add<Text>();
  label.text = text;
  DrawList().Build(kWindow);

  UITextTypeUtility::TypeText(label, text, UITextType::kUsualSpeed, nullptr);
  for (int frame = 0; frame < kTypingFrames; ++frame) {
    Application::Current().Frame(1);
    // Measured after every frame, so that a text which is only partly typed is laid out as well.
    label.PreferredSize(kBox.x);
  }
  UITextTypeUtility::SkipTypeText(label);
  // The label is compared with what ReplaceSpeed makes of the input, since speed marks steer the
  // typing and are not shown.
  Require(label.text == UITextType::ReplaceSpeed(text), "skipping does not show the whole text");
}

}  // namespace

void Csv(std::string_view input) {
  InApplication([input] {
    // Create also files the table under its name, and the conversions below find it by that name,
    // so this has to come first.
    const CsvTable table = CsvHelper::Create("input", input);
    using enum CsvTable::LineBreak;
    for (const auto lineBreak : {None, CRLF, LF, CR}) CheckTableRoundTrip(table, lineBreak);

    std::string reason;
    // The verdict and the reason are ignored, since arbitrary input may well be invalid. What
    // counts is that checking raises nothing.
    CsvHelper::IsCsvStringValid<CSVFishData>(input, reason);
    CsvHelper::ConvertToDictionary<CSVCompose>("input");
    CheckRecordRoundTrip(CsvHelper::ConvertToList<CSVFishData>("input"));
  });
}

void Markup(std::string_view input) {
  // The trial gets a std::string of its own, which the layout and the label need.
  InApplication([text = std::string(input)] {
    WithoutMarkup(text);
    CheckLayout(text, {.box = kBox, .fontSize = 36});
    // With best fit, the size may shrink from 60 down to 20 to suit the box.
    CheckLayout(text, {.box = kBox, .fontSize = 60, .bestFitMinSize = 20});
    // A box of one unit leaves next to no room, the tightest case for wrapping, and here tags are
    // laid out as ordinary characters.
    CheckLayout(text, {.box = {1, 1}, .fontSize = 36, .hasMarkup = false});
    CheckLayout(text, {.fontSize = 36, .wraps = false});
    DrawAndType(text);
  });
}

}  // namespace fuzz
