/*
 * Empties static online state; with URL cleared, the next Server to claim the instance reads its
 * address from the settings.
 */
#include "online/online_statics.h"

#include "online/server.h"
#include "online/services.h"

namespace ng::online {

void ResetStatics() {
  Server::instance.Reset();
  Services::instance.Reset();
  Server::URL.clear();
  Server::_playerInfoSortedList.clear();
  Server::_playerInfoSortedEndlessList.clear();
}

}  // namespace ng::online
