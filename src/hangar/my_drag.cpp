#include "hangar/my_drag.h"

#include <string>

#include "combat/player.h"
#include "combat/player_moving.h"
#include "combat/weapon.h"
#include "data/config_data_reader_writer.h"
#include "flow/game_controller.h"
#include "flow/ui_canvas.h"
#include "flow/widget_access.h"
#include "hangar/canvas_marker.h"
#include "hangar/deep_adjustor.h"
#include "hangar/my_click.h"
#include "hangar/obj_on_scroll_clip.h"
#include "hangar/up_grade_controller.h"
#include "hangar/weapon_controller.h"
#include "platform/core/log.h"
#include "platform/core/objects.h"
#include "platform/input/input.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/physics.h"
#include "platform/render/camera.h"
#include "platform/render/sprite_renderer.h"
#include "platform/time/clock.h"

namespace ng {
namespace {

using RW = ConfigDataReaderWriter;

// Where LoadWeaponOnPanel puts a copy in its slot.
constexpr Vector3 kSlotPosition{0, 72, -8};

// The slot number in a parent's name: the character after its first "w" ("w3" gives 3).
int SlotNumber(const SceneObject* parent) {
  if (!parent) return 0;
  const std::string& name = parent->name();
  const size_t w = name.find('w');
  if (w == std::string::npos || w + 1 >= name.size()) return 0;
  const char digit = name[w + 1];
  return digit >= '0' && digit <= '9' ? digit - '0' : 0;
}

void SetHorizontalScrolling(ScrollRect* view, bool on) {
  if (!view) return;
  view->horizontal = on;
  if (!on) view->StopMovement();
}

}  // namespace

void MyDrag::Awake() {
  if (Player::instance) player = Player::instance->gameObject();
  if (UpGradeController* upgrades = UpGradeController::Instance()) {
    scrollView = upgrades->scrollview;
    playerFrame = upgrades->playerFrame;
  }
  type = SlotNumber(gameObject()->parent());
}

bool MyDrag::InHangar() {
  const PlayerMoving* moving = PlayerMoving::instance.get();
  const UICanvas* hangar = UICanvas::Instance();
  return moving && !moving->controlIsActive && hangar && hangar->IsActive && !widgets::Showing(hangar->adjustFrame);
}

bool MyDrag::IsMounted() const { return player && gameObject()->parent() == player.get(); }

Vector3 MyDrag::PointerWorld() const {
  const Camera* camera = Camera::main();
  if (!camera) return transform()->position() - offset;
  const Vector3 pointer = Input::mousePosition();
  return camera->ScreenToWorldPoint({pointer.x, pointer.y, screenSpace.z});
}

void MyDrag::OnMouseDown() {
  if (dropping_ || !InHangar() || !Camera::main()) return;
  Log::Info("OnMouseDown");
  SetHorizontalScrolling(scrollView.get(), false);
  if (!IsMounted()) {
    // Stays visible when dragged out of the panel.
    for (SpriteRenderer* sprite : gameObject()->GetComponentsInChildren<SpriteRenderer>(true))
      sprite->maskInteraction = SpriteMaskInteraction::None;
    if (auto* clip = GetComponent<ObjOnScrollClip>()) clip->Unclip();
  } else {
    BeSelected();
    isMouseDown = true;
    Log::Info("isMouseDown: true");
  }
  pressed_ = true;
  pressedLocal_ = transform()->localPosition();
  widgets::Show(playerFrame, true);
  screenSpace = Camera::main()->WorldToScreenPoint(transform()->position());
  offset = transform()->position() - PointerWorld();
}

void MyDrag::BeSelected() {
  if (UpGradeController* upgrades = UpGradeController::Instance()) upgrades->SelectedWeapon(gameObject());
  ShowSelectFrame();
}

void MyDrag::ShowSelectFrame() {
  UICanvas* hangar = UICanvas::Instance();
  if (!hangar || !hangar->selectFrame) return;
  hangar->selectFrame->SetActive(true);
  PlaceMarkerOver(hangar->selectFrame.get(), gameObject());
}

void MyDrag::OnMouseDrag() {
  if (!pressed_ || dropping_ || !InHangar()) return;
  const Vector3 now = transform()->position();
  const Vector3 next = PointerWorld() + offset;
  if ((next - now).sqrMagnitude() >= 0.1f) {
    tCount = 0;
    isMouseDown = false;
  }
  transform()->SetPosition(next);
  ShowSelectFrame();
}

void MyDrag::Update() {
  if (!isMouseDown) return;
  tCount += Time::deltaTime();
  if (tCount < kLongPressSeconds) return;
  Log::Info("Show adjust");
  ShowAdjustor();
  tCount = 0;
  isMouseDown = false;
}

void MyDrag::ShowAdjustor() {
  UICanvas* hangar = UICanvas::Instance();
  if (!hangar) return;
  widgets::Show(hangar->tileFrame, true);
  widgets::Show(hangar->adjustFrame, true);
  PlaceMarkerOver(hangar->adjustFrame.get(), gameObject());
  if (auto* adjustor = hangar->adjustFrame ? hangar->adjustFrame->GetComponent<DeepAdjustor>() : nullptr)
    adjustor->Init(gameObject());
  widgets::Show(hangar->Bkg, true);
}

void MyDrag::OnMouseUp() {
  tCount = 0;
  isMouseDown = false;
  // Only the release of a press taken here, and only once.
  if (!pressed_ || dropping_) return;
  pressed_ = false;
  EndPress();
  if (!InHangar()) {
    // A copy left hanging outside its panel would float over the hangar for good.
    if (!IsMounted()) BackToSlot();
    return;
  }
  // A refused purchase destroys this weapon inside Drop.
  const Ref<MyDrag> self = this;
  dropping_ = true;
  Drop();
  if (self) dropping_ = false;
}

void MyDrag::OnDisable() {
  if (!pressed_) return;
  pressed_ = false;
  isMouseDown = false;
  tCount = 0;
  EndPress();
}

void MyDrag::EndPress() {
  widgets::Show(playerFrame, false);
  SetHorizontalScrolling(scrollView.get(), true);
}

void MyDrag::Drop() {
  UICanvas* hangar = UICanvas::Instance();
  MyClick::Selected = false;
  if (hangar->selectFrame) hangar->selectFrame->transform()->SetLocalScale({1, 1, 1});
  hangar->ChangeButton4Craft();

  // A touch the system took away is no drop: whatever it was over, nothing is bought or moved.
  const bool released = Input::GetMouseButtonUp(0);
  bool onFrame = false;
  if (released && playerFrame) {
    const BoxCollider* own = GetComponent<BoxCollider>();
    // The view is orthographic: on the frame means on it as the player sees
    // it. Panel copies lie on the canvas plane and mounted weapons 6 to 7 in
    // front of the craft, farther apart than the box is deep, so the box is
    // taken at the weapon's own depth.
    Vector3 centre = playerFrame->transform()->position();
    centre.z = transform()->position().z;
    for (BoxCollider* box : Physics::OverlapBox(centre, kFrameHalfExtents)) onFrame = onFrame || box == own;
  }
  const bool mounted = IsMounted();
  if (onFrame && !mounted) {
    Buy();
  } else if (onFrame) {
    const Vector3 at = transform()->localPosition();
    const Vector3 placed{at.x, at.y, GameController::layerNum + 7};
    transform()->SetLocalPosition(placed);
    RW::SavePos(gameObject(), placed);
    ShowSelectFrame();
  } else if (!mounted) {
    BackToSlot();
    widgets::Show(hangar->selectFrame, false);
  } else {
    BackToSavedPlace();
    ShowSelectFrame();
  }
}

void MyDrag::Buy() {
  UICanvas* hangar = UICanvas::Instance();
  WeaponController* loadout = WeaponController::Instance();
  UpGradeController* upgrades = UpGradeController::Instance();
  if (!loadout || !upgrades || !player) {
    Log::Error("MyDrag: no loadout or upgrade controller to buy " + gameObject()->name() + " with");
    BackToSlot();
    return;
  }
  if (SceneObject* slot = gameObject()->parent()) loadout->LoadWeaponOnPanel(slot->transform(), type);
  loadout->GetOnLoad(gameObject());
  BeSelected();
  if (!upgrades->Purchase()) {
    widgets::SetText(upgrades->priceText, "N/V");
    widgets::SetText(upgrades->sellPriceText, "N/V");
    loadout->GetUnLoad(gameObject());
    widgets::Show(hangar->selectFrame, false);
    DestroyImmediate(gameObject());
    return;
  }
  widgets::SetText(hangar->weaponOnAndLimt,
                   std::to_string(RW::GetWeaponOnLoadCount()) + "/" + std::to_string(RW::GetWeaponCaveLimt()));
  // The item keeps the place the weapon is shown at, frame depth included;
  // saved before the depth fix, a reload would put it elsewhere.
  const Vector3 at = transform()->localPosition();
  const Vector3 placed{at.x, at.y, GameController::layerNum + 7};
  transform()->SetLocalPosition(placed);
  RW::SavePos(gameObject(), placed);
}

void MyDrag::BackToSlot() {
  transform()->SetLocalPosition(kSlotPosition);
  if (auto* clip = GetComponent<ObjOnScrollClip>()) clip->Clip();
}

void MyDrag::BackToSavedPlace() {
  // The item's x and y; the depth it stood at before the press.
  Vector3 place = pressedLocal_;
  if (const Weapon* data = GetComponent<Weapon>()) {
    const WeaponType kind = data->weaponType;
    const int idx = RW::GetWeaponItemIdx(kind, data->dicFlag);
    // The lookup answers 0 for an unknown flag: only the weapon's own item counts.
    if (idx < RW::GetWeaponOnLoadCountByType(kind) && RW::GetWeaponFlagByOder(kind, idx) == data->dicFlag) {
      const Vector3 saved = RW::GetWeaponPos(kind, idx);
      place = {saved.x, saved.y, pressedLocal_.z};
    }
  }
  transform()->SetLocalPosition(place);
}

}  // namespace ng
