/*
 * Gives each tracked thing a shared lifeline, freed when its last holder lets go.
 */
#include "engine/core/handle.h"

#include "engine/core/error.h"

LifelineRef LifelineRef::Make() { return LifelineRef(new Lifeline); }

void LifelineRef::Release() {
  if (--line_->holders == 0) delete line_;
}

Tracked::Tracked() : line_(LifelineRef::Make()) { line_.get()->target = this; }

// While a twin is set, copying the original's reference yields that twin, so handles already
// copied to it find this object.
Tracked::Tracked(const Tracked& original)
    : line_(original.line_.get()->twin ? original.line_ : LifelineRef::Make()) {
  line_.get()->target = this;
}

void ThrowEmptyHandle() {
  throw Error("used a handle that is unset or whose target was destroyed");
}
