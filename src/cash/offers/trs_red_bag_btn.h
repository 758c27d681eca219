// The main screen's two dancing red bags, over a bar that fills towards the next packet.
#pragma once

#include "engine/core/object.h"

class Image;

class TrsRedBagBtn : public Component {
 public:
  Handle<Object> trsRedBagL, trsRedBagR;
  Handle<Object> psBombRedBag;
  Handle<Image> imgPg;

  void RBConstOpenRBPg_Dirty();

 private:
  void OnEnable() override;
  void OnStart() override;
};
