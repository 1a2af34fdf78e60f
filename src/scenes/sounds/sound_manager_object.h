// The scenes' sound manager object: two players (effects, and the looping
// music) and every clip of the sound library.
#pragma once

#include "frontend/sound_manager.h"
#include "platform/core/scene.h"

namespace ng::scenes::sounds {

// A "SoundManager" root object in `scene`, its clips filled.
SoundManager* BuildSoundManager(Scene& scene);

}  // namespace ng::scenes::sounds
