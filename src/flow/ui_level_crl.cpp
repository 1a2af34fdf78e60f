/*
 * Finds the dialog's four text widgets in Awake and fills them from the static labels in Start.
 * Labels that change after that show only when LanguageInit runs again.
 */
#include "flow/ui_level_crl.h"

#include "flow/widget_access.h"

namespace ng {

std::string UILevelCrl::pauseTitle, UILevelCrl::Quit, UILevelCrl::Continue, UILevelCrl::Replay;

using widgets::ChildText;

void UILevelCrl::Awake() {
  titleText = ChildText(gameObject(), "PopupPanel/BG_title/TitleText");
  btnQuitText = ChildText(gameObject(), "Buttons/Quit/Text");
  btnContinueText = ChildText(gameObject(), "Buttons/ContinueButton/Text");
  btnReplayText = ChildText(gameObject(), "Buttons/RetryButton/Text");
}

void UILevelCrl::Start() { LanguageInit(); }

// Runs at each activation, so tc is hidden again whenever the dialog reopens.
void UILevelCrl::OnEnable() { widgets::Show(tc, false); }

void UILevelCrl::LanguageInit() {
  widgets::SetText(titleText, pauseTitle);
  widgets::SetText(btnQuitText, Quit);
  widgets::SetText(btnContinueText, Continue);
  widgets::SetText(btnReplayText, Replay);
}

}  // namespace ng
