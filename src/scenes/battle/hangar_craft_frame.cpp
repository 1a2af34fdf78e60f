// The craft frame of the hangar's craft mode: the three bodies in a window
// over the hangar, paged by the arrows, with the shown body's level, slots
// and prices and the buy / wear button. PlayerInfoFrame finds its buttons
// by path and binds them itself.
#include <string>

#include "hangar/player_info_frame.h"
#include "hangar/player_skin.h"
#include "platform/physics/box_collider.h"
#include "platform/ui/text.h"
#include "scenes/battle/battle_templates.h"
#include "scenes/battle/hangar_parts.h"
#include "scenes/battle/widgets.h"

namespace ng::scenes::battle {
namespace {

// One body per skin, numbered from 3 as the frame pages through them; the
// loadout copies the equipped one onto the craft, where the collider lets a
// tap select the craft.
void AddCraftBodies(SceneObject* craftContent) {
  struct Body {
    CraftSkin skin;
    const char* mesh;
    Color emission;
  };
  const Body bodies[] = {{CraftSkin::One, "craft_one", {0.3f, 0.8f, 1, 1}},
                         {CraftSkin::Two, "craft_two", {1, 0.55f, 0.2f, 1}},
                         {CraftSkin::Three, "craft_three", {0.7f, 0.4f, 1, 1}}};
  int number = 3;
  for (const Body& b : bodies) {
    SceneObject* body = craftContent->CreateChild("Plane_NO" + std::to_string(number++));
    body->transform()->SetLocalScale({200, 200, 200});
    body->transform()->SetLocalEulerAngles({-90, 0, 0});
    AddMesh(body, b.mesh, b.emission);
    body->AddComponent<PlayerSkin>()->craftSkin = b.skin;
    // The body models span about ±0.7 local units. Thin along local y, which
    // the body's −90° tilt turns towards the camera: the weapons mounted over
    // the body stay in front of it, so a tap on one reaches the weapon.
    body->AddComponent<BoxCollider>()->size = {1.5f, 0.2f, 1.5f};
  }
}

// The top of the hangar's sell and upgrade row, as a share of the canvas height.
constexpr float kRowTop = 0.46f;

Text* Label(SceneObject* frame, const char* name, Vector2 at, int size = 36) {
  return AddText(frame, name, "", At(at, {380, 60}), size);
}

}  // namespace

void BuildCraftFrame(SceneObject* canvas) {
  SceneObject* info = AddWidget(canvas, "PlayerInfoFrame", Stretch());
  // Dims and keeps presses off the hangar above the button row only: the
  // row's craft upgrade button levels the body shown in the frame.
  SceneObject* dim = AddWidget(info, "Dim", {{0, kRowTop}, {1, 1}, {0, 0}, {0, 0}, {0.5f, 0.5f}});
  AddImage(dim, "panel", {0, 0, 0, 0.7f});
  SceneObject* frame = AddWidget(info, "Frame", At({0, 310}, {880, 780}));
  AddImage(frame, "popup");
  auto* component = info->AddComponent<PlayerInfoFrame>();
  component->textTitle = AddText(frame, "textTitle", "", At({0, 325}, {640, 80}), 48);
  SceneObject* craftContent = AddWidget(frame, "CraftContent", At({0, 120}, {560, 360}));
  AddCraftBodies(craftContent);
  component->craftContent = craftContent;
  AddButton(frame, "btnLeft", "<", At({-360, 120}, {110, 110}));
  AddButton(frame, "btnRight", ">", At({360, 120}, {110, 110}));
  component->textLevel = Label(frame, "textLevel", {-200, -110});
  component->textWeaponCave = Label(frame, "textWeaponCave", {200, -110});
  component->textPrice = Label(frame, "textPrice", {-200, -180});
  component->textLevelPrice = Label(frame, "textLevelPrice", {200, -180});
  AddButton(frame, "btnPurchaseOrEquip", "", At({0, -295}, {420, 120}));
  SceneObject* popup = AddWidget(info, "PopupPanel", At({0, 310}, {880, 780}));
  AddButton(popup, "CloseButton", "×", {{1, 1}, {1, 1}, {-30, -30}, {100, 100}, {1, 1}});
  info->SetActive(false);
}

}  // namespace ng::scenes::battle
