// The battle's pause and quit dialog.
#pragma once

#include <string>

#include "platform/core/component.h"
#include "platform/core/scene_object.h"
#include "platform/ui/text.h"

namespace ng {

class UILevelCrl : public Behaviour {
 public:
  NG_CLONEABLE(UILevelCrl)

  Ref<Text> titleText, btnQuitText, btnContinueText, btnReplayText;
  Ref<SceneObject> tc;  // hidden while the dialog shows; ResumeTheGame shows it again

  // Localised pause dialog labels, filled by ConfigDataReaderWriter::LanguageInit.
  static std::string pauseTitle, Quit, Continue, Replay;

  void LanguageInit();

 protected:
  void Awake() override;
  void Start() override;
  void OnEnable() override;
};

}  // namespace ng
