// Everything static the hangar owns, set back to its start value.
#pragma once

namespace ng::hangar {

// The weapon and upgrade controllers' instances and the hangar's two flags.
void ResetStatics();

}  // namespace ng::hangar
