/*
 * Loads and saves the player's profile as one whole record under a single key. A login changes the
 * profile in memory and saves it at once, keeping its other fields.
 */
#include "cash/managers/wechat_data_manager.h"

#include "framework/saves/stored_record.h"

namespace DorvNative::Ads {
namespace {

constexpr const char* kProfileKey = "weChat_data";

}  // namespace

void WeChatDataManager::LoadData() { LoadRecord(kProfileKey, weChatData); }

void WeChatDataManager::SaveData() const { SaveRecord(kProfileKey, weChatData); }

void WeChatDataManager::SaveLogin(std::string iconURL, std::string userName) {
  weChatData.IssiginweChat = true;
  weChatData.iconURL = std::move(iconURL);
  weChatData.wechatname = std::move(userName);
  SaveData();
}

}  // namespace DorvNative::Ads
