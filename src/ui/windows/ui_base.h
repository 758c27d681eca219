// A base for windows that pop in when set up, and the interfaces that a window may offer.
#pragma once

#include "engine/core/component.h"

class UIBase : public Component {
 public:
  virtual void AnimateEnter();
  virtual void AnimateExit();
  virtual void Init();
  virtual void Close();
  virtual void Refresh() {}

 protected:
  UIBase() = default;
};

class IUIBase {
 public:
  virtual ~IUIBase() = default;
  virtual void Init() = 0;
  virtual void Close() = 0;
  virtual void Refresh() = 0;
};

class IUIWindow {
 public:
  virtual ~IUIWindow() = default;
  virtual void Open() = 0;
  virtual void Close() = 0;
  virtual void Refresh() = 0;
};

class IUIWindowAnimate {
 public:
  virtual ~IUIWindowAnimate() = default;
  virtual void AnimateEnter() = 0;
  virtual void AnimateExit() = 0;
};
