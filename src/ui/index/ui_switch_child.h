// Widgets that turn the children of an object on and off.
#pragma once

#include <string>
#include <vector>

#include "engine/core/object.h"
#include "ui/index/index_widget.h"

// Decides by the index which children are on. A subclass says what being on means.
class UISwitchBase : public IndexWidget {
 public:
  enum class MODE {
    SELECT_ONE,     // Only the child at the index is on.
    DISPLAY_COUNT,  // That many children are on.
    HIDE_COUNT,     // That many children are off.
  };

  // Whose children are switched; the widget's own object when it is not set.
  Handle<Object> parent;
  MODE mode = MODE::SELECT_ONE;
  // Counts from the last child.
  bool isReverse = false;

  // Shows the value without clamping or storing it.
  void UpdateFromIndex(int value);
  int GetMaxIndex() const { return Holder().ChildCount(); }

 protected:
  Object& ChildAt(int index) const;

 private:
  virtual void UpdateChild(Object& child, bool state) = 0;

  void OnCreate() override { parent = Holder(); }
  int ChoiceCount() const override;
  void Show(int index) override { UpdateFromIndex(index); }
  Object& Holder() const { return parent ? *parent : object(); }
};

class UISwitchChild : public UISwitchBase {
 public:
  // A child that lacks the UIFrameIndex or UIColorIndex is skipped.
  enum class ACTION { OBJECT_ACTIVE, FRAME_INDEX, COLOR_INDEX, SCALE_ZERO };

  ACTION action = ACTION::OBJECT_ACTIVE;

  // In the world. The index is clamped; without children it is the origin.
  Vec3 GetChildPosition(int index) const;
  // These two look among the children of the widget's own object, and may come back empty.
  Handle<Object> GetCurrentChild() const;
  Handle<Object> GetActiveChild() const;

 private:
  void UpdateChild(Object& child, bool state) override;
};

// Shows exactly the children that it is told to.
class UIDisplayList : public Component {
 public:
  void SetDisplay(const std::vector<std::string>& names);
  void SetDisplay(const std::vector<int>& indexes);
  // Calls `action` with every active child.
  void UpdateDisplayChild(const std::function<void(Object&)>& action);
};
