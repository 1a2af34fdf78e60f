// The battle's pause dialog.
#pragma once

#include <string>

#include "platform/core/component.h"

namespace ng {

class UILevelCrl : public Behaviour {
 public:
  NG_CLONEABLE(UILevelCrl)

  // Localised pause dialog labels, filled by ConfigDataReaderWriter::LanguageInit.
  static std::string pauseTitle, Quit, Continue, Replay;
};

}  // namespace ng
