// A recommended app, wherever it is shown.
#pragma once

#include "sdk/ads/records.h"

class Image;
class Text;

// Either text may be null.
void ShowApp(const DorvNative::Ads::ApkInfoData& app, Image& icon, Text* name, Text* state);

// Launches an installed app, and leaves any other to the service to download.
void OpenApp(const DorvNative::Ads::ApkInfoData& app);
