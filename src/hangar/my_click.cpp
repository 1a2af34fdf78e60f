/*
 * Selects the craft when its body is tapped in the hangar, then pulses the body until the
 * selection ends. The press notes whether the hangar was open and no battle running, and the
 * release acts only on that note. `Selected` blocks further taps and keeps the pulse going.
 */
#include "hangar/my_click.h"

#include <utility>

#include "flow/game_controller.h"
#include "flow/ui_canvas.h"
#include "flow/widget_access.h"
#include "hangar/canvas_marker.h"
#include "platform/core/log.h"
#include "platform/time/tween.h"

namespace ng {
namespace {

constexpr Vector3 kRestScale{2, 2, 2};
constexpr Vector3 kPulseScale{2.1f, 2.1f, 2.1f};
constexpr float kHalfPulseSeconds = 0.5f;

}  // namespace

void MyClick::OnMouseDown() {
  const GameController* gc = GameController::instance.get();
  const UICanvas* hangar = UICanvas::Instance();
  pressedInHangar_ = gc && hangar && hangar->IsActive && !gc->gameIsActive;
}

void MyClick::OnMouseUpAsButton() {
  GameController* gc = GameController::instance.get();
  UICanvas* hangar = UICanvas::Instance();
  // Read and cleared together, so one press serves one release.
  const bool pressedInHangar = std::exchange(pressedInHangar_, false);
  if (!gc || !hangar || !pressedInHangar) return;
  if (gc->gameIsActive || widgets::Showing(gc->winPanel.gameWinPanel) || Selected ||
      widgets::Showing(hangar->adjustFrame))
    return;
  Log::Info("OnMouseUp");
  // Must precede SelectedAnim, which otherwise just restores the scale and stops.
  Selected = true;
  hangar->ChangeButton4Craft();
  SelectedAnim();
  if (SceneObject* frame = hangar->selectFrame.get()) {
    frame->transform()->SetLocalScale(kRestScale);
    frame->SetActive(true);
    PlaceMarkerOver(frame, gameObject());
  }
}

void MyClick::SelectedAnim() {
  Transform* body = transform();
  if (!Selected) {
    body->SetLocalScale(kRestScale);
    return;
  }
  Ref<MyClick> self = this;
  // One pulse goes from 2 to 2.1 and back in 0.5 + 0.5 seconds, then calls this method again. A
  // cleared `Selected` is noticed only there, so the current pulse finishes first.
  DOScale(body, kPulseScale, kHalfPulseSeconds).OnComplete([self] {
    if (!self) return;
    DOScale(self->transform(), kRestScale, kHalfPulseSeconds).OnComplete([self] {
      if (!self) return;
      self->transform()->SetLocalScale(kRestScale);
      self->SelectedAnim();
    });
  });
}

}  // namespace ng
