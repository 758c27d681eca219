// The words in which scene data is written. A Box makes children; each comes back as a Node, which
// can be placed, can make children of its own, and can be assigned to a window's handle:
//
//   Box row = dialog.Picture("ui/card", {700, 140});
//   row.Picture("ui/coin").Left(70);
//   window.price = row.Label("100", kBody, {300, 60}).Left(280).Aligned(Align::kLeft);
//
// Sizes and places are in canvas units, and y points up.
#pragma once

#include <string>

#include "engine/core/object.h"
#include "engine/draw/image.h"
#include "engine/draw/text.h"
#include "engine/widgets/button.h"
#include "scenes/theme/palette.h"

class InputField;
class ScrollView;

namespace theme {

template <class T>
class Node;

inline constexpr Vec2 kMainButtonSize{460, 136};

class Box {
 public:
  Box(Object& object) : object_(&object) {}

  Object& object() const { return *object_; }
  operator Object&() const { return *object_; }
  operator Handle<Object>() const { return object_; }

  template <class C>
  C& Add() const {
    return object_->Add<C>();
  }

  // Only the things to press and the backdrop take touches.

  Node<Object> Group(std::string name, Vec2 size = {0, 0}) const;
  // Groups that line their children up and are as large as those need.
  Node<Object> Row(float spacing = 16) const;
  Node<Object> Column(float spacing = 16) const;
  Node<Object> Grid(int columns, Vec2 cellSize, Vec2 spacing) const;

  // At its native size unless given one. An empty name leaves the sprite to the code.
  Node<Image> Picture(std::string_view sprite, Vec2 size = {0, 0}) const;
  // Dims the whole of this box and swallows touches.
  Node<Image> Backdrop(float alpha = 0.7f) const;

  // With a size it shrinks and wraps to fit that. Without, it is one line as wide as its text.
  Node<Text> Label(std::string text, TextStyle style = kBody, Vec2 size = {0, 0}) const;
  // Wraps at `width` and is as high as its text.
  Node<Text> Paragraph(std::string text, float width, TextStyle style = kBody) const;
  // A title on a ribbon. Returns the text, whose parent is the ribbon.
  Node<Text> Ribbon(std::string title, float width = 620, bool isRed = false) const;

  // A progress bar. Returns the fill, whose parent is the trough.
  Node<Image> Bar(Vec2 size, std::string_view fill = "ui/bar_green") const;

  // Buttons go by the name that the code knows them by, else by the operation that they call.
  Node<Button> TextButton(std::string name, std::string caption, ButtonStyle style = kGreenButton,
                          Vec2 size = kMainButtonSize) const;
  Node<Button> VideoButton(std::string name, std::string caption,
                           Vec2 size = kMainButtonSize) const;
  // A picture, with a caption across its foot if given one.
  Node<Button> IconButton(std::string name, std::string_view sprite, std::string caption = "",
                          Vec2 size = {0, 0}) const;
  // Bare words, for the lesser choice.
  Node<Button> LinkButton(std::string name, std::string caption, TextStyle style = kNote.Sized(34),
                          float width = 400) const;
  // Nothing to see, until it is given children.
  Node<Button> BlankButton(std::string name, Vec2 size) const;

  Node<Toggle> CheckBox(std::string name) const;
  Node<InputField> Input(std::string name, std::string placeholder, Vec2 size) const;

  // Scrolls vertically. Its `content` hangs from the top and is for the caller to fill and size.
  Node<ScrollView> Scroller(Vec2 size) const;
  // A scroller whose content is a column.
  Node<ScrollView> List(Vec2 size, float spacing = 12) const;

 protected:
  void Pin(Vec2 anchor, Vec2 offset) const;
  void KeepOutOfLayout() const;

 private:
  Object* object_;
};

// A Box together with the component that it was made for.
template <class T>
class Node : public Box {
 public:
  Node(Object& object, T& made) : Box(object), made_(&made) {}

  T& operator*() const { return *made_; }
  T* operator->() const { return made_; }
  operator Handle<T>() const { return made_; }

  // These put its centre at a distance from the parent's centre, edge or corner, and take it out of
  // the parent's row or column.
  Node At(float x, float y) const { return Pinned({0.5f, 0.5f}, {x, y}); }
  Node Top(float down, float x = 0) const { return Pinned({0.5f, 1}, {x, -down}); }
  Node Bottom(float up, float x = 0) const { return Pinned({0.5f, 0}, {x, up}); }
  Node Left(float in, float y = 0) const { return Pinned({0, 0.5f}, {in, y}); }
  Node Right(float in, float y = 0) const { return Pinned({1, 0.5f}, {-in, y}); }
  Node TopLeft(float in, float down) const { return Pinned({0, 1}, {in, -down}); }
  Node TopRight(float in, float down) const { return Pinned({1, 1}, {-in, -down}); }
  Node Pinned(Vec2 anchor, Vec2 offset) const {
    Pin(anchor, offset);
    return *this;
  }
  Node Stretched(Insets insets = {}) const {
    KeepOutOfLayout();
    object().Stretch(insets);
    return *this;
  }

  Node Named(std::string name) const {
    object().name = std::move(name);
    return *this;
  }
  Node Hidden() const {
    object().SetActive(false);
    return *this;
  }
  Node Scaled(float scale) const {
    object().SetScale(scale);
    return *this;
  }
  Node Turned(float degrees) const {
    object().SetLocalAngles({0, 0, degrees});
    return *this;
  }

  // For a graphic.
  Node Tinted(Color color) const {
    made_->color = color;
    return *this;
  }
  Node Touchable() const {
    made_->takesTouches = true;
    return *this;
  }
  // For a text.
  Node Aligned(Align align) const {
    made_->align = align;
    return *this;
  }
  // For a button.
  template <class Target, class Operation, class... Fixed>
  Node Calls(Target& target, Operation operation, Fixed... fixed) const {
    made_->onClick.Bind(target, operation, fixed...);
    return *this;
  }
  Text& Caption() const { return *Handle<Text>(object().template GetBelow<Text>()); }

 private:
  T* made_;
};

// The component on a node's object, or a new one, as a node.
template <class T>
Node<T> As(const Box& box) {
  return {box.object(), box.object().GetOrAdd<T>()};
}

}  // namespace theme
