// Runs a money button's action on release, and tells the service where the button was touched.
#pragma once

#include <memory>
#include <string>

#include "engine/core/object.h"
#include "engine/platform/record.h"

struct PointerEvent;

namespace DotTargetClick {

// Touches are measured from the button's top left corner, and that from the screen's.
struct PositionData {
  std::string type, caseType;
  std::string actionDownX, actionDownY, actionUpX, actionUpY;
  std::string viewOriginRawX, viewOriginRawY, viewWidth, viewHeight;
  std::string canvasHeight;
  RECORD_FIELDS(type, caseType, actionDownX, actionDownY, actionUpX, actionUpY, viewOriginRawX,
                viewOriginRawY, viewWidth, viewHeight, canvasHeight)
};

struct DotTargetClickedType {
  static constexpr const char* Withdraw = "withdraw";
  static constexpr const char* WithDraw_FRB = "withDraw_FRB";
  static constexpr const char* WithDraw_RB = "withDraw_RB";
  static constexpr const char* Withdraw_CashTip = "withdraw_CashTip";
  static constexpr const char* RedBag_Sign = "redBag_Sign";
  static constexpr const char* RedBag_PassLv = "redBag_PassLv";
  static constexpr const char* RedBag_Open = "redBag_Open";
  static constexpr const char* RedBag_GainDouble = "redBag_GainDouble";
  static constexpr const char* RedBag_Barrier = "redBag_Barrier";
};

// Lives for as long as the button that it is bound to.
class DotTargetClicked : public std::enable_shared_from_this<DotTargetClicked> {
 public:
  using PointerCallback = std::function<void(const PointerEvent&)>;

  // A new reporter every time, so that each button has its own.
  static DotTargetClicked& I();

  // Either action may be null.
  void SetEventTriggerListener(Object& go, std::string caseType, std::string type, Action btnDown,
                               Action btnUp);
  // Adds the two callbacks as they are, and reports nothing.
  void SetEventTriggerListener(Object& go, std::string type, std::string caseType,
                               PointerCallback onDown, PointerCallback onUp);

  void OnTargetClickedDown(const PointerEvent& event);
  void OnTargetClickedUp(const PointerEvent& event);
  // Notes the pointer's place, and on a release sends the report.
  void GetPosition(const Object& button, bool isDown, const std::string& type = "",
                   const std::string& caseType = "");

 private:
  Handle<Object> targetGo_;
  std::string type_ = "0", caseType_;
  Action btnDown_, btnUp_;
  PositionData positionData_;
};

}  // namespace DotTargetClick

using DotTargetClick::DotTargetClicked;
using DotTargetClick::DotTargetClickedType;

// The usual binding: a click sound on press, and `action` on release, wherever the finger lifts.
// The action may capture the window that the button is in.
void BindMoneyButton(Object& button, std::string caseType, Action action);
