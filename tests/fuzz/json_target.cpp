// The target that hands one text to the reader of every stored record and every answer.
#include "cash/legacy/redpacket_data.h"
#include "cash/managers/wechat_data_manager.h"
#include "cash/stages/frb_data_manager.h"
#include "engine/core/error.h"
#include "engine/platform/clock.h"
#include "engine/platform/json.h"
#include "framework/saves/save_repair.h"
#include "framework/saves/time_record.h"
#include "fuzz/targets.h"
#include "sdk/ads/records.h"
#include "simulator/ledger/ledger.h"

namespace fuzz {
namespace {

// Compares the second writing with the first and not with the input, which may hold spacing or an
// order of members that writing does not keep. Input that cannot be read as T is not an error.
template <class T>
void CheckRoundTrip(std::string_view input) {
  const std::optional<T> record = json::Read<T>(input);
  if (!record) return;
  const std::string written = json::Write(*record);
  const std::optional<T> again = json::Read<T>(written);
  if (!again || json::Write(*again) != written) {
    throw Error("a " + TypeName(typeid(T)) + " does not read back as it was written");
  }
}

template <class... Records>
void CheckRoundTrips(std::string_view input) {
  (CheckRoundTrip<Records>(input), ...);
}

}  // namespace

void Json(std::string_view input) {
  using namespace DorvNative::Ads;
  // Each type gets the same input in turn, and the first one to throw ends the run for the rest.
  CheckRoundTrips<GameSave::SaveData, TimeData, RBSDKWrapper::FRBData, WeChatData,
                  DorvNative::RedPacket::RedpacketData, simulator::Ledger, CoinsChangeData,
                  CoinChangeBaseData, RewardRateConfig, WithDrawMissionData,
                  WithDrawMissionFalseData, TxRecordMissionData, SignTaskListData, ApkInfoListData>(
      input);

  if (const auto save = json::Read<GameSave::SaveData>(input)) {
    const GameSave::SaveData repaired = Repaired(*save);
    // One repair has to be enough: repairing the repaired save must change nothing, or every start
    // could alter the save again.
    if (Repaired(repaired) != repaired) throw Error("a repaired save needs another repair");
    // The date is not used; the call is here for an error that it may raise on a time that repair
    // let through.
    LocalTime::Parse(repaired.signTime);
  }
}

}  // namespace fuzz
