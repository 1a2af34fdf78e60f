// Pieces of the start screen built apart from its main page.
#pragma once

#include <functional>

#include "platform/core/scene_object.h"

namespace ng {
class StartScreen;
class StartingScript;
}  // namespace ng

namespace ng::scenes::start {

// A full-screen dimmed layer named `name` under `screen`, hidden.
SceneObject* AddPopupLayer(SceneObject* screen, const char* name);
// Hides `popup`.
std::function<void()> Hide(SceneObject* popup);
// Runs `action` on the start screen / starting script of the scene, if any.
std::function<void()> OnScreen(std::function<void(StartScreen&)> action);

// "Setting": the volume sliders, the language toggles and the sound and music icons.
SceneObject* BuildSettingsPopup(SceneObject* screen);
// "RankNameEdit": the name dialog with its input field, status line and buttons.
void BuildNameDialog(SceneObject* screen);
// "Tips_FalseOrTure": the locked-Endless tip.
SceneObject* BuildLockedTip(SceneObject* screen);
// "HelpWindow": two pages, a tap turns to the next.
void BuildHelpPages(SceneObject* screen);
// "QuitConfirm": asks before the game closes.
void BuildQuitConfirm(SceneObject* screen);

}  // namespace ng::scenes::start
