// Everything static the front end owns, set back to its start value.
#pragma once

namespace ng::frontend {

// The sound manager's, start screen's and settings' instances, the
// advertising service's start, the result panel's offer, the store's labels
// and the installed services.
void ResetStatics();

}  // namespace ng::frontend
