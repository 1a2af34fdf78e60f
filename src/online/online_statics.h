#pragma once

namespace ng::online {

// Forgets the leaderboard client's singletons, lists and base address.
void ResetStatics();

}  // namespace ng::online
