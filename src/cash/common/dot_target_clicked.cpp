#include "cash/common/dot_target_clicked.h"

#include "cash/common/rb_audio_type.h"
#include "cash/common/service.h"
#include "cash/controllers/rb_ctrl.h"
#include "engine/core/global.h"
#include "engine/core/log.h"
#include "engine/draw/canvas.h"
#include "engine/input/input.h"
#include "engine/platform/device.h"
#include "engine/platform/json.h"
#include "ui/input/event_trigger_listener.h"

namespace DotTargetClick {
namespace {

std::string Number(float value) { return fmt::format("{:.7g}", value); }

// The game's canvas, or the bare screen until the main screen has handed that over.
struct CanvasMeasures {
  Vec2 scale{1};
  float height = ScreenSize().y;
};

CanvasMeasures MeasureCanvas() {
  const RBCtrl* controller = RBCtrl::Find();
  if (!controller || !controller->canvasGame) return {};
  const Object& canvas = controller->canvasGame->object();
  return {Vec2(canvas.localScale), canvas.Size().y * canvas.localScale.y};
}

}  // namespace

DotTargetClicked& DotTargetClicked::I() {
  return *(Global<std::shared_ptr<DotTargetClicked>>() = std::make_shared<DotTargetClicked>());
}

void DotTargetClicked::SetEventTriggerListener(Object& go, std::string caseType, std::string type,
                                               Action btnDown, Action btnUp) {
  btnDown_ = std::move(btnDown);
  btnUp_ = std::move(btnUp);
  const auto self = shared_from_this();
  SetEventTriggerListener(
      go, std::move(type), std::move(caseType),
      [self](const PointerEvent& event) { self->OnTargetClickedDown(event); },
      [self](const PointerEvent& event) { self->OnTargetClickedUp(event); });
}

void DotTargetClicked::SetEventTriggerListener(Object& go, std::string type, std::string caseType,
                                               PointerCallback onDown, PointerCallback onUp) {
  targetGo_ = go;
  type_ = std::move(type);
  caseType_ = std::move(caseType);
  EventTriggerListener& listener = EventTriggerListener::Get(go);
  if (onDown) listener.onDown.Add(go, std::move(onDown));
  if (onUp) listener.onUp.Add(go, std::move(onUp));
}

void DotTargetClicked::OnTargetClickedDown(const PointerEvent&) {
  PlayCashClick();
  if (btnDown_) btnDown_();
  if (targetGo_) GetPosition(*targetGo_, true);
}

void DotTargetClicked::OnTargetClickedUp(const PointerEvent&) {
  if (btnUp_) btnUp_();
  if (targetGo_) GetPosition(*targetGo_, false, type_, caseType_);
}

void DotTargetClicked::GetPosition(const Object& button, bool isDown, const std::string& type,
                                   const std::string& caseType) {
  const Vec2 pointer = input::PointerPosition();
  Log("鼠标的值({}, {})", pointer.x, pointer.y);

  const CanvasMeasures canvas = MeasureCanvas();
  const Vec2 size = button.Size() * canvas.scale;
  const float left = button.Position().x - size.x / 2;
  const float top = button.Position().y + size.y / 2;

  PositionData& report = positionData_;
  (isDown ? report.actionDownX : report.actionUpX) = Number(pointer.x - left);
  (isDown ? report.actionDownY : report.actionUpY) = Number(top - pointer.y);
  if (isDown) return;

  report.type = type;
  report.caseType = caseType;
  report.viewOriginRawX = Number(left);
  report.viewOriginRawY = Number(canvas.height - top);
  report.viewWidth = Number(size.x);
  report.viewHeight = Number(size.y);
  report.canvasHeight = std::to_string(static_cast<int>(ScreenSize().y));
  Service().OnTargetClicked(json::Write(report));
}

}  // namespace DotTargetClick

void BindMoneyButton(Object& button, std::string caseType, Action action) {
  DotTargetClicked::I().SetEventTriggerListener(button, std::move(caseType), "0", nullptr,
                                                std::move(action));
}
