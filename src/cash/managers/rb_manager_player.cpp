// The red-bag manager's view of the player: login, avatar, level, sharing and recommended apps.
#include <algorithm>
#include <array>

#include "cash/common/service.h"
#include "cash/managers/rb_manager.h"
#include "cash/managers/wechat_data_manager.h"
#include "cash/stages/frb_data_manager.h"
#include "engine/draw/image.h"
#include "engine/draw/text.h"
#include "engine/platform/download.h"
#include "engine/platform/store.h"
#include "engine/platform/strings.h"
#include "framework/events/rb_event_manager.h"
#include "framework/settings/url_config.h"
#include "framework/tools/capped.h"
#include "sdk/keys/rb_ad_type.h"
#include "sdk/keys/rb_events.h"

namespace RBSDKWrapper {
namespace {

constexpr const char* kLoginStateKey = "wechatLoginState";
constexpr int kShareToFriends = 0, kShareToMoments = 1;

// So many days of play earn a bonus of so many percent.
constexpr std::array stageArr{2, 4, 7};
// Each entry belongs to the one at the same place in stageArr, so the two must stay equally long.
// The days must also ascend, as they are searched by halving.
constexpr std::array stageAddArr{5, 10, 15};

}  // namespace

void RBManager::WxLogin(Action loginSucc, std::function<void(const std::string&)> loginFail) {
  // The first text is the avatar's address on success and the error message on failure.
  Service().WxLogin([=, this](bool succeeded, const std::string& avatarOrError,
                              const std::string& userName, int, int) {
    if (succeeded) {
      // Profile and login flag are both stored before loginSucc runs, so it can rely on them.
      WeChatDataManager::Instance().SaveLogin(avatarOrError, userName);
      set_IsWeChatLogin(true);
      if (loginSucc) loginSucc();
    } else if (loginFail) {
      loginFail(avatarOrError);
    }
  });
}

// Reads the flag in the game's store, which is kept apart from IssiginweChat in the saved profile;
// the setter below does not touch the profile.
bool RBManager::IsWeChatLogin() const { return Store::Game().GetFlag(kLoginStateKey); }

void RBManager::set_IsWeChatLogin(bool isLoggedIn) {
  Store::Game().SetFlag(kLoginStateKey, isLoggedIn);
}

// Runs across frames while the avatar downloads. Without an address the image is left as it was;
// after a failed download it stays hidden.
Routine RBManager::LoadWechatHead(Handle<Image> imgHeader, Vec2 /*size*/) {
  const std::string address = WeChatDataManager::Instance().weChatData.iconURL;
  if (address.empty()) co_return;
  // Without a sprite it would be drawn as a blank square.
  imgHeader->sprite = {};
  imgHeader->SetEnabled(false);

  const Download download(address);
  while (!download.IsDone()) co_await NextFrame();
  if (!download.Failure().empty()) co_return Log("{}", download.Failure());

  const Sprite head = Sprite::Decode(download.Bytes());
  // The image may have gone during the wait, so its handle is tested before use. The cached avatar
  // is replaced only once a new one has decoded.
  if (!head || !imgHeader) co_return;
  imgHeader->sprite = WeChatDataManager::Instance().CacheHeadTexture = head;
  imgHeader->SetEnabled(true);
}

std::string RBManager::GetUserName() const {
  return WeChatDataManager::Instance().weChatData.wechatname;
}

std::string RBManager::GetUid() const { return Service().GetUid(); }
std::string RBManager::GetQQ() const { return Service().GetQQ(); }
bool RBManager::IsNew() const { return Service().IsNew(); }
bool RBManager::IsFake() const { return Service().IsFake(); }

// In test mode the test level is added to the real one, not put in its place.
int RBManager::roleLv() const {
  const FRBDataManager& record = FRBDataManager::I();
  return AddCapped(roleLv_, record.isUseTestData() ? record.userLvTest() : 0);
}

void RBManager::UserUpgrade(int lv) {
  roleLv_ = lv;
  RBEventManager::Dispatcher(RBEvents::UserLv_Dirty, false);
}

void RBManager::SetContinuePlayAdd(int dayCur, Text* txtAddDesc, Text* txtAddToday) {
  // Counts the stages already reached, a stage's own day included. Day 4 gives 2: today's bonus is
  // stageAddArr[1], 10%, and the next goal is 7 days for 15%. Day 1 gives 0, which hides today's
  // text, and day 7 gives 3, the top stage.
  const size_t reached = std::ranges::upper_bound(stageArr, dayCur) - stageArr.begin();
  if (txtAddToday) {
    txtAddToday->object().SetActive(reached > 0);
    if (reached > 0) txtAddToday->text = fmt::format("今日加成{0}%", stageAddArr[reached - 1]);
  }
  // Either text may be null, so a window can show just one of them.
  if (!txtAddDesc) return;
  txtAddDesc->text =
      reached < stageArr.size()
          ? fmt::format("累计游戏{0}天，红包券加成{1}%", stageArr[reached], stageAddArr[reached])
          : fmt::format("累计游戏超过{0}天,红包券加成已满级", stageArr.back());
}

void RBManager::ShareFriends() { Service().Share(URLConfig::I().shareURL, kShareToFriends); }
void RBManager::ShareMoments() { Service().Share(URLConfig::I().shareURL, kShareToMoments); }
void RBManager::RequestPermissions() { Service().RequestPermissions(); }
void RBManager::RequestCalendarPermission() { Service().RequestCalendarPermission(); }

// The gain window's tip is the one of the reward that it shows, not of the last video.
void RBManager::AppInstallRewardCallback(const CoinsChangeData& data) {
  coinsChangeData = data;
  rbVideoTips = data.tips;
  mAdType_ = RBAdType::InstallApp;
  // No answer is passed, so Answered() builds one from mAdType_, which must be set by now. For the
  // same reason the event is not kept for a later scene.
  Announce(RBEvents::ADRBSucc);
}

std::optional<ApkInfoListData> RBManager::GetDLApkInfo() const { return Service().GetDLApkInfo(); }
void RBManager::StartTargetApk() { Service().StartTargetApk(); }

// Text that does not decode, or bytes that are no picture, leave the present sprite in place.
void RBManager::LoadBase64Img(Image& imgTarget, std::string_view base64, Vec2 /*size*/) {
  const auto bytes = DecodeBase64(base64);
  if (!bytes || bytes->empty()) return;
  if (const Sprite picture = Sprite::Decode(*bytes)) imgTarget.sprite = picture;
}

}  // namespace RBSDKWrapper
