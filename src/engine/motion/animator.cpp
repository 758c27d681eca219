/*
 * Plays one state at a time. Each frame OnAnimate takes a transition whose switch is on, then
 * Advance walks the clock from cue to cue and on to the end, and PoseAt writes the curves into the
 * objects. Handlers and behaviours may call Play or disable the animator in the middle of this.
 * Enter and OnDisable therefore raise changes_, and a method that has run a callback compares it
 * and drops the rest of its work if it moved.
 */
#include "engine/motion/animator.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>

#include "engine/core/error.h"
#include "engine/core/object.h"
#include "engine/core/time.h"
#include "engine/draw/canvas.h"
#include "engine/draw/image.h"

namespace {

// Keeps a loop or a ring of states that take no time from holding up the frame for ever.
constexpr float kShortestState = 0.001f;
// Frame times are rounded, and a moment that their sum misses by a hair has come all the same.
constexpr double kSlack = 1e-5;

// A duration of 0 or less counts as 0.001, which also keeps the divisions by it valid.
double LengthOf(const AnimationState& state) { return std::max(state.duration, kShortestState); }

float ValueAt(const std::vector<AnimationTrack::Key>& keys, float time) {
  // Looks for the first key later than the time, so the two keys around it differ in time and the
  // division below is not by zero. Where two keys share a time, the value jumps to the second.
  // Outside the keys the nearest one holds.
  const auto next = std::ranges::upper_bound(keys, time, {}, &AnimationTrack::Key::time);
  if (next == keys.begin()) return keys.front().value;
  if (next == keys.end()) return keys.back().value;
  const AnimationTrack::Key& last = next[-1];
  const float share = (time - last.time) / (next->time - last.time);
  return std::lerp(last.value, next->value, Eased(next->ease, share));
}

void Write(Object& object, AnimationTrack::Property property, float value) {
  using enum AnimationTrack::Property;
  // clang-format off
  switch (property) {
    case kX: object.anchoredPosition.x = value; break;
    case kY: object.anchoredPosition.y = value; break;
    case kScale: object.SetScale(value); break;
    case kScaleX: object.localScale.x = value; break;
    case kScaleY: object.localScale.y = value; break;
    case kAngle: object.SetLocalAngles({0, 0, value}); break;
    case kFill: object.Need<Image>().fillAmount = value; break;
    case kAlpha: {
      CanvasGroup* group = object.Get<CanvasGroup>();
      (group ? group->alpha : object.Need<Graphic>().color.a) = value;
    }
  }
  // clang-format on
}

}  // namespace

void Animator::Play(std::string_view state, float normalizedTime) {
  Enter(IndexOf(state), normalizedTime);
}

const std::string& Animator::StateName() const {
  static const std::string kNone;
  return Current() ? Current()->name : kNone;
}

float Animator::NormalizedTime() const {
  return Current() ? static_cast<float>(run_.time / LengthOf(*Current())) : 0;
}

void Animator::SetTrigger(const std::string& name) { switches_[name] = Switch::kTriggered; }

// Leaves a bool that is on as it is, so OnAnimate can call this for either kind of switch.
void Animator::ResetTrigger(const std::string& name) {
  const auto found = switches_.find(name);
  if (found != switches_.end() && found->second == Switch::kTriggered) found->second = Switch::kOff;
}

void Animator::SetBool(const std::string& name, bool value) {
  switches_[name] = value ? Switch::kOn : Switch::kOff;
}

bool Animator::GetBool(const std::string& name) const {
  const auto found = switches_.find(name);
  return found != switches_.end() && found->second != Switch::kOff;
}

void Animator::SetFloat(const std::string& name, float value) { floats_[name] = value; }

float Animator::GetFloat(const std::string& name) const {
  const auto found = floats_.find(name);
  return found != floats_.end() ? found->second : 0;
}

void Animator::OnEnable() {
  run_ = Run{};
  if (!states.empty()) Enter(0, 0);
}

// The raised count stops a walk whose callback disabled the animator. Switches and floats keep
// their values.
void Animator::OnDisable() {
  run_ = Run{};
  ++changes_;
}

void Animator::OnAnimate() {
  if (states.empty()) return;
  if (!Current() && !Enter(0, 0)) return;

  const auto& ways = Current()->transitions;
  const auto way = std::ranges::find_if(
      ways, [this](const auto& transition) { return GetBool(transition.when); });
  if (way != ways.end()) {
    ResetTrigger(way->when);
    if (!Enter(IndexOf(way->to), 0)) return;
  }
  if (Advance(FrameTime() * std::max(speed, 0.0f))) Tell(&StateBehaviour::OnStateUpdate);
}

size_t Animator::IndexOf(std::string_view state) const {
  const auto found = std::ranges::find(states, state, &AnimationState::name);
  if (found == states.end()) {
    throw Error(fmt::format("the animator of {} has no state \"{}\"", object().Path(), state));
  }
  return found - states.begin();
}

bool Animator::Enter(size_t index, float normalizedTime) {
  // A Play inside OnStateExit comes back here with isLeaving set, so the exit is not told twice.
  // The outer call then finds the state changed and gives up its own target.
  if (!std::exchange(run_.isLeaving, true) && !Tell(&StateBehaviour::OnStateExit)) return false;
  ++changes_;

  AnimationState& state = states.at(index);
  std::ranges::stable_sort(state.cues, {}, &AnimationState::Cue::time);
  run_ = Run{.state = index, .time = std::max(normalizedTime, 0.0f) * LengthOf(state)};
  if (state.loops) run_.passStart = run_.time - std::fmod(run_.time, LengthOf(state));
  // Skips the cues before the starting point; one exactly on it still rings. A loop of 2 seconds
  // entered at 2.25 has time 4.5 and passStart 4, so cues before 0.5 are passed over. The count
  // serves as an index because the cues are sorted by now.
  run_.nextCue = std::ranges::count_if(
      state.cues, [this](const auto& cue) { return run_.passStart + cue.time < run_.time; });
  PoseAt(run_.time);
  return Tell(&StateBehaviour::OnStateEnter);
}

bool Animator::Advance(double seconds) {
  double until = run_.time + seconds;
  while (const AnimationState* state = Current()) {
    const bool hasCue = run_.nextCue < state->cues.size();
    const double length = LengthOf(*state);
    // A cue set later than the state's end rings at the end.
    const double moment =
        run_.passStart +
        (hasCue ? std::min<double>(state->cues[run_.nextCue].time, length) : length);
    if (moment > until + kSlack) break;

    // Tested ahead of looping, so a looping state with an empty transition leaves after one pass.
    const auto onward =
        std::ranges::find(state->transitions, "", &AnimationState::Transition::when);
    if (hasCue) {
      PoseAt(moment);
      const unsigned before = changes_;
      AtBoundary(state->cues[run_.nextCue++].event);
      if (changes_ != before) return false;
    } else if (onward != state->transitions.end()) {
      PoseAt(moment);
      // The time left over goes to the next state, whose clock starts at 0: from 0.9 in a state of
      // 1 second, a step of 0.3 leaves 0.2.
      until = std::max(until - moment, 0.0);
      if (!Enter(IndexOf(onward->to), 0)) return false;
    } else if (state->loops) {
      run_.passStart = moment;
      run_.nextCue = 0;
    } else {
      break;
    }
  }
  PoseAt(until);
  return true;
}

void Animator::PoseAt(double time) {
  run_.time = time;
  if (!Current()) return;
  // Time runs on past the end of a state that does not loop, while its curves hold their last
  // pose.
  const auto inPass = static_cast<float>(std::min(time - run_.passStart, LengthOf(*Current())));
  for (const AnimationTrack& track : Current()->tracks) {
    if (track.target && !track.keys.empty()) {
      Write(*track.target, track.property, ValueAt(track.keys, inPass));
    }
  }
}

bool Animator::Tell(void (StateBehaviour::*moment)(Animator&)) {
  const unsigned before = changes_;
  for (size_t i = 0; changes_ == before && Current() && i < Current()->behaviours.size(); ++i) {
    // This copy of the pointer keeps the behaviour alive through its call, even if the call alters
    // the list.
    const std::shared_ptr<StateBehaviour> behaviour = Current()->behaviours[i];
    AtBoundary([&] { (*behaviour.*moment)(*this); });
  }
  return changes_ == before;
}
