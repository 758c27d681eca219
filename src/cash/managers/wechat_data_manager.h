// The player's WeChat profile, and the tiers and records that the service last sent.
#pragma once

#include <string>
#include <vector>

#include "engine/draw/sprite.h"
#include "framework/singletons/component_singleton.h"
#include "sdk/ads/records.h"

namespace DorvNative::Ads {

struct withDrawRecord {
  std::string withDrawTime;
  float withDrawMoney = 0;
  RECORD_FIELDS(withDrawTime, withDrawMoney)
};

struct WeChatData {
  bool IssiginweChat = false;
  std::string iconURL;
  std::string wechatname;
  int usercoins = 0;
  int usernumber = 0;
  std::vector<withDrawRecord> withDrawRecordList;
  RECORD_FIELDS(IssiginweChat, iconURL, wechatname, usercoins, usernumber, withDrawRecordList)
};

class WeChatDataManager : public DorvUtils::PersistentSingleton<WeChatDataManager> {
 public:
  WeChatData weChatData;
  // The avatar that was downloaded last.
  Sprite CacheHeadTexture;
  // Neither of these is saved.
  WithDrawMissionData withDrawMissionData;
  TxRecordMissionData txRecordmissionData;

  // The load hook.
  static void Init() { Instance().LoadData(); }

  void LoadData();
  void SaveData() const;
  // Notes a successful login in the profile and saves that.
  void SaveLogin(std::string iconURL, std::string userName);
};

}  // namespace DorvNative::Ads

using DorvNative::Ads::WeChatDataManager;
