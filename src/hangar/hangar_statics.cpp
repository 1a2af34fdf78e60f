/*
 * Puts the hangar's static state back to its start values in one call. Statics outlive a scene, so
 * a static added to one of these classes needs its reset here too.
 */
#include "hangar/hangar_statics.h"

#include <string>

#include "hangar/deep_adjustor.h"
#include "hangar/my_click.h"
#include "hangar/player_info_frame.h"
#include "hangar/roll_self.h"
#include "hangar/up_grade_controller.h"
#include "hangar/weapon_controller.h"

namespace ng::hangar {

void ResetStatics() {
  WeaponController::_instance.Reset();
  UpGradeController::_instance.Reset();
  UpGradeController::selectedType = 0;
  UpGradeController::selectedName.clear();
  UpGradeController::selectedWeapon = nullptr;
  // Left true, it would make MyClick ignore taps on a new craft.
  MyClick::Selected = false;
  // Left true, it would let Init skip the handlers of a new adjuster's arrows.
  DeepAdjustor::inited = false;
  RollSelf::isOver = false;
  PlayerInfoFrame::curSelectedNum = 3;
  for (std::string* label : {&PlayerInfoFrame::Upgrade, &PlayerInfoFrame::Level, &PlayerInfoFrame::Slots,
                             &PlayerInfoFrame::btnBuyText, &PlayerInfoFrame::btnGetOnText, &PlayerInfoFrame::btnOnText,
                             &PlayerInfoFrame::priceText})
    label->clear();
}

}  // namespace ng::hangar
