// The base of components that stand still while the one pause switch is on.
#pragma once

#include "engine/core/component.h"
#include "engine/core/global.h"
#include "engine/core/time.h"

class PausingBehaviour : public Component {
 public:
  static bool pause() { return Global<Switch>().isOn; }
  static void set_pause(bool value) { Global<Switch>().isOn = value; }

 protected:
  virtual void OnPauseEnter() {}
  virtual void OnPauseExit() {}
  // The per-frame steps, left out during a pause.
  virtual void OnUpdate(float /*frameTime*/) {}
  virtual void OnLateUpdate(float /*frameTime*/) {}

  // An override calls this.
  void OnEnable() override { _isPaused = pause(); }

 private:
  struct Switch {
    bool isOn = false;
  };

  void OnUpdate() final {
    if (_isPaused != pause()) {
      _isPaused = pause();
      _isPaused ? OnPauseEnter() : OnPauseExit();
    }
    if (!_isPaused) OnUpdate(FrameTime());
  }

  void OnLateUpdate() final {
    if (!_isPaused) OnLateUpdate(FrameTime());
  }

  bool _isPaused = false;
};
