// The board of daily quests, each of whose rewards is claimed with a video.
#pragma once

#include <string_view>

#include "engine/core/component.h"

class UIPopAnimate;

namespace DorvNative::RedPacket {

class UIQuestBoard : public Component {
 public:
  Handle<UIPopAnimate> pop;
  // Holds one row to a quest, by its id.
  Handle<Object> layout;
  // The row to clone, with the children "TextTitle", "TextProgress", "TextReward", "BarProgress"
  // and "Button", which has a UIFrameIndex, a Text and a BhvSine.
  Handle<Object> layoutCell;

  void Init();
  void Refresh();
  // Adds rows until there are `total`.
  void FillChildren(int total);
  void OnTouchCell(int index);
  void Close();
  // Only "close" does anything.
  void OnButtonDown(std::string_view type);
  // For trying the board out: moves four of the quests on by one.
  void TestIII();

 private:
  void OnDisable() override;

  void GoTo(int questId);
  void Claim(int questId);
};

}  // namespace DorvNative::RedPacket
