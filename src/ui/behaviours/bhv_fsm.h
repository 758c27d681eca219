// A machine of named states, which announces them to the other components of its object.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/component.h"

// Sends "OnIdleEnter" for the state "idle" and the moment "Enter". False when nobody accepts it.
bool SendStateMessage(Object& receiver, std::string_view state, std::string_view moment);

class BhvFSM : public Component {
 public:
  std::vector<std::string> stateList;
  float duration = 0;  // Seconds in the current state.
  bool paused = false;
  bool debug = false;  // Logs every change.

  // Empty when there is none.
  const std::string& currentState() const { return _currentState; }
  const std::string& preState() const { return preState_; }

  // The first becomes the current state, without a message.
  void AddState(const std::string& state);
  void AddStates(const std::vector<std::string>& states);
  std::optional<std::string> GetState(const std::string& state) const;
  bool CompareState(const std::string& state) const { return state == _currentState; }

  // An unknown state leaves the machine without one.
  void ChangeState(std::string state);
  // Leaves the current state and enters it again.
  void ResetState() { ChangeState(_currentState); }
  void RemoveAllState();

 private:
  void OnUpdate() override;

  void AnnounceExit();

  std::string _currentState;
  std::string preState_;
};
