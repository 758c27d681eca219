// Brings the direct children of its object in, and takes them out, one after the other.
#pragma once

#include <utility>
#include <vector>

#include "engine/core/object.h"
#include "engine/tween/ease.h"

class UIGroupAnimate : public Component {
 public:
  // Fade skips a child that has neither an image nor a text.
  enum class AnimateType { Fade, MoveCenterHorizontal, MoveCenterVertical, Scale, MoveBottomToTop };

  struct CacheState {
    Vec3 localPosition{0}, localRotation{0}, localScale{1};
    float alpha = 0;
  };

  AnimateType animateType = AnimateType::Fade;
  bool isAutoStartAnimate = true;
  // The seconds, the ease and the strength of each way.
  float speedPopIn = 0.5f;
  Ease easePopIn = Ease::OutSine;
  float easeValuePopIn = 1;
  float speedPopOut = 0.5f;
  Ease easePopOut = Ease::OutSine;
  float easeValuePopOut = 1;
  // Between two children, and before the first.
  float offsetDelayTime = 0.1f;
  float delayTime = 0;

  // Each of these takes over from whichever is still running.
  void PopStart();
  // The children stay active in their end state.
  void PopEnd();

  // Hides the children. Each rests for good as it stood when it was first seen.
  void CacheAllChildrenInfo();

 private:
  struct Pace;

  void OnStart() override;

  // False when the child takes no part.
  bool Enter(Object& child, const Pace& pace);
  bool Exit(Object& child, const Pace& pace);
  // Away from the centre, by the child's own size.
  Vec3 Outwards(const Object& child) const;
  const CacheState* RestOf(const Object& child) const;

  std::vector<std::pair<Handle<Object>, CacheState>> _cacheDic;
};
