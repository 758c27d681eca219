// The parts that the cash windows share.
#pragma once

#include "cash/common/rb_effects.h"
#include "cash/common/ui_alert_open.h"
#include "scenes/theme/dialog.h"
#include "scenes/theme/effects.h"

namespace theme {

// The template of a popup that opens and closes through a UIAlertOpen.
template <class T>
WindowTemplate CashPopup(void (*build)(T&, Dialog&)) {
  WindowTemplate popup = Popup(build);
  popup.build = [plain = std::move(popup.build)](Object& window) {
    window.Add<UIAlertOpen>();
    plain(window);
  };
  return popup;
}

// Makes a burst one that RBBhvParticle::Play shows, and that hides again afterwards.
inline Node<RBBhvParticle> CashBurst(const Node<ParticleSystem>& burst) {
  const auto effect = As<RBBhvParticle>(burst).Hidden();
  effect->particleType = E_RBParticleType::Visible;
  return effect;
}

}  // namespace theme
