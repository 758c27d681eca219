// The legacy withdraw page and its strip of amounts. It never pays: a request only brings a tip.
#pragma once

#include <array>
#include <string_view>

#include "engine/core/component.h"
#include "ui/controls/ui_base_tab.h"

class Text;
class Toggle;
class UIPopAnimate;

namespace DorvNative::RedPacket {

class UIWithdraw : public Component {
 public:
  Handle<UIPopAnimate> pop;
  Handle<Toggle> userRuleToggle;
  Handle<Text> moneyText, idText;

  void Init(Action closeCallback);
  void Close();
  // "agreement", "privacy", "record", "withdraw" or "close".
  void OnButtonDown(std::string_view type);

 private:
  Action onWindowClose_;
};

// Each tab has a UIFrameIndex, its amount's text as first child and a tag as second.
class UIMoneySelectionTab : public UIBaseTab {
 public:
  // In yuan.
  static constexpr std::array kAmounts{100, 200, 300, 500};

  int selectionIndex = 0;

  void UpdateTabState(Object& obj, bool isSelected) override;

 private:
  void OnStart() override;
};

}  // namespace DorvNative::RedPacket
