// The craft bodies the craft frame holds, and wearing one of them on the craft.
#pragma once

#include "data/config_records.h"
#include "platform/core/scene_object.h"

namespace ng {

class Player;

// Child index of the first body under `content` that shows `skin`; -1 if none.
int BodyIndexWithSkin(const SceneObject* content, CraftSkin skin);
// The first body under `content` that shows `skin`, or nullptr.
SceneObject* BodyWithSkin(const SceneObject* content, CraftSkin skin);
// Replaces the craft's body with an active, tappable copy of `body`; returns the copy.
SceneObject* WearCraftBody(Player& craft, const SceneObject& body);

}  // namespace ng
