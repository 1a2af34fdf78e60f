// Everything static combat owns, set back to its start value.
#pragma once

namespace ng::combat {

// The craft's, the weapons', the joystick's and the pool's instances, the
// homing turn rate and the shot tally.
void ResetStatics();

}  // namespace ng::combat
