// The battle scene's hub: runs a battle from its start to its result.
#pragma once

#include <string>

#include "platform/core/component.h"

namespace ng {

class GameController : public Behaviour {
 public:
  NG_CLONEABLE(GameController)

  // Localised battle HUD counter labels, filled by ConfigDataReaderWriter::LanguageInit.
  static std::string Kill, Passed, Crystal;
};

}  // namespace ng
