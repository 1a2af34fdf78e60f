// One reset for every static of the game: each subsystem's instances,
// counters and labels, and the data service's documents and paths.
#pragma once

namespace ng {

// Leaves the game as a fresh run of the application finds it (tests start
// and end with it).
void ResetGameStatics();

}  // namespace ng
