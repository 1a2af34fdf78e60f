/*
 * Calls the subjects' register functions one after another, so if two used the same name, the
 * later call's entry would stand.
 */
#include "scenes/art/art_catalogue.h"

#include "scenes/art/art_kit.h"

namespace ng::scenes {

void RegisterGameArt() {
  art::RegisterBackdropArt();
  art::RegisterCraftArt();
  art::RegisterEnemyArt();
  art::RegisterWeaponArt();
  art::RegisterProjectileArt();
  art::RegisterPickupArt();
  art::RegisterEffectArt();
  art::RegisterUiArt();
  art::RegisterHangarArt();
  art::RegisterHealthArt();
  art::RegisterAdvertArt();
}

}  // namespace ng::scenes
