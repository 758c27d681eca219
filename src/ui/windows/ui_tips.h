// The toast window: shows every text sent as "NoticeTip", each rising and fading on its own.
#pragma once

#include <optional>
#include <string>

#include "engine/core/component.h"
#include "engine/core/math.h"

class Text;

class UITips : public Component {
 public:
  // Toasts appear where this stands.
  Handle<Text> tex;
  // The toast to clone: a canvas group whose first child carries the text.
  Handle<Object> item;

  void ShowTipsForAds(const std::string& str);

 private:
  void OnEnable() override;
  void OnStart() override { Place(); }
  Vec3 Place();

  std::optional<Vec3> pos;
};
