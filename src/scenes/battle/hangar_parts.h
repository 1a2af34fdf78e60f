// Builders of the hangar canvas's parts, shared by the hangar_*.cpp files.
// Child paths are the ones the hangar's components look up.
#pragma once

#include <functional>

#include "platform/core/scene_object.h"

namespace ng {
class UICanvas;
}  // namespace ng

namespace ng::scenes::battle {

// Runs `action` on the hangar canvas, if there is one, from a button.
std::function<void()> OnHangar(std::function<void(UICanvas&)> action);

// "TileFrame" and the "Bkg" catcher; built before the weapon panel so the
// adjuster draws over them and the catcher only takes presses beside it.
void BuildEditorBackdrop(SceneObject* canvas);
// "Weapons": the panel with its slots, the info row, the sell and upgrade
// buttons, the gate selector, back and play, the select frame and adjuster.
void BuildWeaponPanel(SceneObject* canvas);
// "PlayerInfoFrame": the craft frame with its three bodies, labels and buttons.
void BuildCraftFrame(SceneObject* canvas);
// The advert offer in the top corner, under the craft frame and popups.
void BuildAdOffer(SceneObject* canvas);
// Help window, tips, store and the sell confirmation.
void BuildPopups(SceneObject* canvas);

}  // namespace ng::scenes::battle
