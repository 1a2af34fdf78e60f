// Managers that outlive scene loads: every scene brings a copy in case it is
// the first, the first one is kept across loads, later ones go.
#pragma once

#include "platform/core/objects.h"
#include "platform/core/scene.h"
#include "platform/core/singleton.h"

namespace ng {

// From `self`'s Awake: claims `instance` and keeps the object across scene
// loads; when another copy holds it already, destroys `self`'s object and
// returns false.
template <class T, ClaimRule rule> bool ClaimAcrossLoads(Singleton<T, rule>& instance, T* self) {
  if (instance && instance.get() != self) {
    Destroy(self->gameObject());
    return false;
  }
  SceneManager::DontDestroyOnLoad(self->gameObject());
  instance.Claim(self);
  return true;
}

}  // namespace ng
