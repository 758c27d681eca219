// Hides the objects that have no place in the white state.
#pragma once

#include <vector>

#include "engine/core/object.h"

class UIRBIBUState : public Component {
 public:
  std::vector<Handle<Object>> goArr;

  void IBUState_Dirty();

 private:
  void OnEnable() override { IBUState_Dirty(); }
};
