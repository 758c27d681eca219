// A state machine whose states move objects along keyed curves and raise events on the way.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/tween/ease.h"

class Animator;

// Code that belongs to a state.
class StateBehaviour {
 public:
  virtual ~StateBehaviour() = default;
  virtual void OnStateEnter(Animator&) {}
  virtual void OnStateUpdate(Animator&) {}
  virtual void OnStateExit(Animator&) {}
};

struct AnimationTrack {
  // kAlpha is the CanvasGroup's, else the graphic's. kX and kY are the anchored position.
  enum class Property { kX, kY, kScale, kScaleX, kScaleY, kAngle, kAlpha, kFill };
  struct Key {
    float time, value;
    Ease ease = Ease::InOutSine;  // On the way to this key.
  };

  Handle<Object> target;
  Property property;
  std::vector<Key> keys;  // In the order of their times.
};

struct AnimationState {
  struct Cue {
    float time;
    Event<> event;
  };
  struct Transition {
    std::string to;
    // The trigger or true bool that takes it. Empty takes it when the state has played through.
    std::string when;
  };

  std::string name;
  float duration = 1;
  bool loops = false;
  std::vector<AnimationTrack> tracks;
  std::vector<Cue> cues;
  std::vector<Transition> transitions;
  std::vector<std::shared_ptr<StateBehaviour>> behaviours;
};

// Enters its first state whenever it is enabled.
class Animator : public Component {
 public:
  std::vector<AnimationState> states;
  float speed = 1;  // It does not play backwards.

  // From its start. Raises an error for an unknown state.
  void Play(std::string_view state, float normalizedTime = 0);
  const std::string& StateName() const;
  // 1 at the state's end, and counting on after it.
  float NormalizedTime() const;
  bool IsLooping() const { return Current() && Current()->loops; }

  void SetTrigger(const std::string& name);
  void ResetTrigger(const std::string& name);
  void SetBool(const std::string& name, bool value);
  bool GetBool(const std::string& name) const;  // A trigger that is set reads as true.
  void SetFloat(const std::string& name, float value);
  float GetFloat(const std::string& name) const;

 private:
  enum class Switch { kOff, kOn, kTriggered };
  // One stay in a state. Times count from its start.
  struct Run {
    std::optional<size_t> state;
    double time = 0, passStart = 0;
    size_t nextCue = 0;
    bool isLeaving = false;
  };

  void OnEnable() override;
  void OnDisable() override;
  void OnAnimate() override;

  const AnimationState* Current() const {
    return run_.state && *run_.state < states.size() ? &states[*run_.state] : nullptr;
  }
  size_t IndexOf(std::string_view state) const;
  void PoseAt(double time);

  // These three run callbacks, and are false when one of those changed the state or disabled it.
  bool Enter(size_t index, float normalizedTime);
  bool Advance(double seconds);
  bool Tell(void (StateBehaviour::*moment)(Animator&));

  Transient<Run> run_;
  unsigned changes_ = 0;
  std::map<std::string, Switch> switches_;
  std::map<std::string, float> floats_;
};
