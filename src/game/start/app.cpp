/*
 * Initialises the managers of the run one after another, and forwards each accessor to the
 * singleton of the class that it is named after.
 */
#include "game/start/app.h"

#include "cash/managers/frb_manager_server.h"
#include "cash/managers/rb_manager.h"
#include "cash/stages/frb_manager.h"
#include "framework/audio/audio_manager.h"
#include "framework/saves/game_save.h"
#include "framework/saves/time_record.h"
#include "game/tools/game_ctrl.h"
#include "ui/pools/easy_pool_mgr.h"
#include "ui/windows/msg_tip.h"
#include "ui/windows/ui_manager.h"

void App::Init() {
  TimeRecord::I().Init();
  RBManager::I().Init();
  FRBManager::I().Init();
  FRBManagerServer::I().Init();
}

// The leading :: is needed in these bodies. Inside App the bare name finds the member function,
// which hides the class of the same name.
AudioManager& App::AudioManager() { return ::AudioManager::Instance(); }
GameCtrl& App::GameCtrl() { return ::GameCtrl::Instance(); }
GameSave& App::GameSave() { return ::GameSave::Instance(); }
UIManager& App::UIManager() { return ::UIManager::Instance(); }
EasyPoolMgr& App::EasyPoolMgr() { return ::EasyPoolMgr::I(); }
TipManager& App::TipManager() { return ::TipManager::Instance(); }
