// The base of the widgets that turn a number into a look.
#pragma once

#include <algorithm>

#include "engine/core/component.h"

class IndexWidget : public Component {
 public:
  int index() const { return _index; }
  // Clamps the value and shows it, also when it has not changed. Does nothing with nothing to show.
  void set_index(int value) {
    const int count = ChoiceCount();
    if (count <= 0) return;
    value = std::clamp(value, 0, count - 1);
    Show(value);
    _index = value;
  }

 protected:
  int _index = 0;

 private:
  virtual int ChoiceCount() const = 0;
  virtual void Show(int index) = 0;
};
