/*
 * Reacts as an Animator enters, updates or leaves a state: by resetting triggers, passing the
 * moment to the parent object or drawing a random float. The settings are only read here, so no
 * behaviour remembers anything from one call to the next.
 */
#include "ui/behaviours/state_behaviours.h"

#include <fmt/core.h>

#include <cmath>

#include "engine/core/error.h"
#include "engine/core/object.h"
#include "engine/platform/random.h"
#include "ui/behaviours/bhv_fsm.h"

void FSMClearSignals::OnStateEnter(Animator& animator) {
  for (const std::string& trigger : ClearEnter) animator.ResetTrigger(trigger);
}

void FSMClearSignals::OnStateExit(Animator& animator) {
  for (const std::string& trigger : ClearExit) animator.ResetTrigger(trigger);
}

void FSMMessagePass::OnStateEnter(Animator& animator) {
  if (enter) Pass(animator, "Enter");
}

void FSMMessagePass::OnStateUpdate(Animator& animator) {
  if (update) Pass(animator, "Update");
}

void FSMMessagePass::OnStateExit(Animator& animator) {
  if (exit) Pass(animator, "Exit");
}

void FSMMessagePass::Pass(const Animator& animator, std::string_view moment) const {
  // An empty name switches the announcements off without an error.
  if (StateName.empty()) return;
  Object* parent = animator.object().Parent();
  // A missing parent and a parent that refuses the message both fall through to the report.
  if (parent && SendStateMessage(*parent, StateName, moment)) return;
  ReportError(fmt::format("the parent of {} does not accept {} of the state \"{}\"",
                          animator.object().Path(), moment, StateName));
}

void FSMRandomValue::OnStateEnter(Animator& animator) {
  if (!animator.IsLooping()) Draw(animator);
}

void FSMRandomValue::OnStateUpdate(Animator& animator) {
  constexpr float kEarly = 0.1f;
  const float time = animator.NormalizedTime();
  // Below 1 nothing is drawn. At 2.05 the remainder is 0.05 and it draws; at 2.5 it does not.
  if (animator.IsLooping() && time >= 1 && std::fmod(time, 1.0f) <= kEarly) Draw(animator);
}

void FSMRandomValue::Draw(Animator& animator) const {
  animator.SetFloat(floatKey, Random::Shared().Range(minValue, maxValue));
}
