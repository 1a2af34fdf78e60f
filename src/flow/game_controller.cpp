#include "flow/game_controller.h"

namespace ng {

std::string GameController::Kill, GameController::Passed, GameController::Crystal;

}  // namespace ng
