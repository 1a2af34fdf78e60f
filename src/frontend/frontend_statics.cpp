/*
 * Returns the front end's static state to its starting values, so that nothing carries over into
 * what runs next.
 */
#include "frontend/frontend_statics.h"

#include <string>

#include "frontend/ad_service_user.h"
#include "frontend/ad_show.h"
#include "frontend/settings.h"
#include "frontend/sound_manager.h"
#include "frontend/start_screen.h"
#include "frontend/store.h"
#include "platform/services/services.h"

namespace ng::frontend {

void ResetStatics() {
  SoundManager::instance.Reset();
  StartScreen::instance.Reset();
  Settings::instance.Reset();
  // Private, like the offer below; friend declarations give access. Once it is false,
  // InitAdService can start the service again.
  AdServiceUser::serviceStarted_ = false;
  ADShow::resultPanelOffer_ = nullptr;
  services::Reset();
  for (std::string* label : {&Store::StoreTitle, &Store::StoreCoin, &Store::StoreBuy}) label->clear();
}

}  // namespace ng::frontend
