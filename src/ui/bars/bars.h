// Bars that show an amount.
#pragma once

#include "engine/core/component.h"
#include "engine/core/math.h"

class Image;
class RawImage;
class Slider;
class UISwitchChild;

// A row of cells that grows with its maximum.
class UIAmountBar : public Component {
 public:
  // One shows the cells, the other those that are filled.
  Handle<UISwitchChild> amountSwitchChild, indexSwitchChild;
  float minWidth = 100, offsetWidth = 40;
  int maxCountLimit = 10;

  // Both clamp, and do nothing when that leaves the value as it is.
  int maxCount() const { return _maxCount; }
  void set_maxCount(int value);
  int curCount() const { return _curCount; }
  void set_curCount(int value);

  // Shows the count without storing it.
  void UpdateCurCountChange(int count);
  Vec3 GetChildPosition(int index) const;

 private:
  int _maxCount = 10, _curCount = 10;
};

// Two layers: the first shows the larger of the value and its lagging echo, the second the smaller.
class UIAmountLerpBar : public Component {
 public:
  Handle<Image> mColorBar1, mColorBar2;
  // Of the first layer, while the value falls and while it rises.
  Color damageColor, healColor;
  // Starts empty instead of full.
  bool startFillAnimate = false;
  float progress = 1;
  float lerpSpeed = 2;

  void ForceSetProgress(float value);

 private:
  void OnCreate() override;
  void OnUpdate() override;

  float _progress = 0;
};

// A lagging bar like the one above, over a background that blinks while the value is low.
class UIProgressAmount : public Component {
 public:
  Handle<Image> imageBg;
  Handle<Image> imageBottom, imageTop;  // May be empty.
  Color colorBg, colorHeal, colorDanger, colorReduce, colorIncrease;
  float dangerRange = 0.2f;
  float progress = 0;

 private:
  void OnStart() override;
  void OnUpdate() override;

  void DrawLayers();
  void TintBackground();

  float _progress = 0;
  float _dangerFadeTime = 0;
};

// A bar whose texture scrolls, and is cut rather than squeezed as the bar shortens.
class UIAnimateBar : public Component {
 public:
  Handle<RawImage> m_barUI;
  float m_speed = 0;       // To a frame, not to a second.
  float m_fillAmount = 0;  // For scene data; code uses set_FillAmount.

  float FillAmount() const { return m_fillAmount; }
  void set_FillAmount(float value);

 private:
  void OnCreate() override { set_FillAmount(m_fillAmount); }
  void OnUpdate() override;

  float m_initUvRectWidth = 0;
  bool m_isInit = false;
};

// Keeps its object level with the end of a slider's fill.
class UISliderPin : public Component {
 public:
  Handle<Slider> slider;

 private:
  void OnUpdate() override;
};
