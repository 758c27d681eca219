// Flies images from the BhvEasyPool on its own object to a target, in one of four patterns.
#pragma once

#include <vector>

#include "engine/draw/sprite.h"
#include "ui/fly/fly_emitter.h"

class UIImageFlyTo : public FlyEmitter {
 public:
  enum class AnimateType { JumpTo, ExplodeMove, CurveTo, ExplodeJumpTo };

  AnimateType animateType = AnimateType::JumpTo;

  // A count or a time of 0 stands for the emitter's own. From the emitter to `targetObject`.
  UIImageFlyTo& Emit(int count = 0, float seconds = 0);
  // From the start that was used last.
  UIImageFlyTo& Emit(Vec3 endPos, int count = 0, float seconds = 0);
  UIImageFlyTo& Emit(Vec3 startPos, Vec3 endPos, int count = 0, float seconds = 0);
  // From the emitter, one image to a sprite. Raises an error when there are no sprites.
  UIImageFlyTo& Emit(Vec3 endPos, std::vector<Sprite> sprites, float seconds = 0);

  // The index wraps round.
  static void ReplaceSprite(Object& obj, const std::vector<Sprite>& sprites, int index);

 private:
  Routine Fly(Flight flight, std::vector<Sprite> sprites);
  void Jump(Object& image, const Flight& flight, int index);
  void Explode(Object& image, const Flight& flight, int index);
  Action Landing(Object& image);
};
