// What the legacy red packets announce on the general bus.
#pragma once

namespace DorvNative::RedPacket {

struct RedpacketEvents {
  static constexpr const char* OnWindowClose = "OnWindowClose";
  static constexpr const char* GiveUpRedpacket = "GiveUpRedpacket";
  static constexpr const char* ClickCloseHb = "ClickCloseHb";
  static constexpr const char* OnQuestRefresh = "OnQuestRefresh";
  static constexpr const char* OnShowRPTips = "OnShowRPTips";  // the tip's text
};

}  // namespace DorvNative::RedPacket
