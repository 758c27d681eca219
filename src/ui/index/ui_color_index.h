// Picks a colour from a list, for graphics, for shadows or for whoever listens.
#pragma once

#include <vector>

#include "engine/core/event.h"
#include "engine/core/math.h"
#include "ui/index/index_widget.h"

class UIColorIndex : public IndexWidget {
 public:
  using ColorIndexEvent = Event<Color>;
  enum class TYPE { UIElement, Shadow, Event };

  std::vector<Color> colors;
  TYPE type = TYPE::UIElement;
  ColorIndexEvent colorEvent;
  // The colour that was last sent to `colorEvent`.
  Color curColor = kWhite;
  // Colours the active descendants too.
  bool forEachChild = false;

 private:
  int ChoiceCount() const override { return static_cast<int>(colors.size()); }
  void Show(int index) override;
};
