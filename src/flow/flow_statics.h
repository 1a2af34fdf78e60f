// Everything static the game flow owns, set back to its start value.
#pragma once

namespace ng::flow {

// The game controller's and the hangar canvas's instances, counters and labels.
void ResetStatics();

}  // namespace ng::flow
