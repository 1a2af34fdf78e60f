/*
 * Nudges the chosen weapon one step per arrow tap, saves its place and keeps the canvas markers
 * over it. Init may be called again for another weapon: the handlers attached the first time read
 * `weapon` when clicked, so they follow the new target.
 */
#include "hangar/deep_adjustor.h"

#include <string_view>

#include "data/config_data_reader_writer.h"
#include "flow/ui_canvas.h"
#include "hangar/canvas_marker.h"

namespace ng {
namespace {

// The weapon's anchored-position bounds on the craft, per direction.
constexpr float kTop = 3.8f, kBottom = -1.38f, kSide = 4.17f;

Button* ButtonNamed(const SceneObject* root, std::string_view name) {
  for (Button* b : root->GetComponentsInChildren<Button>(true))
    if (b->gameObject()->name() == name) return b;
  return nullptr;
}

}  // namespace

void DeepAdjustor::Start() { inited = false; }

void DeepAdjustor::Init(SceneObject* target) {
  weapon = target;
  btnUp = ButtonNamed(gameObject(), "btnUp");
  btnDown = ButtonNamed(gameObject(), "btnDown");
  btnLeft = ButtonNamed(gameObject(), "btnLeft");
  btnRight = ButtonNamed(gameObject(), "btnRight");
  // Later calls only change the target and look the arrows up again; a second listener on an arrow
  // would move the weapon two steps per tap.
  if (inited) return;
  Ref<DeepAdjustor> self = this;
  for (const Ref<Button>& arrow : {btnUp, btnDown, btnLeft, btnRight}) {
    if (!arrow) continue;
    Ref<SceneObject> arrowObject = arrow->gameObject();
    arrow->onClick.AddListener([self, arrowObject] {
      if (self && arrowObject) self->OnClick(arrowObject.get());
    });
  }
  inited = true;
}

void DeepAdjustor::OnClick(SceneObject* button) {
  if (!weapon || !button) return;
  Transform* placed = weapon->transform();
  const Vector3 anchored = placed->localPosition();
  Vector3 step;
  if (btnUp && button == btnUp->gameObject()) {
    // The position before the step is what counts: at 3.79 a full step up is still taken, at 3.8
    // it is refused.
    if (anchored.y < kTop) step.y = kStep;
  } else if (btnDown && button == btnDown->gameObject()) {
    if (anchored.y > kBottom) step.y = -kStep;
  } else if (btnLeft && button == btnLeft->gameObject()) {
    if (anchored.x > -kSide) step.x = -kStep;
  } else if (btnRight && button == btnRight->gameObject()) {
    if (anchored.x < kSide) step.x = kStep;
  }
  // A refused step leaves the weapon and its item as they are.
  if (step == Vector3{}) return;
  // The step is in world units, while the bounds and the saved place are local. Under a parent
  // scaled by 2, a step of 0.05 changes the local position by 0.025.
  placed->SetPosition(placed->position() + step);
  // Read again after the move, because `anchored` still holds the old place.
  ConfigDataReaderWriter::SavePos(weapon.get(), placed->localPosition());
  // The adjuster itself follows the weapon, and so does the select frame.
  PlaceMarkerOver(gameObject(), weapon.get());
  if (UICanvas* hangar = UICanvas::Instance()) PlaceMarkerOver(hangar->selectFrame.get(), weapon.get());
}

}  // namespace ng
