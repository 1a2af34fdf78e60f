#include "flow/ui_level_crl.h"

namespace ng {

std::string UILevelCrl::pauseTitle, UILevelCrl::Quit, UILevelCrl::Continue, UILevelCrl::Replay;

}  // namespace ng
