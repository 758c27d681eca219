/*
 * Builds the object trees behind the scene vocabulary. Nearly everything starts from Group, which
 * adds a sized child; Picture and the texts put a graphic on it, and the buttons, fields and
 * scrollers are in turn made from those. Rows, columns and grids carry a layout and a fitter, so
 * they take their size from their children. Placing a child by hand goes through Pin or Stretched,
 * and both first take it out of its parent's layout.
 */
#include "scenes/theme/box.h"

#include <algorithm>

#include "engine/draw/canvas.h"
#include "engine/draw/effects.h"
#include "engine/widgets/input_field.h"
#include "engine/widgets/layout.h"
#include "engine/widgets/scroll_view.h"

namespace theme {
namespace {

// A button's face lies above its lip, and so above its centre.
constexpr float kLip = 14;

void FitToContent(const Box& box, bool width, bool height) {
  auto& fitter = box.Add<SizeFitter>();
  fitter.fitsWidth = width;
  fitter.fitsHeight = height;
}

void LineUp(const Box& box, LineLayout::Axis axis, float spacing) {
  auto& line = box.Add<LineLayout>();
  line.axis = axis;
  line.spacing = spacing;
}

Node<Text> Words(const Box& parent, std::string text, TextStyle style, Vec2 size) {
  const auto label = As<Text>(parent.Group("label", size)).Tinted(style.color);
  label->text = std::move(text);
  label->fontSize = style.size;
  if (style.rim.a > 0) {
    auto& outline = label.Add<Outline>();
    outline.color = style.rim;
    // The rim is an eleventh of the font size, held between 3 and 7: size 30 gives 3, 54 about 4.9
    // and 84 gives 7.
    outline.width = std::clamp(style.size / 11, 3.0f, 7.0f);
  }
  return label;
}

// A clear image is unseen but is still a graphic that can take touches, which a bare Group is not.
Node<Image> TouchArea(const Box& parent, std::string name, Vec2 size) {
  return parent.Picture("", size).Named(std::move(name)).Tinted(kClear).Touchable();
}

}  // namespace

void Box::KeepOutOfLayout() const {
  // The parent is checked at the moment of placing, so it needs its layout by then; a layout added
  // later would still line this child up. GetOrAdd keeps a second placing from adding a second
  // mark.
  if (object_->Parent() && object_->Parent()->Get<LayoutGroup>()) object_->GetOrAdd<IgnoreLayout>();
}

void Box::Pin(Vec2 anchor, Vec2 offset) const {
  KeepOutOfLayout();
  // With both anchors on one point the object keeps its own sizeDelta and follows that point when
  // the parent changes size.
  object_->anchorMin = object_->anchorMax = anchor;
  object_->anchoredPosition = {offset, 0};
}

Node<Object> Box::Group(std::string name, Vec2 size) const {
  Object& group = object_->AddChild(std::move(name));
  group.sizeDelta = size;
  return {group, group};
}

Node<Object> Box::Row(float spacing) const {
  const auto row = Group("row");
  LineUp(row, LineLayout::Axis::kHorizontal, spacing);
  FitToContent(row, true, true);
  return row;
}

Node<Object> Box::Column(float spacing) const {
  const auto column = Group("column");
  LineUp(column, LineLayout::Axis::kVertical, spacing);
  FitToContent(column, true, true);
  return column;
}

Node<Object> Box::Grid(int columns, Vec2 cellSize, Vec2 spacing) const {
  const auto grid = Group("grid");
  auto& layout = grid.Add<GridLayout>();
  layout.columns = columns;
  layout.cellSize = cellSize;
  layout.spacing = spacing;
  FitToContent(grid, true, true);
  return grid;
}

Node<Image> Box::Picture(std::string_view sprite, Vec2 size) const {
  const auto picture = As<Image>(Group("picture", size));
  picture->takesTouches = false;
  // This returns before SetNativeSize, so a picture with neither sprite nor size stays 0 by 0
  // until something sizes it.
  if (sprite.empty()) return picture;
  picture->sprite = Sprite::Load(sprite);
  if (size == Vec2(0)) picture->SetNativeSize();
  return picture;
}

Node<Image> Box::Backdrop(float alpha) const {
  return Picture("").Named("backdrop").Tinted(Color::Hex(0x04182E, alpha)).Touchable().Stretched();
}

Node<Text> Box::Label(std::string text, TextStyle style, Vec2 size) const {
  const auto label = Words(*this, std::move(text), style, size);
  if (size == Vec2(0)) {
    label->wraps = false;
    FitToContent(label, true, true);
  } else {
    // The smaller of the two is taken so that the lower limit cannot exceed the font size of a
    // style that is already tiny.
    label->bestFitMinSize = std::min(kSmallestText, style.size);
  }
  return label;
}

Node<Text> Box::Paragraph(std::string text, float width, TextStyle style) const {
  // The height of 0 is only a start; the fitter replaces it with that of the wrapped text and
  // leaves the width alone.
  const auto paragraph = Words(*this, std::move(text), style, {width, 0});
  paragraph->lineSpacing = 1.1f;
  FitToContent(paragraph, false, true);
  return paragraph;
}

Node<Text> Box::Ribbon(std::string title, float width, bool isRed) const {
  const Box ribbon = Picture(isRed ? "ui/ribbon_red" : "ui/ribbon", {width, 140}).Named("ribbon");
  return ribbon.Label(std::move(title), (isRed ? kOnRed : kOnWater).Sized(54), {width - 180, 76})
      .Top(58);
}

Node<Image> Box::Bar(Vec2 size, std::string_view fill) const {
  const auto bar = Picture("ui/bar_back", size).Named("bar").Picture(fill).Stretched({4, 4, 4, 4});
  bar->fill = Image::Fill::kFromLeft;
  bar->fillAmount = 0;
  return bar;
}

Node<Button> Box::TextButton(std::string name, std::string caption, ButtonStyle style,
                             Vec2 size) const {
  const auto button = As<Button>(Picture(style.sprite, size).Named(std::move(name)).Touchable());
  // The caption is held to 0.4 of the button's height: at most 54.4 on a main button of 136, and
  // 36.8 on one of 92.
  const TextStyle words = style.caption.Sized(std::min(style.caption.size, size.y * 0.4f));
  // With 6 above and 20 below, the caption's centre lies 7 over the button's, in the middle of the
  // face. VideoButton lifts its row by the same 7.
  button.Label(std::move(caption), words, size).Stretched({16, 6, 16, 6 + kLip});
  return button;
}

Node<Button> Box::VideoButton(std::string name, std::string caption, Vec2 size) const {
  const auto button =
      As<Button>(Picture(kOrangeButton.sprite, size).Named(std::move(name)).Touchable());
  const Box face = button.Row(14).At(0, kLip / 2);
  face.Picture("ui/play", Vec2(size.y * 0.47f));
  face.Label(std::move(caption), kOrangeButton.caption.Sized(std::min(48.0f, size.y * 0.4f)));
  return button;
}

Node<Button> Box::IconButton(std::string name, std::string_view sprite, std::string caption,
                             Vec2 size) const {
  const auto button = As<Button>(Picture(sprite, size).Named(std::move(name)).Touchable());
  if (!caption.empty()) button.Label(std::move(caption), kOnWater.Sized(30)).Bottom(2);
  return button;
}

Node<Button> Box::LinkButton(std::string name, std::string caption, TextStyle style,
                             float width) const {
  const auto button = BlankButton(std::move(name), {width, kSmallestTarget});
  button.Label(std::move(caption), style, {width, kSmallestTarget});
  return button;
}

Node<Button> Box::BlankButton(std::string name, Vec2 size) const {
  return As<Button>(TouchArea(*this, std::move(name), size));
}

Node<Toggle> Box::CheckBox(std::string name) const {
  const auto toggle = As<Toggle>(TouchArea(*this, std::move(name), Vec2(kSmallestTarget)));
  toggle.Picture("ui/check_off");
  toggle->checkMark = toggle.Picture("ui/check_on").Hidden();
  return toggle;
}

Node<InputField> Box::Input(std::string name, std::string placeholder, Vec2 size) const {
  constexpr Insets kMargin{26, 8, 26, 8};
  const auto field = As<InputField>(Picture("ui/input", size).Named(std::move(name)).Touchable());
  // The placeholder and the typed text are separate labels with the same margins, so one appears
  // exactly where the other was.
  field->placeholder =
      field.Label(std::move(placeholder), kNote, size).Stretched(kMargin).Aligned(Align::kLeft);
  field->label = field.Label("", kBody, size).Stretched(kMargin).Aligned(Align::kLeft);
  return field;
}

Node<ScrollView> Box::Scroller(Vec2 size) const {
  const auto view = As<ScrollView>(TouchArea(*this, "list", size));
  view.Add<Clip>();
  view->content = view.Group("content", size).Top(0);
  // Top(0) puts the pivot on the view's top edge, and this moves the pivot to the content's own
  // top. The content then hangs from that edge and grows downwards; with a central pivot half of
  // it would stick out above.
  view->content->pivot = {0.5f, 1};
  return view;
}

Node<ScrollView> Box::List(Vec2 size, float spacing) const {
  const auto view = Scroller(size);
  LineUp(*view->content, LineLayout::Axis::kVertical, spacing);
  // The width stays that of the view; only the height follows the rows.
  FitToContent(*view->content, false, true);
  return view;
}

}  // namespace theme
