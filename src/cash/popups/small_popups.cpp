/*
 * Routes button presses by the button's object name: sharing goes to RBManager, while the other
 * two popups do their work in Close.
 */
#include "cash/popups/small_popups.h"

#include "cash/managers/rb_manager.h"
#include "engine/core/application.h"

void UIRBShare::OnBtnClick(Object& button) {
  if (button.name == "btnWx") RBManager::I().ShareFriends();
  if (button.name == "btnShare") RBManager::I().ShareMoments();
  if (button.name == "btnClose") Close();
  PlayCashClick();
}

void UICalendarRequest::Close() {
  // Tied to closing, so the request does not depend on which caller closes the popup.
  RBManager::I().RequestCalendarPermission();
  PopOut();
}

void UICalendarRequest::OnBtnClick(Object& button) {
  if (button.name == "btnSure") Close();
}

void UIRBIIIegalDeviceTips::Close() {
  Application::Current().RequestQuit();
  PopOut();
}

void UIRBIIIegalDeviceTips::OnBtnClick(Object& button) {
  if (button.name != "btnSure") return;
  PlayCashClick();
  Close();
}
