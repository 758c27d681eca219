#include "cash/common/rb_effects.h"

#include "cash/controllers/rb_ctrl.h"
#include "engine/draw/canvas.h"

void RBBhvParticle::ReturnToPool(const std::string& poolName) {
  RBCtrl::I().PutTarget(poolName, object());
}

void UIRBFlyItem::OnCreate() {
  UIFlyItem::OnCreate();
  cloneObject->SetActive(false);
  originScale_ = cloneObject->localScale;
}

Vec3 UIRBFlyItem::CopyScale() const {
  const RBCtrl* controller = RBCtrl::Find();
  const bool hasCanvas = controller && controller->canvasGame;
  return originScale_ * (hasCanvas ? controller->canvasGame->ScaleFactor() : 1);
}
