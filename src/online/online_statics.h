#pragma once

namespace ng::online {

// Forgets the leaderboard client's and Services' singletons, the lists and the base address.
void ResetStatics();

}  // namespace ng::online
