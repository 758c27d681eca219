// What the game can learn from, and ask of, the machine. The host fills it in; a test may too.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/platform/haptics.h"

struct Device {
  static Device& Current();

  // 0 is a machine with no Java side.
  int platform = 11;
  std::string model = "Desktop";
  // A language tag, as "zh-CN" or "en".
  std::string language = "zh-CN";
  Vec3 acceleration{0};
  Haptics haptics;

  // The screen as the game sees it, with its origin at the bottom left.
  static constexpr float kScreenWidth = 1080, kShortestScreen = 1920, kTallestScreen = 2400;
  Vec2 screen{kScreenWidth, kShortestScreen};
  Insets unsafeEdges;
  float dpi = 420;
  Rect SafeArea() const;

  void CopyToClipboard(std::string text);
  // Opens an http or https address, or a page that ships with the game, named by its path under
  // the assets folder ("pages/privacy.html"). Refuses anything else; an empty address quietly.
  // False when it was refused, or when the host has nothing to open it with. When the host's
  // opener fails afterwards, as one with no browser to hand the address to does, `onFailure` runs
  // at the start of a later frame.
  bool OpenAddress(std::string_view address, Action onFailure = nullptr);

  // The last of each. A page of the game's own is opened by its "file://" address.
  std::string clipboard, openedAddress;

  // The host's hands. Empty without a host. The opener answers whether it could start, and runs
  // the action when it fails after that.
  std::function<void(const std::string&)> onCopy;
  std::function<bool(const std::string&, Action)> onOpenAddress;
};

inline Vec2 ScreenSize() { return Device::Current().screen; }
