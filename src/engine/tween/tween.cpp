/*
 * Passes the calls made on a Tween to the player behind its weak handle. Setters write straight
 * into the player's public fields and return the tween for chaining, and do nothing once Playing()
 * gives null, which happens when the player has finished, been killed or lost its target.
 */
#include "engine/tween/tween.h"

#include <algorithm>

#include "engine/tween/player.h"

Tween::Tween(TweenPlayer& player) : player_(player) {}

TweenPlayer* Tween::Playing() const {
  return player_ && player_->IsPlaying() ? player_.get() : nullptr;
}

Tween& Tween::With(Ease ease) {
  if (TweenPlayer* player = Playing()) player->ease = ease;
  return *this;
}

Tween& Tween::Delay(float seconds) {
  if (TweenPlayer* player = Playing()) player->delay = seconds > 0 ? seconds : 0;
  return *this;
}

Tween& Tween::Loops(int count, Loop kind) {
  if (TweenPlayer* player = Playing()) {
    // Any negative count means endless, and 0 becomes 1, since a player always makes at least one
    // pass.
    player->passes = count < 0 ? kForever : std::max(count, 1);
    player->loop = kind;
  }
  return *this;
}

Tween& Tween::Id(const Tracked& id) {
  if (TweenPlayer* player = Playing()) player->id = id;
  return *this;
}

Tween& Tween::OnComplete(Action callback) {
  if (TweenPlayer* player = Playing()) player->onComplete = std::move(callback);
  return *this;
}

Tween& Tween::OnUpdate(Action callback) {
  if (TweenPlayer* player = Playing()) player->onUpdate = std::move(callback);
  return *this;
}

bool Tween::IsPlaying() const { return Playing() != nullptr; }

void Tween::Kill() {
  // Reaches a finished player too: a member that has played its part in a looping sequence would
  // otherwise start again with the next pass.
  if (player_) player_->Kill();
}

void Tween::Complete() {
  if (TweenPlayer* player = Playing()) player->Complete();
}

void tween::Kill(const Tracked& idOrTarget) { Tweens::Current().Kill(idOrTarget); }
