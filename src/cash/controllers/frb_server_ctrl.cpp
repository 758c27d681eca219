#include "cash/controllers/frb_server_ctrl.h"

#include "cash/common/cash_host.h"
#include "cash/managers/frb_manager_server.h"
#include "cash/managers/rb_manager.h"
#include "cash/packets/ui_frb_suprice_gain.h"
#include "cash/packets/ui_game_redpackge.h"
#include "framework/events/rb_event_manager.h"
#include "framework/saves/game_save.h"
#include "sdk/keys/rb_events.h"
#include "ui/windows/ui_manager.h"

namespace RBSDKWrapper {
namespace {

constexpr float kWelcomeDelay = 0.1f;
constexpr const char* kStateNames[] = {"None", "Ad", "Turntable"};

void ShowWelcomePacket() {
  const FRBManagerServer& server = FRBManagerServer::I();
  if (!server.isOpen) return;
  UIManager::Instance().GetWindow<UIFRBSupriceGain>()->Open(server.GetNewUserRedPacket());
}

}  // namespace

FRBServerCtrl& FRBServerCtrl::I() { return *Global<Handle<FRBServerCtrl>>(); }

void FRBServerCtrl::OnCreate() { Global<Handle<FRBServerCtrl>>() = *this; }

void FRBServerCtrl::OnEnable() {
  using Bus = RBEventManager;
  WhileEnabled(Bus::Subscribe(RBEvents::FRBServer_RedPackerReward_Dirty, *this,
                              &FRBServerCtrl::OnRedPackerRewardDirty));
  WhileEnabled(Bus::Subscribe(RBEvents::AdLoadingState, *this, &FRBServerCtrl::AdLoadingState));
}

void FRBServerCtrl::OnStart() {
  FRBManagerServer& server = FRBManagerServer::I();
  // A tutorial that is still to come ends with the packet.
  if (RBManager::I().IsNew() && server.GetNewUserRedPacket() > 0 && GameSave::Data().isTutorial) {
    After(kWelcomeDelay, ShowWelcomePacket);
  }
  server.GetSignTask4Kesti();
  server.GetRedPacketWithdrawalItems();
}

void FRBServerCtrl::OnRedPackerRewardDirty() {
  Log("OnRedPackerRewardDirty: enter begin");
  const FRBManagerServer& server = FRBManagerServer::I();
  if (!server.IsGainRedPacketReward()) return;
  Log("OnRedPackerRewardDirty: enter : {}", kStateNames[static_cast<int>(server.rewardState)]);

  switch (server.rewardState) {
    case E_FRBServerState::None:
      UIManager::Instance().OpenWindow<UIGameRedpackge>()->Init(server.coinChangeData->number,
                                                                ICashHost::I().isReawd);
      break;
    case E_FRBServerState::Ad:
      RBEventManager::Dispatcher(RBEvents::FRBServer_RedPackerReward_Ad_Show);
      break;
    case E_FRBServerState::Turntable:
      RBEventManager::Dispatcher(RBEvents::FRBExtraGainRB_DataChange);
      break;
  }
}

}  // namespace RBSDKWrapper

void TestFRB::btn() { testPanel->SetActive(!testPanel->IsActive()); }

void TestFRB::OnBtnClick(Object& button) {
  FRBManagerServer& server = FRBManagerServer::I();
  const std::string& name = button.name;
  if (name == "btnWithdrawReward") server.GetRedPacketReward();
  if (name == "btnWithdrawList") server.GetRedPacketWithdrawalItems();
  if (name == "btnSignList") server.GetSignTask4Kesti();
  if (name == "btnSignReward") server.GetSignReward(1);
  if (name == "btnSign") server.DoSign();
  if (name == "btnCoin") Log("coinsTotal = {}", server.coinsTotal());
  if (name == "btnCent") Log("moneyTotal = {}", server.moneyTotal());
  if (name == "btnUserLv") Log("roleLv = {}", RBManager::I().roleLv());
  if (name == "btnNew") Log("newUserRedPacket = {}", server.GetNewUserRedPacket());
}
