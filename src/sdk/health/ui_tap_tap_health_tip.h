// The notice that tells a minor when they may play.
#pragma once

#include "engine/core/component.h"

class Text;

// Its object carries a UIPopAnimate.
class UITapTapHealthTip : public Component {
 public:
  enum class E_HealthTipType {
    OverTime,  // Outside the allowed hours: confirming quits.
    Tip,       // A reminder of the rules.
  };

  void Open(E_HealthTipType type);
  void Close();
  void BtnSure();

  Handle<Text> txtDesc;
  Handle<Text> txtBtn;
  E_HealthTipType mType = E_HealthTipType::Tip;
};
