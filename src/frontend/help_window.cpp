/*
 * Wires the window's buttons to one handler that closes it. A press first shows the craft and the
 * main canvas again; if it ends page two, it then starts the battle through the hangar canvas.
 */
#include "frontend/help_window.h"

#include "combat/player.h"
#include "flow/game_controller.h"
#include "flow/ui_canvas.h"
#include "flow/widget_access.h"
#include "platform/ui/button.h"

namespace ng {

void HelpWindow::Start() {
  Ref<HelpWindow> self = this;
  for (const char* name : {"Cancel", "Help1", "Help2"}) {
    SceneObject* child = gameObject()->Find(name);
    Button* button = child ? child->GetComponent<Button>() : nullptr;
    if (!button) continue;
    Ref<SceneObject> pressed = child;
    button->onClick.AddListener([self, pressed] {
      if (self && pressed) self->OnClick(pressed.get());
    });
  }
}

void HelpWindow::OnClick(SceneObject* button) {
  if (!button) return;
  if (Player::instance) Player::instance->gameObject()->SetActive(true);
  if (GameController::instance) widgets::Show(GameController::instance->MainCanvas, true);
  // Must be read before the window is hidden, since Showing also needs the parents active. Cancel
  // on page one therefore just closes the window.
  const bool pageTwo = widgets::Showing(gameObject()->Find("Help2"));
  // The window goes first: the battle start may show it again with page 2.
  gameObject()->SetActive(false);
  const bool cancel = button->name() == "Cancel";
  if ((cancel && pageTwo) || button->name() == "Help2") {
    if (UICanvas* hangar = UICanvas::Instance()) hangar->BattleStart();
  }
}

}  // namespace ng
