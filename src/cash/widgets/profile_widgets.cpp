/*
 * Loads the avatar at start and again when the withdrawal tiers arrive, and sets up the QQ line on
 * enabling.
 */
#include "cash/widgets/profile_widgets.h"

#include "cash/managers/rb_manager.h"
#include "engine/core/object.h"
#include "engine/draw/text.h"
#include "framework/events/rb_event_manager.h"
#include "sdk/keys/rb_events.h"

void UIBtnHeader::OnEnable() {
  WhileEnabled(RBEventManager::Subscribe(RBEvents::RequestWithDrawTaskState_Succ, *this,
                                         &UIBtnHeader::LoadHead));
}

void UIBtnHeader::LoadHead() { Start(RBManager::I().LoadWechatHead(imgHeader, size)); }

void UIQQInfoSetting::OnEnable() {
  const std::string group = RBManager::I().GetQQ();
  // Tested only on enabling, so a later change shows when the component is next enabled.
  const bool isShown = !group.empty() && RBManager::I().isShowQQ;
  if (isShown) txtQQ->text = group;
  goRoot->SetActive(isShown);
}
