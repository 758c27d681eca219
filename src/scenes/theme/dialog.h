// A popup: a dimmed backdrop and a panel that pops in, stays until it is closed and is then hidden.
#pragma once

#include "scenes/theme/box.h"
#include "ui/windows/ui_manager.h"
#include "ui/windows/ui_pop_animate.h"

namespace theme {

// As a Box it is the panel. Choose one look first.
class Dialog : public Box {
 public:
  explicit Dialog(Object& window);

  // A panel under a ribbon, which stacks what is added to it and grows to hold that.
  // Both return the title.
  Node<Text> Title(std::string title, float width = 840) const;
  Node<Text> FestiveTitle(std::string title, float width = 840) const;
  // No panel at all, only room to place things in.
  void Bare(Vec2 size) const;

  // A picture in front of slowly turning rays.
  Node<Image> Prize(std::string_view sprite, Vec2 size = {0, 0}) const;
  // A number of coins, written large.
  Node<Text> Amount(std::string text = "") const;
  // In the top right corner.
  Node<Button> CloseButton(std::string name) const;

  // The whole window, and its animation for the few that need other settings.
  Box Window() const { return *object().Parent(); }
  UIPopAnimate& Pop() const { return object().Parent()->Need<UIPopAnimate>(); }

 private:
  Node<Text> Panel(std::string title, float width, bool isRed) const;
};

// Gives a window an animation that plays only when told to, and hides the window at its end.
UIPopAnimate& AddPop(Object& window, Object& content);

// The template of a popup. A window with a field `pop` is given its animation.
template <class T>
WindowTemplate Popup(void (*build)(T&, Dialog&)) {
  return WindowTemplate::For<T>([build](Object& object) {
    Dialog dialog(object);
    T& window = object.Add<T>();
    if constexpr (requires { window.pop; }) window.pop = dialog.Pop();
    build(window, dialog);
  });
}

// The template of any other window, which starts as an empty box over the whole screen.
template <class T>
WindowTemplate Screen(void (*build)(T&, Box)) {
  return WindowTemplate::For<T>([build](Object& object) {
    object.Stretch();
    build(object.Add<T>(), object);
  });
}

}  // namespace theme
