/*
 * Registers its object in Awake to survive scene loads.
 */
#include "frontend/dont_des_on_load.h"

#include "platform/core/scene.h"

namespace ng {

void DontDesOnLoad::Awake() { SceneManager::DontDestroyOnLoad(gameObject()); }

}  // namespace ng
