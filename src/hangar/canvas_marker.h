// Placing a hangar canvas marker (select frame, adjuster) over a world object.
#pragma once

#include "platform/core/scene_object.h"

namespace ng {

// Sets `marker`'s anchored position to (cw × (sx − ⌊W/2⌋) / W, ch × (sy − ⌊H/2⌋) / H):
// (sx, sy) the object's screen point from the main camera, W × H the screen,
// cw × ch the size of the hangar canvas. Nothing without a camera, canvas or marker.
void PlaceMarkerOver(SceneObject* marker, const SceneObject* worldObject);

}  // namespace ng
