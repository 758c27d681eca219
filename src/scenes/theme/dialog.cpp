/*
 * Builds the body that popups share: a backdrop, a content group and the pop animation that ties
 * them together. The constructor creates these inside the window, and the Dialog is from then on
 * the content group itself, so the look chosen next sets its size and, if titled, its sprite and
 * stacking on that group. Both titled looks run through one private method and differ in their red
 * flag alone.
 */
#include "scenes/theme/dialog.h"

#include "engine/widgets/layout.h"
#include "scenes/theme/effects.h"

namespace theme {
namespace {

Object& MakePanel(Box window) {
  window.object().Stretch();
  const auto backdrop = window.Backdrop();
  // Centred in what the native advert leaves, less a little for the ribbon that sticks out.
  const auto panel = window.Group("content").At(0, kNativeAdvertHeight / 2 - 30);
  AddPop(window, panel).darkImage = backdrop;
  return panel;
}

}  // namespace

UIPopAnimate& AddPop(Object& window, Object& content) {
  auto& pop = window.Add<UIPopAnimate>();
  pop.content = content;
  pop.isAutoStartAnimate = pop.isAutoEndAnimate = false;
  pop.isFadeOutDestroy = false;
  pop.isFadeOutDisable = true;
  pop.easePopIn = Ease::OutBack;
  pop.speedPopIn = 0.3f;
  pop.speedPopOut = 0.18f;
  pop.easeValuePopOut = 0.15f;
  return pop;
}

Dialog::Dialog(Object& window) : Box(MakePanel(window)) {}

Node<Text> Dialog::Panel(std::string title, float width, bool isRed) const {
  As<Image>(*this)->sprite = Sprite::Load(isRed ? "ui/panel_red" : "ui/panel");
  Bare({width, 0});
  auto& column = Add<LineLayout>();
  column.spacing = 22;
  column.padding = {40, 112, 40, 64};
  // The panel starts 0 high and takes its height from the stacked children.
  Add<SizeFitter>().fitsHeight = true;
  // The ribbon stays 220 narrower than the panel, up to 640: a width of 840 gives 620, while 900
  // would give 680 and is cut to 640.
  const auto text = Ribbon(std::move(title), std::min(width - 220, 640.0f), isRed);
  Object& ribbon = *text.object().Parent();
  Node<Object>(ribbon, ribbon).Top(14);
  return text;
}

Node<Text> Dialog::Title(std::string title, float width) const {
  return Panel(std::move(title), width, false);
}

Node<Text> Dialog::FestiveTitle(std::string title, float width) const {
  return Panel(std::move(title), width, true);
}

void Dialog::Bare(Vec2 size) const { object().sizeDelta = size; }

Node<Image> Dialog::Prize(std::string_view sprite, Vec2 size) const {
  const Box stand = Group("prize");
  // The rays are created first so that they lie behind the picture, and get their size below, once
  // the picture's is known.
  const auto rays = Rays(stand, 0).Tinted(kGold);
  const auto picture = stand.Picture(sprite, size);
  stand.object().sizeDelta = picture.object().sizeDelta + Vec2(0, 30);
  // A picture 240 high gets rays 408 across.
  rays.object().sizeDelta = Vec2(picture.object().sizeDelta.y * 1.7f);
  return picture;
}

Node<Text> Dialog::Amount(std::string text) const {
  return Label(std::move(text), kCoins, {640, 100});
}

Node<Button> Dialog::CloseButton(std::string name) const {
  return IconButton(std::move(name), "ui/close", "", {104, 104}).TopRight(24, 24);
}

}  // namespace theme
