/*
 * Keeps the build's settings in one Global record that starts out from the ZELMORA_ build options
 * and the two texts below. I() hands that record out read-only. Override finds a field by its name
 * and changes it in place, so a reference taken from I() earlier shows the new value too.
 */
#include "framework/settings/url_config.h"

#include <fmt/core.h>

#include "build_options.h"
#include "engine/core/error.h"
#include "engine/core/global.h"
#include "engine/platform/strings.h"
#include "framework/tools/field_text.h"

namespace {

using Flavour = URLConfig::E_BuildType;

constexpr const char* kGameIntro =
    "规则说明:\n\n"
    "1.Zelmora是一款休闲解压，养成赚钱的休闲游戏。\n"
    "2.由于微信提现需要实名制，非实名用户无法支持提现，\n请务必将提现的微信号进行实名认证。\n"
    "3.提现金额通常会在24小时内到账，请耐心等待。\n"
    "4.如发现作弊，外挂等违规手段获取奖励，我方有权判\n定获得奖励无效。\n"
    "5.具体提现规则详见用户协议。";

constexpr const char* kGameRule =
    "1.“神龙赐福”活动随机对用户开放。\n\n"
    "2.获得活动资格的用户需在活动时间内集齐白龙、\n赤龙、金龙、青龙、水龙五条龙，即可获得万元\n"
    "红包。\n\n"
    "3.如果您以任何不正当手段或舞弊方式参与游戏\n活动一经发现，将对您的账号进行异常标记。\n"
    "《Zelmora》有权利采取不发放奖励、撤销相关\n游戏道具、收回游戏奖励平台认为合理的处理措\n"
    "施，如您因此产生损失，平台无需进行任何赔偿\n或补偿。不正当手段及舞弊行为包括但不限于使\n"
    "用插件、外挂、非法工具等平台认为的不正当\n手段。";

// A range check, not a list: 51 passes although it has no enumerator, and 69 fails. The build
// option and Override are both held to it.
constexpr bool IsKnown(Flavour flavour) {
  return flavour >= Flavour::kFirst && flavour <= Flavour::kLast;
}
static_assert(IsKnown(Flavour{ZELMORA_FLAVOUR}), "ZELMORA_FLAVOUR is no build flavour");

struct Settings {
  URLConfig values{.userAgreement = ZELMORA_AGREEMENT_URL,
                   .userPrivacy = ZELMORA_PRIVACY_URL,
                   .clientId_taptap = ZELMORA_TAPTAP_CLIENT_ID,
                   .gameIntro = kGameIntro,
                   .gameRule = kGameRule,
                   .type = Flavour{ZELMORA_FLAVOUR},
                   .gameName = ZELMORA_GAME_NAME,
                   .colorId = ZELMORA_COLOR_ID,
                   .isRealName = ZELMORA_REAL_NAME,
                   .isDebug = ZELMORA_DEBUG,
                   .isOpenShare = ZELMORA_SHARE,
                   .shareURL = ZELMORA_SHARE_URL,
                   .isDLApkLoad = ZELMORA_APP_DOWNLOADS,
                   .accessCode = ZELMORA_ACCESS_CODE};
};

// The overload for the type field; the other fields convert through field_text.h. The field is
// written last, so a rejected number leaves the old flavour in place.
bool ParseField(std::string_view text, Flavour& field) {
  const std::optional<int> number = ParseNumber<int>(text);
  if (!number || !IsKnown(Flavour{*number})) return false;
  field = Flavour{*number};
  return true;
}

}  // namespace

const URLConfig& URLConfig::I() { return Global<Settings>().values; }

void URLConfig::Override(std::string_view name, std::string_view value) {
  bool isKnown = false;
  Global<Settings>().values.VisitFields([&](std::string_view fieldName, auto& field) {
    if (fieldName != name) return;
    // Set before the parse, so that a bad value raises its own error and the one below is left for
    // names that match no field.
    isKnown = true;
    if (!ParseField(value, field)) {
      throw Error(fmt::format("\"{}\" is no value for the setting {}", value, name));
    }
  });
  if (!isKnown) throw Error(fmt::format("there is no setting named {}", name));
}
