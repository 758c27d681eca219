// A hand that keeps pointing at a place, where a ring spreads and fades at each touch.
#pragma once

#include "engine/core/object.h"

class Image;

class UIHanderMove : public Component {
 public:
  Handle<Object> trsHander, trsCircle;
  // Local places. The hand sets out from where it stands when this is created.
  Vec3 posEnd{0}, posBegin{0};
  Handle<Image> imgCircle;

 private:
  void OnCreate() override;
  void OnStart() override;
};
