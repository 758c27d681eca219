/*
 * Fills a canvas with a sample of the engine's effects, texts, controls, a list and moving things,
 * so that they can be seen side by side. BuildGallery lays the backdrop first and makes the status
 * line next, because the controls and the list write into it whenever they are used. Each section
 * builds its own objects at fixed places, with the small helpers at the top for pictures and
 * labels.
 */
#include "gallery.h"

#include <fmt/core.h>

#include "engine/draw/canvas.h"
#include "engine/draw/effects.h"
#include "engine/draw/text.h"
#include "engine/motion/particles.h"
#include "engine/motion/skeleton.h"
#include "engine/widgets/input_field.h"
#include "engine/widgets/layout.h"
#include "engine/widgets/scroll_view.h"
#include "engine/widgets/slider.h"
#include "support/placing.h"

namespace {

constexpr Color kBrown = Color::Hex(0x7A4420), kNavy = Color::Hex(0x0B3C70);

Object& AddPicture(Object& parent, std::string name, Rect rect, const char* sprite) {
  Object& object = AddImage(parent, rect, sprite).object();
  object.name = std::move(name);
  return object;
}

// The label fills its parent except for small margins, so the parent's size decides where the
// words go. Outlines are for white labels alone; the brown ones stand on light pictures without
// one.
Text& AddLabel(Object& parent, std::string words, float size, Color color = kWhite) {
  Object& object = parent.AddChild("label");
  object.Stretch({20, 0, 20, 6});
  Text& text = object.Add<Text>();
  text.text = std::move(words);
  text.fontSize = size;
  text.color = color;
  if (color == kWhite) object.Add<Outline>().color = kNavy;
  return text;
}

void AddEffects(Object& canvas) {
  Object& grid = AddAt(canvas, {{30, 1370}, {1020, 420}});
  GridLayout& layout = grid.Add<GridLayout>();
  // Five columns of 200 and two rows of 205 hold the ten samples below in 1020 by 420. An eleventh
  // would start a third row and leave the grid.
  layout.columns = 5;
  layout.cellSize = {200, 205};
  // Makes one captioned cell and returns its image, which the caller then changes to show one
  // feature. The picture starts at 45 to leave room for the caption below it.
  const auto sample = [&grid](const char* caption, const char* sprite = "fish/lv05") -> Image& {
    Object& cell = grid.AddChild(caption);
    AddLabel(cell, caption, 28).align = Align::kBottom;
    Image& image = AddImage(cell, {{5, 45}, {190, 150}}, sprite);
    image.keepAspect = true;
    return image;
  };
  sample("plain");
  sample("shadow").object().Add<Shadow>().offset = {8, -10};
  sample("flash").object().Add<ColorEffect>().factor = 0.6f;
  sample("grey").material = std::make_shared<Material>(Material{Material::kGrayShader});
  sample("group").object().Add<CanvasGroup>().alpha = 0.5f;
  Shine& shine = sample("shine", "ui/coin_pile").object().Add<Shine>();
  shine.loops = true;
  shine.Play();
  Image& dial = sample("clockwise", "ui/coin");
  dial.fill = Image::Fill::kClockwise;
  dial.fillAmount = 0.65f;
  Object& clipped = sample("clip", "ui/card").object();
  // The card has to fill its whole rectangle here, as it serves as the frame that the clip cuts
  // to.
  clipped.Need<Image>().keepAspect = false;
  clipped.Add<Clip>();
  // At 320 by 240, starting below and left of the frame, the fish sticks out of the 190 by 150
  // card on every side.
  AddImage(clipped, {{-20, -40}, {320, 240}}, "fish/lv17").object().SetLocalAngles({0, 0, 20});
  RawImage& tiles = sample("tiles", "ui/inset").object().AddChild("tiles").Add<RawImage>();
  tiles.object().sizeDelta = {130, 130};
  tiles.texture = Sprite::Load("ui/star");
  // 2.5 repeats over 130 units make each star 52 wide, and the first column starts a quarter of a
  // star in.
  tiles.uvRect = {{0.25f, 0}, {2.5f, 2.5f}};
  Image& renderer = sample("renderer");
  // Switched off, so that what shows in this cell comes from the SpriteRenderer alone.
  renderer.SetEnabled(false);
  renderer.object().Add<SpriteRenderer>().sprite = Atlas::Load("fishJump").Find("8");
}

void AddTexts(Object& canvas) {
  Object& panel = AddPicture(canvas, "texts", {{30, 1040}, {1020, 310}}, "ui/panel");
  Text& prose = AddLabel(panel, "", 36, kBrown);
  // The insets leave 310 - 45 - 130 = 135 of the panel's height for the prose.
  prose.object().Stretch({50, 45, 50, 130});
  prose.align = Align::kTopLeft;
  // The tag at the end is not one the text knows, so it appears as written.
  prose.text =
      "合成两条相同的鱼，就能得到<color=red>更高级的鱼</color>。把鱼放进鱼塘吧！"
      "<b>Bold</b>, <i>italic</i>, <size=50>large</size> and <color=#1467B3>blue</color>. <u>plain";
  Object& narrow = AddPicture(panel, "bestFit", {{50, 50}, {400, 70}}, "ui/pill");
  // The words start at 48 and may shrink down to 20 to fit the pill.
  AddLabel(narrow, "这行字会缩小到放得下为止", 48).bestFitMinSize = 20;

  Object& row = AddAt(panel, {{480, 50}, {490, 70}});
  row.Add<LineLayout>().axis = LineLayout::Axis::kHorizontal;
  AddImage(row, {{0, 0}, {64, 64}}, "ui/coin");
  // Starts with no width. The SizeFitter added below sets it from the text, so the row can place
  // the amount by its real size.
  Object& amount = AddAt(row, {{0, 0}, {0, 70}});
  amount.Add<Text>().text = " 12.5K 金币";
  amount.Need<Text>().fontSize = 58;
  amount.Need<Text>().color = Color::Hex(0xFFD24A);
  amount.Add<Outline>().width = 6;
  amount.Need<Outline>().color = kBrown;
  amount.Add<Shadow>();
  amount.Add<SizeFitter>().fitsWidth = true;
}

void AddControls(Object& canvas, Text& status) {
  // Writes any value that can be formatted into the status line. It refers to the Text itself, so
  // the listeners that hold a copy of it go on working after this function returns.
  const auto say = [&status](auto what) { status.text = fmt::format("{}", what); };

  Object& button = AddPicture(canvas, "button", {{40, 890}, {300, 120}}, "ui/button_green");
  AddLabel(button, "免费领取", 46);
  button.Add<Button>().onClick.Add(status, [say] { say("clicked"); });
  // Cloned after the listener was added, but added listeners are not copied, so the clone reports
  // nothing. Moved by 320, it stands 20 to the right of the 300 wide button.
  Object& disabled = button.Clone(canvas);
  disabled.anchoredPosition.x += 320;
  disabled.Need<Button>().interactable = false;

  Object& group = AddAt(canvas, {{700, 905}, {340, 90}}, "toggles");
  group.Add<ToggleGroup>();
  for (int i = 0; i < 3; ++i) {
    Object& box = AddPicture(group, "toggle", {{i * 115, 0}, {90, 90}}, "ui/check_off");
    Toggle& toggle = box.Add<Toggle>();
    toggle.checkMark = AddPicture(box, "mark", {{0, 0}, {90, 90}}, "ui/check_on");
    // The toggle joins its group before it is set. Its listener comes last, so choosing the first
    // toggle here does not write into the status line.
    toggle.group = group.Need<ToggleGroup>();
    toggle.SetOn(i == 0);
    toggle.onValueChanged.Add(status, [say, i](bool) { say(fmt::format("toggle {}", i)); });
  }

  Object& track = AddPicture(canvas, "slider", {{60, 780}, {440, 44}}, "ui/bar_back");
  Slider& slider = track.Add<Slider>();
  // Inset by 4 on each side: 440 - 8 = 432 and 44 - 8 = 36.
  slider.fill = AddImage(track, {{4, 4}, {432, 36}}, "ui/bar_gold");
  slider.fill->fill = Image::Fill::kFromLeft;
  slider.knob = AddImage(track, {}, "ui/coin").object();
  slider.knob->anchorMin = slider.knob->anchorMax = {0, 0.5f};
  slider.knob->sizeDelta = {72, 72};
  // The range and the rounding are set before the value, so 6 is judged on a scale of 10. The
  // listener follows after that and hears the user's changes only.
  slider.maxValue = 10;
  slider.wholeNumbers = true;
  slider.SetValue(6);
  slider.onValueChanged.Add(status, say);

  Object& box = AddPicture(canvas, "input", {{570, 756}, {470, 92}}, "ui/input");
  InputField& field = box.Add<InputField>();
  field.label = AddLabel(box, "", 40, kBrown);
  field.placeholder = AddLabel(box, "请输入名字", 40, kBrown.WithAlpha(0.4f)).object();
  field.onValueChanged.Add(status, say);
}

void AddList(Object& canvas, Text& status) {
  Object& view = AddPicture(canvas, "list", {{40, 60}, {480, 650}}, "ui/inset");
  view.Add<Clip>();
  Object& content = view.AddChild("content");
  content.sizeDelta.x = 480;
  view.Add<ScrollView>().content = content;

  Object& row = AddPicture(content, "row", {{0, 0}, {480, 140}}, "ui/card");
  // The row serves as a pattern for the list and must not show up itself.
  row.SetActive(false);
  row.Add<Button>();
  AddImage(row, {{20, 15}, {150, 112}}, nullptr);
  AddLabel(row, "", 44, kBrown).align = Align::kRight;
  RecycledList& list = view.Add<RecycledList>();
  list.rowTemplate = row;
  list.spacing = 8;
  const Atlas fish = Atlas::Load("fishIcon");
  // The callback is kept and called later, so it holds its own copy of the atlas instead of a
  // reference to the local one.
  list.Init(fish.Count(), [fish, &status](Object& shown, int index) {
    const std::string level = fmt::format("LV.{}", index + 1);
    // The children are found by position: 0 is the image and 1 the label, in the order in which
    // they were added to the row above.
    shown.Child(0).Need<Image>().sprite = fish.Sprites()[index];
    shown.Child(1).Need<Text>().text = level;
    // Rows are used again for other indices. Without this, a row that showed LV.1 and now shows
    // LV.9 would still run the old listener as well.
    shown.Need<Button>().onClick.RemoveAdded();
    shown.Need<Button>().onClick.Add(status, [&status, level] { status.text = level; });
  });
}

void AddMotion(Object& canvas) {
  Skeleton& skeleton = AddAt(canvas, {{600, 400}, {400, 300}}).Add<Skeleton>();
  // The skeleton is built from its data first, as Play looks for an animation by name.
  skeleton.Build("Lv_16_ske", "Lv_16_tex", "Armature");
  skeleton.Play("run");

  ParticleSystem& stars = AddAt(canvas, {{800, 150}, {0, 0}}).Add<ParticleSystem>();
  stars.sprite = Sprite::Load("fx/star");
  stars.loops = true;
  stars.rate = 60;
  stars.direction = {50, 130};
  stars.speed = {400, 700};
  stars.size = {24, 64};
  stars.spin = {-200, 200};
  stars.gravity = 1000;
  stars.colors = {Color::Hex(0xFFD24A), Color::Hex(0xFF7AB8), kWhite};
  stars.Play();
}

}  // namespace

void BuildGallery(Object& canvas) {
  // Things are drawn in tree order, so the water has to come first to lie behind everything else.
  AddImage(canvas, {}, "world/water").object().Stretch();
  Text& status = AddLabel(AddAt(canvas, {{0, 1800}, {1080, 110}}, "status"), "陈列室 Gallery", 64);
  AddEffects(canvas);
  AddTexts(canvas);
  AddControls(canvas, status);
  AddList(canvas, status);
  AddMotion(canvas);
}
