// The hangar's sell confirmation popup: localised labels, and a message that
// depends on whether a weapon is selected.
#pragma once

#include <string>

#include "platform/core/component.h"
#include "platform/ui/text.h"

namespace ng {

class SellTip : public Behaviour {
 public:
  NG_CLONEABLE(SellTip)

  Ref<Text> title, message, cancelText, okText;
  std::string tipsR;   // message with a weapon selected
  std::string tipsNr;  // message without a selection

  void LanguageInit();

 protected:
  void Awake() override;
  void OnEnable() override;
};

}  // namespace ng
