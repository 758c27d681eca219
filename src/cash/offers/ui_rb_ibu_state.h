// Hides the objects that have no place in the white state.
#pragma once

#include <vector>

#include "cash/managers/rb_manager.h"
#include "engine/core/object.h"

class UIRBIBUState : public Component {
 public:
  std::vector<Handle<Object>> goArr;

  void IBUState_Dirty() {
    for (const Handle<Object>& go : goArr) {
      if (go) go->SetActive(!RBManager::I().IsWhite());
    }
  }

 private:
  void OnEnable() override { IBUState_Dirty(); }
};
