// The start scene's flow: the battle scene loads in the background from the
// start, the play button wakes once it is nearly in, and the chosen mode lets
// it replace the start scene.
#pragma once

#include <memory>

#include "platform/core/component.h"
#include "platform/core/scene.h"
#include "platform/core/scene_object.h"
#include "platform/time/routine.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"

namespace ng {

class StartingScript : public Behaviour {
 public:
  NG_CLONEABLE(StartingScript)

  Ref<Button> playButton;  // children "startText" and "Loading"
  Ref<SceneObject> gameMode;        // the mode-choice panel
  Ref<SceneObject> tipGame;         // the locked-Endless tip
  Ref<SceneObject> SettingsButton;  // the settings panel
  Ref<SceneObject> loadingTitle;    // the loading caption and bar, hidden once loaded
  Ref<Image> loadingBar;            // Filled: the background load's progress
  std::shared_ptr<AsyncOperation> async;

  // Shows the mode choice.
  void LoadMainScene();
  // 0 Normal, 1 Endless (needs "UNLK"): stores the mode and lets the battle scene in.
  void GameMode(int idx);
  void OpenSettings();

 protected:
  void Awake() override;
  void Start() override;

 private:
  Routine LoadCor();
};

}  // namespace ng
