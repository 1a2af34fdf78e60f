// Everything static the hangar owns, set back to its start value.
#pragma once

namespace ng::hangar {

// The weapon and upgrade controllers' instances, the hangar's two flags and the craft frame's body and labels.
void ResetStatics();

}  // namespace ng::hangar
