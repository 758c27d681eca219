// The keys of the cash event bus. An event carries nothing unless its key says so.
#pragma once

namespace RBEvents {

// With the message, a string.
inline constexpr char Relogin_Trigger[] = "RB_Relogin_Trigger";
// The value has an RB_ that the constant's name lacks, so senders and listeners should share the
// constant and not retype its name.
inline constexpr char LoginExit_Trigger[] = "RB_LoginExit_Trigger";
inline constexpr char WithDrawSucc[] = "RB_WithDrawSucc";
inline constexpr char ADRBSucc[] = "RB_ADRBSucc";
// Has no RB_ in its value, unlike ADRBSucc above and AdRBFail below.
inline constexpr char ADRB_PlayStart[] = "ADRB_PlayStart";
// Written Ad where ADRBSucc has AD, in the name and the value alike.
inline constexpr char AdRBFail[] = "RB_AdRBFail";
inline constexpr char FullScreenAd_Closed[] = "FullScreenAd_Closed";
// Carries nothing, unlike OnShowRPTips, which brings its text along.
inline constexpr char ShowTips[] = "RB_ShowTips";
// With a bool.
inline constexpr char AdLoadingState[] = "RB_AdLoadingState";
// The bool belongs to the key above alone. From here on events are empty again until the next
// note.
inline constexpr char IBUState_Dirty[] = "IBUState_Dirty";
inline constexpr char InstallAppCheck[] = "InstallAppCheck";
inline constexpr char GiveUpRedpacket[] = "GiveUpRedpacket";
inline constexpr char ClickCloseHb[] = "ClickCloseHb";
inline constexpr char OnQuestRefresh[] = "OnQuestRefresh";
inline constexpr char OnWindowClose[] = "OnWindowClose";
// With the text, a string.
inline constexpr char OnShowRPTips[] = "OnShowRPTips";
// With a bool.
inline constexpr char UserLv_Dirty[] = "UserLv_Dirty";
inline constexpr char RB_Refresh[] = "RB_Refresh";
inline constexpr char UIRBGainRedBag_Close[] = "UIRBGainRedBag_Close";
inline constexpr char RedBagGain_Double[] = "RedBagGain_Double";
inline constexpr char RequestWithDrawTaskState_Succ[] = "RequestWithDrawTaskState_Succ";
inline constexpr char RBConstOpenRBPg_Dirty[] = "RBConstOpenRBPg_Dirty";
// A different event from RB_Refresh, whose whole value it contains, so keys must be compared in
// full.
inline constexpr char FRB_Refresh[] = "FRB_Refresh";
inline constexpr char FRB_RefreshWithdrawDesc[] = "FRB_RefreshWithdrawDesc";
inline constexpr char WithdDrawAlert_Close[] = "WithdDrawAlert_Close";
inline constexpr char NextLv[] = "NextLv";
// Differs from the next key only by the word Change.
inline constexpr char FRBExtraWithdrawChange_Dirty[] = "FRBExtraWithdrawChange_Dirty";
inline constexpr char FRBExtraWithdraw_Dirty[] = "FRBExtraWithdraw_Dirty";
// With an int64_t.
inline constexpr char FRBExtrawTurntableClose[] = "FRBExtrawTurntableClose";
inline constexpr char RBWithdrawContent_Dirty[] = "RBWithdrawContent_Dirty";
inline constexpr char FRBGainRedBag_Show[] = "FRBGainRedBag_Show";
inline constexpr char FRBExtraGainRB_DataChange[] = "FRBExtraGainRB_DataChange";
inline constexpr char FRBServer_SignData_Dirty[] = "FRBServer_SignData_Dirty";
// Spelled RedPacker, while the withdrawal items key has RedPacket. A search for one misses the
// other.
inline constexpr char FRBServer_RedPackerReward_Dirty[] = "FRBServer_RedPackerReward_Dirty";
inline constexpr char FRBServer_RedPacketWithdrawalItems_Dirty[] =
    "FRBServer_RedPacketWithdrawalItems_Dirty";
inline constexpr char FRBServer_RedPackerReward_Ad_Show[] = "FRBServer_RedPackerReward_Ad_Show";
// One letter, the F, separates it from ADRBSucc.
inline constexpr char ADFRBSucc[] = "ADFRBSucc";
// Each value in this list is different. A repeated one would merge two events.
inline constexpr char RefreshAd[] = "RefreshAd";

}  // namespace RBEvents
