// The hangar canvas: weapon panel, craft editing and the battle-start sequence.
#pragma once

#include <string>

#include "platform/core/component.h"

namespace ng {

class UICanvas : public Behaviour {
 public:
  NG_CLONEABLE(UICanvas)

  // Localised hangar tips and button labels, filled by ConfigDataReaderWriter::LanguageInit.
  static std::string AdNotReady, CrystalNotEnough, LevelMax, CaveMax, Sell, LevelUp, Craft, Back, Play, Next,
      Replay, Reward;
};

}  // namespace ng
