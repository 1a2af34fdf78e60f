// The start screen's popups: settings, name dialog, locked tip, help pages
// and the quit question. Labels are set by the start screen in its language.
#include <utility>

#include "frontend/settings.h"
#include "frontend/start_screen.h"
#include "platform/core/app.h"
#include "platform/render/animator.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/input_field.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"
#include "platform/ui/toggle.h"
#include "scenes/battle/widgets.h"
#include "scenes/start/start_parts.h"

namespace ng::scenes::start {
namespace {

using namespace battle;

constexpr Color kDimmer{0, 0, 0, 0.7f};
constexpr Color kCaption{0.75f, 0.9f, 1, 1};

// The cast is unchecked, so `o` must be a widget whose transform really is a RectTransform.
RectTransform* Rect(SceneObject* o) { return static_cast<RectTransform*>(o->transform()); }

// "PopupPanel" with its "BG_title/TitleText" under `popup`.
SceneObject* AddPanel(SceneObject* popup, Vector2 size, Vector2 at = {0, 0}) {
  SceneObject* panel = AddWidget(popup, "PopupPanel", At(at, size));
  AddImage(panel, "popup");
  // The title strip is anchored across the panel's top edge, so its width of -80 is relative: 800
  // units on a panel 880 wide.
  AddText(AddWidget(panel, "BG_title", {{0, 1}, {1, 1}, {0, -70}, {-80, 90}, {0.5f, 0.5f}}), "TitleText", "",
          Stretch(), 46);
  return panel;
}

// A volume slider 0..1 starting at full volume, with "CategoryText" beside it.
Slider* AddVolumeSlider(SceneObject* panel, const char* name, float y, std::function<void(StartScreen&, float)> set) {
  SceneObject* row = AddWidget(panel, name, At({0, y}, {760, 110}));
  AddText(row, "CategoryText", "", {{0, 0.5f}, {0, 0.5f}, {0, 0}, {200, 80}, {0, 0.5f}}, 38)->color = kCaption;
  SceneObject* bar = AddWidget(row, "Slider", {{0, 0.5f}, {0, 0.5f}, {230, 0}, {500, 40}, {0, 0.5f}});
  AddImage(bar, "bar_back", {0.15f, 0.2f, 0.35f, 1});
  SceneObject* fill = AddWidget(AddWidget(bar, "Fill Area", Stretch()), "Fill", Stretch());
  AddImage(fill, "bar_fill", {0.3f, 0.85f, 1, 1})->raycastTarget = false;
  SceneObject* handle = AddWidget(AddWidget(bar, "Handle Slide Area", Stretch()), "Handle", At({0, 0}, {56, 70}));
  AddImage(handle, "button", {0.9f, 0.95f, 1, 1});
  auto* slider = bar->AddComponent<Slider>();
  slider->SetFillRect(Rect(fill));
  slider->SetHandleRect(Rect(handle));
  // Set before the listener is added and without notifying, so building the slider does not report
  // a volume change.
  slider->SetValueWithoutNotify(1);
  // The start screen is looked up when the slider moves, not captured here, so the slider can be
  // built before the screen's instance exists; without one the move is ignored.
  slider->onValueChanged.AddListener([set = std::move(set)](float v) {
    if (StartScreen::instance) set(*StartScreen::instance, v);
  });
  return slider;
}

Toggle* AddLanguageToggle(SceneObject* row, const char* name, float x, ToggleGroup* group, const char* language) {
  SceneObject* o = AddWidget(row, name, {{0, 0.5f}, {0, 0.5f}, {x, 0}, {260, 90}, {0, 0.5f}});
  AddImage(o, "button", {0.15f, 0.2f, 0.35f, 1});
  SceneObject* mark = AddWidget(o, "Checkmark", {{0, 0}, {1, 1}, {0, 0}, {-10, -10}, {0.5f, 0.5f}});
  AddImage(mark, "button", {0.2f, 0.55f, 0.95f, 1})->raycastTarget = false;
  AddText(o, "Label", "", Stretch(), 34);
  auto* toggle = o->AddComponent<Toggle>();
  toggle->graphic = mark->GetComponent<Image>();
  toggle->SetGroup(group);
  // The pointer itself is captured, so `language` must outlive the toggle, as the string literals
  // passed below do. Switching off is ignored: going from one language to the other calls
  // LanguageChange just for the toggle now on.
  toggle->onValueChanged.AddListener([language](bool on) {
    if (on && StartScreen::instance) StartScreen::instance->LanguageChange(language);
  });
  return toggle;
}

// An icon button whose animator the settings drive; `push` flips its switch.
Animator* AddSwitchIcon(SceneObject* panel, const char* name, const char* label, Vector2 at,
                        void (Settings::*push)()) {
  // `push` is a pointer to a member function, called on whichever Settings instance is current at
  // the click; with none, the click does nothing.
  Button* button = AddButton(panel, name, label, At(at, {150, 110}), [push] {
    if (Settings::instance) (Settings::instance.get()->*push)();
  });
  return button->gameObject()->AddComponent<Animator>();
}

// OK and cancel (or one OK) at the popup's foot, each with a "Text" child.
void AddFootButton(SceneObject* popup, const char* name, float x, float y, std::function<void()> onClick) {
  // `onClick` may be empty, as for the name dialog's SureButton, whose action is bound elsewhere.
  AddButton(popup, name, "", At({x, y}, {300, 110}), std::move(onClick));
}

}  // namespace

SceneObject* AddPopupLayer(SceneObject* screen, const char* name) {
  SceneObject* layer = AddWidget(screen, name, Stretch());
  AddImage(layer, "panel", kDimmer);
  // Hidden before the builders add its contents, so a half-built popup is not shown; whoever opens
  // it must switch the layer on.
  layer->SetActive(false);
  return layer;
}

std::function<void()> Hide(SceneObject* popup) {
  // The Ref is tested when the closure runs, so an empty one makes the call do nothing instead of
  // reaching through a bad pointer.
  return [ref = Ref<SceneObject>(popup)] {
    if (ref) ref->SetActive(false);
  };
}

std::function<void()> OnScreen(std::function<void(StartScreen&)> action) {
  // Owns `action` and looks up the start screen at each run, so it can be bound to a button before
  // that screen is ready.
  return [action = std::move(action)] {
    if (StartScreen::instance) action(*StartScreen::instance);
  };
}

SceneObject* BuildSettingsPopup(SceneObject* screen) {
  SceneObject* popup = AddPopupLayer(screen, "Setting");
  SceneObject* panel = AddPanel(popup, {880, 900}, {0, 40});
  // Rows are centred on the panel and 110 high: the sliders at 230 and 90 span 175..285 and
  // 35..145, and the language row at -60 spans -115..-5. Moving one means checking its neighbours.
  AddVolumeSlider(panel, "SoundSilder", 230, [](StartScreen& s, float v) { s.OnUiMusicSlider(v); });
  AddVolumeSlider(panel, "MusicSilder", 90, [](StartScreen& s, float v) { s.OnBackMusicSlider(v); });
  SceneObject* language = AddWidget(panel, "Language", At({0, -60}, {760, 110}));
  AddText(language, "CategoryText", "", {{0, 0.5f}, {0, 0.5f}, {0, 0}, {200, 80}, {0, 0.5f}}, 38)->color = kCaption;
  auto* group = language->AddComponent<ToggleGroup>();
  // Both toggles are placed by their left edge and are 260 wide, so they cover 210..470 and
  // 490..750 of the 760-wide row, right of the caption's 200.
  AddLanguageToggle(language, "ChinaStyle_Toggle", 210, group, "cns");
  AddLanguageToggle(language, "English_Toggle", 490, group, "en");

  auto* settings = panel->AddComponent<Settings>();
  // The icons are created here, but their clicks go through Settings::instance and not through
  // this pointer; the component gets their animators to drive.
  settings->soundIcon = AddSwitchIcon(panel, "SoundIcon", "♪", {-110, -230}, &Settings::SoundButtonPush);
  settings->musicIcon = AddSwitchIcon(panel, "MusicIcon", "♪♪", {110, -230}, &Settings::MusicButtonPush);
  AddButton(panel, "Close", "×", {{1, 1}, {1, 1}, {-20, -20}, {100, 100}, {1, 1}}, Hide(popup));
  return popup;
}

void BuildNameDialog(SceneObject* screen) {
  SceneObject* dialog = AddPopupLayer(screen, "RankNameEdit");
  SceneObject* panel = AddWidget(dialog, "PopupPanel", At({0, 120}, {860, 520}));
  AddImage(panel, "popup");
  AddText(panel, "TitleText", "", At({0, 190}, {600, 80}), 46);
  // The leaderboard client's one-line status (sending, failed, ...).
  AddText(panel, "StatusText", "", At({0, -190}, {780, 60}), 30)->color = kCaption;
  // The field and the buttons hang from the dialog, not the panel, so their positions are in the
  // layer's units. The panel spans -140..380 in height, the field shares its centre at 120, and
  // the buttons at -260 sit below its lower edge.
  SceneObject* field = AddWidget(dialog, "InputField", At({0, 120}, {700, 110}));
  AddImage(field, "bar_back", {0.1f, 0.12f, 0.25f, 1});
  Text* typed = AddText(field, "Text", "", Stretch(), 40);
  Text* placeholder = AddText(field, "Placeholder", "...", Stretch(), 40);
  placeholder->color = {1, 1, 1, 0.35f};
  auto* input = field->AddComponent<InputField>();
  input->textComponent = typed;
  input->placeholder = placeholder;
  input->SetCharacterLimit(12);
  AddFootButton(dialog, "CancelButton", -190, -260, Hide(dialog));
  // Bound to OnBtnConfirm by the start screen.
  AddFootButton(dialog, "SureButton", 190, -260, {});
}

SceneObject* BuildLockedTip(SceneObject* screen) {
  SceneObject* tip = AddPopupLayer(screen, "Tips_FalseOrTure");
  // Under the mode buttons, so the one refused stays in sight.
  SceneObject* panel = AddPanel(tip, {800, 460}, {0, -420});
  AddText(AddWidget(panel, "PopupBg", At({0, 0}, {720, 160})), "Text", "", Stretch(), 38);
  // A child of the layer, yet it lands inside the panel: the panel spans -650..-190 and the button
  // -645..-535. If the panel moves, this has to move with it.
  AddFootButton(tip, "OKButton", 0, -590, Hide(tip));
  return tip;
}

void BuildHelpPages(SceneObject* screen) {
  SceneObject* help = AddPopupLayer(screen, "HelpWindow");
  for (const char* page : {"Help1", "Help2"}) {
    // The page itself is the button, so a tap anywhere on it turns the page. Both pages fill the
    // same rectangle and both are left active here.
    Button* b = AddButton(help, page, "", At({0, 60}, {800, 1240}), OnScreen([](StartScreen& s) { s.NextHelpPage(); }));
    // `page` is a plain char pointer, so one side is made a std::string to compare the text and
    // not the addresses. Help1 gets help1_cns, Help2 the other picture.
    b->GetComponent<Image>()->sprite = std::string(page == std::string("Help1") ? "help1_cns" : "help2_cns");
    b->GetComponent<Image>()->color = {0.35f, 0.8f, 1, 1};
  }
  // The pages reach up to 680 and this button spans 680..780, so it sits just above them and a tap
  // on it does not turn the page.
  AddButton(help, "Cancel", "×", At({360, 730}, {100, 100}), Hide(help));
}

void BuildQuitConfirm(SceneObject* screen) {
  SceneObject* quit = AddPopupLayer(screen, "QuitConfirm");
  SceneObject* panel = AddPanel(quit, {800, 460}, {0, 60});
  AddText(AddWidget(panel, "PopupBg", At({0, 0}, {720, 160})), "Text", "", Stretch(), 38);
  // The panel spans -170..290, so buttons centred at -110 stand on its foot, 35 units below the
  // text box. At x = -180 and 180 with a width of 300 they leave a gap of 60.
  AddFootButton(quit, "CancelButton", -180, -110, Hide(quit));
  AddFootButton(quit, "OKButton", 180, -110, [] {
    // The app is fetched at the click, and without a current one the button does nothing. The
    // popup is not hidden here, unlike on cancel.
    if (App* app = App::current()) app->RequestQuit();
  });
}

}  // namespace ng::scenes::start
