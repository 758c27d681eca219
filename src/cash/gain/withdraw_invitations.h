// Fireworks that invite the player into the withdrawal window.
#pragma once

#include "engine/core/object.h"

class Animator;
class ParticleSystem;
class Shine;

class WithdrawInvitation : public Component {
 public:
  // Has a state named after the window's class, which calls Effect.
  Handle<Animator> animator;
  Handle<Shine> uIShiny;
  Handle<Object> btnRoot;
  Handle<ParticleSystem> psEffect;

  // The action is kept but never run.
  void Open(Action action = nullptr);
  void Close();
  void Effect();
  void BtnClose();
  virtual void BtnSure();

 private:
  Routine RevealButtons();

  Action callback;
};

class UIRBFirstWithdrawTip : public WithdrawInvitation {
 public:
  void BtnSure() override;
};

// Stays open under the withdrawal window.
class UIRBEarningsYesterday : public WithdrawInvitation {};
