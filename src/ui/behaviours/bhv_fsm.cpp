#include "ui/behaviours/bhv_fsm.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/time.h"
#include "engine/platform/strings.h"

bool SendStateMessage(Object& receiver, std::string_view state, std::string_view moment) {
  constexpr std::string_view kPrefix = "On";
  // On the stack, since this runs in every frame.
  fmt::memory_buffer message;
  for (const std::string_view piece : {kPrefix, state, moment}) message.append(piece);
  char& initial = message[kPrefix.size()];
  initial = static_cast<char>(std::toupper(static_cast<unsigned char>(initial)));
  return receiver.Send({message.data(), message.size()});
}

void BhvFSM::AddState(const std::string& state) {
  if (GetState(state)) {
    LogWarning("FSM:Had added {}", state);
    return;
  }
  if (stateList.empty()) _currentState = state;
  stateList.push_back(state);
}

void BhvFSM::AddStates(const std::vector<std::string>& states) {
  for (const std::string& state : states) AddState(state);
}

std::optional<std::string> BhvFSM::GetState(const std::string& state) const {
  if (std::ranges::find(stateList, state) == stateList.end()) return std::nullopt;
  return state;
}

void BhvFSM::ChangeState(std::string state) {
  const bool isKnown = GetState(state).has_value();
  if (!isKnown) LogWarning("FSM:STATE {} NOT IN LIST", state);
  AnnounceExit();
  preState_ = std::exchange(_currentState, isKnown ? std::move(state) : "");
  duration = 0;
  if (!isKnown) return;
  SendStateMessage(object(), _currentState, "Enter");
  if (debug) Log("{} > {}", preState_, _currentState);
}

void BhvFSM::RemoveAllState() {
  AnnounceExit();
  _currentState.clear();
  stateList.clear();
}

void BhvFSM::OnUpdate() {
  if (paused || FrameTime() == 0 || _currentState.empty()) return;
  duration += FrameTime();
  SendStateMessage(object(), _currentState, "Update");
}

void BhvFSM::AnnounceExit() {
  if (!Trim(_currentState).empty()) SendStateMessage(object(), _currentState, "Exit");
}
