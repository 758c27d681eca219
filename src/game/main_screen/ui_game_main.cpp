// The main screen's frame: its first fill, its start, its events and its named buttons.
#include "game/main_screen/ui_game_main.h"

#include "cash/apps/ui_rb_game_recommended.h"
#include "cash/controllers/frb_server_ctrl.h"
#include "cash/controllers/rb_ctrl.h"
#include "cash/managers/frb_manager_server.h"
#include "cash/managers/rb_manager.h"
#include "cash/offers/red_bag_offers.h"
#include "cash/packets/ui_frb_intelligent_forecast.h"
#include "cash/page/ui_tx_page.h"
#include "cash/popups/small_popups.h"
#include "cash/popups/ui_user_lv_up.h"
#include "engine/draw/canvas.h"
#include "engine/draw/image.h"
#include "engine/draw/text.h"
#include "engine/platform/device.h"
#include "engine/widgets/button.h"
#include "framework/audio/audio_manager.h"
#include "framework/events/global_event.h"
#include "framework/events/rb_event_manager.h"
#include "framework/tools/capped.h"
#include "framework/tools/string_tool.h"
#include "game/board/fish_item.h"
#include "game/collections/collections.h"
#include "game/game_manager.h"
#include "game/main_screen/speed_up.h"
#include "game/owed_rewards.h"
#include "game/popups/ui_shop.h"
#include "game/popups/video_offers.h"
#include "game/settings/ui_setting.h"
#include "game/tutorial/ui_guide_tutorial.h"
#include "sdk/ads/ad_manager.h"
#include "sdk/keys/rb_ad_type.h"
#include "sdk/keys/rb_events.h"
#include "ui/fly/ui_image_fly_to.h"
#include "ui/windows/ui_manager.h"

namespace {

// The banner's height, in pixels of a screen of 160 dots per inch.
constexpr float kBannerDp = 60;
// The add-coins offer, in prices of the buy button's fish.
constexpr double kOfferedPrices = 5.5;

template <class Window>
Window& Open() {
  return *UIManager::Instance().OpenWindow<Window>();
}

}  // namespace

UIGameMain& UIGameMain::Current() { return Open<UIGameMain>(); }

// Current would open the window, so this asks first whether it is open. Code that can run without
// a main screen, such as a late video payment, has to come through here.
UIGameMain* UIGameMain::Find() {
  if (!UIManager::HasInstance() || !UIManager::Instance().IsWindowOpen<UIGameMain>()) {
    return nullptr;
  }
  return &Current();
}

void UIGameMain::OnEnable() {
  // Each subscription is handed to WhileEnabled, so that it is tied to the time that this
  // component is enabled. The two below belong to RBEventManager and cannot go through this
  // helper.
  const auto hear = [this](const char* key, auto handler) {
    WhileEnabled(GlobalEvent::Subscribe(key, *this, handler));
  };
  hear(GlobalEvents::GetFlyCoin, &UIGameMain::FlyCoin);
  hear(GlobalEvents::GetCashRpRefresh, &UIGameMain::FlyCashToRefreshTex);
  hear(GlobalEvents::GetRealRpRefresh, &UIGameMain::FlyRealRPToRefreshTex);
  hear(GlobalEvents::DragToDelete, &UIGameMain::OnDragToDeleteBtn);
  hear(GlobalEvents::AddCoinToEnd, &UIGameMain::FlyCoinAni);
  hear(GlobalEvents::CoinFishAddCoin, &UIGameMain::CoinFishAddCoin);
  hear(GlobalEvents::OnDragToDelete, &UIGameMain::DragToDelete);
  hear(GlobalEvents::OnDragToPool, &UIGameMain::DragFishToPool);
  hear(GlobalEvents::OnDragEnd, &UIGameMain::OnDragEnd);
  hear(GlobalEvents::BeginDragFish, &UIGameMain::BeginDragFish);
  hear(GlobalEvents::EndDragFish, &UIGameMain::EndDragFish);
  WhileEnabled(
      RBEventManager::Subscribe(RBEvents::UserLv_Dirty, *this, &UIGameMain::RefreshRoleLv));
  WhileEnabled(RBEventManager::Subscribe(RBEvents::FRBServer_SignData_Dirty, *this,
                                         &UIGameMain::OnSignDataDirty));
}

// The first fill comes before the owed boosts, because Boost calls RefreshFish again, this time
// without the first-in-game flag.
void UIGameMain::Init() {
  DorvNative::Ads::RPAdManagerWrapper::Instance().ShowBanner();
  RefreshFish(true);
  RefreshLevelAward();
  RefreshMixCount();
  FlyCoin(false);
  Start(RefillPond());
  // The flag is true once the tutorial is done: only then does the bubble appear here, and until
  // then the tutorial opens instead.
  if (GameSave::Data().isTutorial) {
    FirstToShowQipao();
  } else {
    Open<UIGuideTutorial>().Init();
  }
  // True sets the number alone; false would also open the level-up popup.
  RefreshRoleLv(true);
  MoreGameBtn->object().SetActive(false);
  ShowOwedUnlocks();
  StartOwedBoosts();
}

void UIGameMain::StartOwedBoosts() {
  OwedRewards& owed = OwedRewards::I();
  // The exchange clears each flag before its boost starts, so a later main screen cannot start the
  // same boost again.
  if (std::exchange(owed.autoMix, false)) UIAuoMix::RunAutoMix();
  if (std::exchange(owed.speedUp, false)) speedItem->Boost();
}

void UIGameMain::OnStart() {
  shareBtn->SetActive(RBManager::I().isOpenShare);
  NodeRecordCtrl::I() = {moneyRoot, canvas};
  RBCtrl::I().canvasGame = canvas;
  AudioManager::Instance().PlayBGM("bgm0");

  // One switch decides on all the cash parts of the screen and on the sign-in manager's isOpen;
  // the check-in button is hidden in either case.
  const bool showsCash = GameManager::Instance().isShowFakeRp;
  for (const auto& part : {fakeRpOBJ, levelUpBtn, mixCountBg, dragonAc}) part->SetActive(showsCash);
  checkInBtn->SetActive(false);
  FRBManagerServer::I().isOpen = showsCash;

  // Pictures and splashes are listed in the order of their parents' children, which ties a list
  // index to a cell. Reordering those children in the scene would pair a cell with the wrong
  // picture or splash.
  for (Object* picture : jumpIcon->Children()) {
    jumpIconList.emplace_back(picture);
    picture->SetActive(false);
  }
  for (Object* splash : endJumpPos->Children()) listPartical.emplace_back(splash);
  WireCells();
  MeasureBubblePath();
}

void UIGameMain::OnUpdate() {
  LiftAboveBanner();
  MoveBubble();
  // The gift timers are not advanced here during auto-merge: they stand still and go on from where
  // they were when it ends.
  if (isAutoMix) {
    CountAutoMixDown();
  } else {
    AdvanceGiftTimers();
  }
}

// Every frame, since a window can change its shape.
void UIGameMain::LiftAboveBanner() {
  UIRoot->Stretch();
  // The anchor is a share of the screen's height, so the banner's height is turned into pixels and
  // then divided. At 320 dpi on a screen 1920 pixels high, 60 becomes 120 pixels, and the anchor
  // 0.0625.
  UIRoot->anchorMin.y = Device::Current().dpi / 160 * kBannerDp / ScreenSize().y;
}

// The button's name picks the action, so renaming a button in the scene cuts it off from its
// branch. A name that matches nothing only plays the click.
void UIGameMain::ClickButtonDown(const std::string& name) {
  PlaySound("click");
  if (name == "buy") {
    BuyFish(buyLevel);
  } else if (name == "addCoinBtn") {
    // The offer grows with the fish on the buy button: at a price of 1000 it is 5500 coins.
    Open<UIAddCoin>().Init(kOfferedPrices * board::PriceOf(buyLevel));
  } else if (name == "shop") {
    Open<UIShop>().Init();
  } else if (name == "autoBtn") {
    Open<UIAuoMix>().Init();
  } else if (name == "closeAutoMixBtn") {
    StopAutoMix();
  } else if (name == "qipao") {
    PopBubble();
  } else if (name == "TxPage" || name == "cashTxBtn") {
    Open<UITXPage>().Init();
  } else if (name == "levelUpRpBtn") {
    Open<UILevelUpAward>().Init();
  } else if (name == "map") {
    Open<UIFishMap>().Init();
  } else if (name == "activityBtn") {
    Open<UIDragonActivity>().Init();
  } else if (name == "shareBtn") {
    Open<UIRBShare>().Open();
  } else if (name == "BtnMoreGame") {
    Open<UIRBGameRecommended>().Open();
  } else if (name == "set") {
    Open<UISetting>().Init();
  }
}

void UIGameMain::OpenRedBagOffer(Offer offer) {
  // In this state the forecast popup replaces the red packet, whichever offer was asked for.
  if (!RBManager::I().isOpen && RBManager::I().IsIBU()) {
    Open<UIFRBIntelligentForecast>().Open(RBAdType::RedBag_Fly);
    return;
  }
  using Kind = UIRBPassLvRedBag::E_RBPopUpType;
  Open<UIRBPassLvRedBag>().Open(offer == Offer::kFromBubble ? Kind::OpenRB : Kind::Pass, true);
}

// Shows the award of the first listed level that is still ahead. Saved levels count from 0 and the
// list from 1, hence the added one: with unLockLevel 4 and levels 5 and 8, the 5 is passed over
// and the award for 8 is shown. The levels must ascend, and awardNumList needs an entry for each.
// With no level ahead, the label keeps its text.
void UIGameMain::RefreshLevelAward() {
  const GameManager& manager = GameManager::Instance();
  const int highestShown = GameSave::Data().unLockLevel + 1;
  for (size_t i = 0; i < manager.awardLevelList.size(); ++i) {
    if (manager.awardLevelList[i] <= highestShown) continue;
    levelUpAwardNumTex->text = fmt::format("{}元", manager.awardNumList.at(i));
    return;
  }
}

void UIGameMain::FlyRealRPToRefreshTex(bool) { RBEventManager::Dispatcher(RBEvents::RB_Refresh); }

void UIGameMain::RefreshRoleLv(bool isInit) {
  const int level = RBManager::I().roleLv();
  // Outside the first fill the level has just risen, so the popup is given the level before it: at
  // level 5 it opens with 4, while the label shows 5.
  if (!isInit) {
    trsUserLvUp->SetActive(true);
    trsUserLvUp->Need<UIUserLvUp>().Open(SubtractCapped(level, 1));
  }
  txtUserLv->text = std::to_string(level);
}

// The count starts at 1 and is raised before it is sent, so the first call reports 2. It is this
// screen's own count and is not read from roleLv.
void UIGameMain::LV() { RBManager::I().UserUpgrade(++num); }

void UIGameMain::OnSignDataDirty() {
  const auto& task = FRBManagerServer::I().signTaskData;
  // Without task data nothing is due, and the red dot goes out.
  const bool isDue = task && !task->todayAlreadyClockIn;
  redDotSign->SetActive(isDue);
  // The sign-in popup's flag is cleared only when a sign-in is due, the user is not new and the
  // tutorial is done.
  if (isDue && !RBManager::I().IsNew() && GameSave::Data().isTutorial) {
    FRBServerCtrl::I().isSignPopUp = false;
  }
}

// The sprite is set on the copies before Emit, so that whichever of them flies already shows this
// dragon.
void UIGameMain::DragonFly(int index) {
  // The pool's template too, in case it has to make another copy.
  for (Object* copy : dragonFly->object().Children()) {
    copy->Find("dragonIcon")->Need<Image>().sprite = GameManager::Instance().GetDragonSprite(index);
  }
  dragonFly->Emit();
}

void UIGameMain::PlaySound(const std::string& name) { AudioManager::Instance().Play(name); }

void UIGameMain::Toast(const std::string& text) {
  GlobalEvent::Dispatcher(GlobalEvents::NoticeTip, text);
}

std::string UIGameMain::CoinsText(double coins) { return StringTool::FormatKMBT(coins, "F0"); }
