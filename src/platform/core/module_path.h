// Where the game's own loadable modules are found.
#pragma once

#include <string>

namespace ng {

// The path of module `fileName`: beside the running executable in a build
// tree, else in <prefix>/lib/novagates/ of an install (the executable being
// <prefix>/bin/...); the bare name when the executable cannot be found.
std::string ModulePath(const std::string& fileName);

}  // namespace ng
