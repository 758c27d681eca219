// The settings that are fixed when the program is built, by the options in cmake/settings.cmake.
#pragma once

#include <string>
#include <string_view>

#include "engine/platform/record.h"

struct URLConfig {
  // The build flavour: one number for each app that shares this code.
  enum class E_BuildType { kFirst = 0, kZelmora = 50, kLast = 68 };

  static const URLConfig& I();

  // Changes one setting for this application only; call it before the game launches. A flag is
  // true, false, 1 or 0. Raises an error for an unknown name or a value that does not fit.
  static void Override(std::string_view name, std::string_view value);

  std::string userAgreement;
  std::string userPrivacy;
  std::string clientId_taptap;
  std::string gameIntro;
  std::string gameRule;
  E_BuildType type;
  std::string gameName;
  int colorId;
  bool isRealName;
  bool isDebug;
  bool isOpenShare;
  std::string shareURL;
  bool isDLApkLoad;
  // Opens the tuning panel.
  std::string accessCode;

  RECORD_FIELDS(userAgreement, userPrivacy, clientId_taptap, gameIntro, gameRule, type, gameName,
                colorId, isRealName, isDebug, isOpenShare, shareURL, isDLApkLoad, accessCode)
};
