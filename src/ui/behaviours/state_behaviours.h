// Ready-made behaviours for the states of an Animator.
#pragma once

#include <string>
#include <vector>

#include "engine/motion/animator.h"

// Resets triggers on the way in and on the way out.
class FSMClearSignals : public StateBehaviour {
 public:
  std::vector<std::string> ClearEnter;
  std::vector<std::string> ClearExit;

  void OnStateEnter(Animator& animator) override;
  void OnStateExit(Animator& animator) override;
};

// Announces the state as a BhvFSM would, to the animated object's parent, which must accept it.
class FSMMessagePass : public StateBehaviour {
 public:
  std::string StateName;
  bool enter = true;
  bool update = false;
  bool exit = false;

  void OnStateEnter(Animator& animator) override;
  void OnStateUpdate(Animator& animator) override;
  void OnStateExit(Animator& animator) override;

 private:
  void Pass(const Animator& animator, std::string_view moment) const;
};

// Draws a float parameter on entering, or, in a state that loops, early in each repetition.
class FSMRandomValue : public StateBehaviour {
 public:
  std::string floatKey;
  float minValue = 0;
  float maxValue = 1;

  void OnStateEnter(Animator& animator) override;
  void OnStateUpdate(Animator& animator) override;

 private:
  void Draw(Animator& animator) const;
};
