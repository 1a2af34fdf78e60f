// Everything static the level direction owns, set back to its start value.
#pragma once

namespace ng::levels {

// The level controller's and the crash-wave spawner's instances, the gate
// counters and the battle's enemy list.
void ResetStatics();

}  // namespace ng::levels
