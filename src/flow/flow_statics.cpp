/*
 * Puts the battle controller's and the hangar canvas's statics back to their start values, since
 * statics outlive the scene objects that use them.
 */
#include "flow/flow_statics.h"

#include <string>

#include "flow/game_controller.h"
#include "flow/ui_canvas.h"
#include "flow/ui_level_crl.h"

namespace ng::flow {

void ResetStatics() {
  GameController::instance.Reset();
  GameController::bannerCount = 0;
  // Starts at 1, not 0, like its initializer in the class.
  GameController::ADCallBackId = 1;
  GameController::spNum = 0;
  GameController::layerNum = 0;
  GameController::AdServiceUser = nullptr;
  UICanvas::_instance.Reset();
  for (std::string* label :
       {&GameController::Kill, &GameController::Passed, &GameController::Crystal, &UICanvas::AdNotReady,
        &UICanvas::CrystalNotEnough, &UICanvas::LevelMax, &UICanvas::CaveMax, &UICanvas::Sell, &UICanvas::LevelUp,
        &UICanvas::Craft, &UICanvas::Back, &UICanvas::Play, &UICanvas::Next, &UICanvas::Replay, &UICanvas::Reward,
        &UILevelCrl::pauseTitle, &UILevelCrl::Quit, &UILevelCrl::Continue, &UILevelCrl::Replay}) {
    // Only the text goes; LanguageInit later fills these same strings again.
    label->clear();
  }
}

}  // namespace ng::flow
