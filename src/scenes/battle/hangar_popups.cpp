// The hangar's popups: first-run help, the tip with its advert offer, the
// store, the sell confirmation, and the editor's tile frame and catcher.
#include <utility>

#include "flow/ui_canvas.h"
#include "frontend/ad_show.h"
#include "frontend/help_window.h"
#include "frontend/sell_tip.h"
#include "frontend/store.h"
#include "hangar/up_grade_controller.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "scenes/battle/hangar_parts.h"
#include "scenes/battle/widgets.h"

namespace ng::scenes::battle {
namespace {

constexpr Color kDimmer{0, 0, 0, 0.8f};
const Layout kCornerClose{{1, 1}, {1, 1}, {-30, -30}, {100, 100}, {1, 1}};

// Hides the popup `popup` from its own button.
std::function<void()> Hide(SceneObject* popup) {
  return [ref = Ref<SceneObject>(popup)] {
    if (ref) ref->SetActive(false);
  };
}

void BuildHelp(SceneObject* canvas) {
  SceneObject* help = AddWidget(canvas, "HelpWindow", Stretch());
  AddImage(help, "panel", kDimmer);
  // Between the HUD's top bar and the panel's weapon models, which draw over the canvas.
  const Layout page = At({0, 235}, {715, 1110});
  const std::pair<const char*, const char*> pages[] = {{"Help1", "help1_cns"}, {"Help2", "help2_cns"}};
  for (const auto& [name, sprite] : pages) {
    Image* picture = AddButton(help, name, "", page)->GetComponent<Image>();
    picture->sprite = sprite;
    picture->color = {0.35f, 0.8f, 1, 1};  // the pages are drawn white for a neon tint
  }
  AddButton(help, "Cancel", "×", At({320, 750}, {100, 100}));
  help->AddComponent<HelpWindow>();
  help->SetActive(false);
}

void BuildTips(SceneObject* canvas) {
  SceneObject* tips = AddWidget(canvas, "Tips", Stretch());
  AddImage(tips, "panel", {0, 0, 0, 0.5f});
  SceneObject* frame = AddWidget(tips, "Frame", At({0, 0}, {800, 500}));
  AddImage(frame, "popup");
  AddText(frame, "Text", "", At({0, 100}, {700, 200}), 40);
  SceneObject* ad = AddWidget(frame, "AD", At({0, -120}, {420, 120}));
  AddButton(ad, "Button", "", Stretch());
  ad->AddComponent<ADShow>();
  AddButton(frame, "Close", "×", kCornerClose, OnHangar([](UICanvas& ui) { ui.HideTips(""); }));
  tips->SetActive(false);
}

// One coin pack: its label and amount, its price and its buy button.
void BuildCoinPack(SceneObject* content, const char* name, float y) {
  SceneObject* pack = AddWidget(content, name, At({0, y}, {760, 240}));
  AddImage(pack, "panel", {0.05f, 0.12f, 0.25f, 0.9f});
  SceneObject* coin = AddWidget(pack, "Coin", At({-250, 0}, {220, 220}));
  AddImage(AddWidget(coin, "Icon", At({0, 25}, {110, 110})), "coin", kCoinGold);
  AddText(coin, "LabelText", "", At({0, -70}, {220, 60}), 32);
  AddText(pack, "Amount", "", At({20, 40}, {300, 80}), 52)->color = kCoinGold;
  AddText(pack, "Price", "", At({20, -50}, {300, 60}), 34);
  AddButton(pack, "BuyButton", "", At({260, 0}, {220, 110}));
}

// The coin store: a title and three packs; Store binds the buy buttons.
void BuildStore(SceneObject* canvas) {
  SceneObject* store = AddWidget(canvas, "Store", Stretch());
  AddImage(store, "panel", kDimmer);
  // Where the help pages sit: clear of the panel's weapon models, which draw over the canvas.
  SceneObject* panel = AddWidget(store, "PopupPanel", At({0, 235}, {860, 1110}));
  AddImage(panel, "popup");
  AddText(AddWidget(panel, "BG_title", At({0, 450}, {600, 100})), "TitleText", "", Stretch(), 52);
  SceneObject* content = AddWidget(AddWidget(AddWidget(panel, "Scroll", At({0, -70}, {800, 840})), "Viewport", Stretch()),
                                   "Content", Stretch());
  BuildCoinPack(content, "01", 270);
  BuildCoinPack(content, "02", 0);
  BuildCoinPack(content, "03", -270);
  // In the panel's top-right corner.
  AddButton(store, "CloseButton", "×", At({350, 710}, {100, 100}), Hide(store));
  store->AddComponent<Store>();
  store->SetActive(false);
}

// Asks before selling; OK sells the selected weapon, both buttons close it.
void BuildSellTip(SceneObject* canvas) {
  SceneObject* tip = AddWidget(canvas, "SellTip", Stretch());
  AddImage(tip, "panel", {0, 0, 0, 0.6f});
  SceneObject* panel = AddWidget(tip, "PopupPanel", At({0, 80}, {800, 480}));
  AddImage(panel, "popup");
  AddText(AddWidget(panel, "BG_title", At({0, 170}, {600, 80})), "TitleText", "", Stretch(), 44);
  AddText(AddWidget(panel, "PopupBg", At({0, 20}, {720, 180})), "Text", "", Stretch(), 34);
  AddButton(tip, "CancleButton", "", At({-180, -80}, {300, 110}), Hide(tip));
  AddButton(tip, "OKButton", "", At({180, -80}, {300, 110}), [ref = Ref<SceneObject>(tip)] {
    if (UpGradeController* up = UpGradeController::Instance()) up->Sell();
    if (ref) ref->SetActive(false);
  });
  tip->AddComponent<SellTip>();
  tip->SetActive(false);
}

}  // namespace

void BuildEditorBackdrop(SceneObject* canvas) {
  SceneObject* tile = AddWidget(canvas, "TileFrame", {{0, 0}, {1, 0}, {0, 876}, {0, 528}, {0.5f, 0}});
  AddImage(tile, "tile_frame", {0, 0, 0, 0.45f})->raycastTarget = false;
  tile->SetActive(false);
  // Catches presses beside the open adjuster; UICanvas binds it.
  SceneObject* bkg = AddWidget(canvas, "Bkg", Stretch());
  AddImage(bkg, "", {0, 0, 0, 0.01f});
  bkg->AddComponent<Button>();
  bkg->SetActive(false);
}

void BuildAdOffer(SceneObject* canvas) {
  // Below the HUD's kill and pass counters, which show over result panels.
  SceneObject* ad = AddWidget(canvas, "AD", {{1, 1}, {1, 1}, {-60, -320}, {160, 160}, {1, 1}});
  AddImage(ad, "ad_offer");
  ad->AddComponent<ADShow>()->btnAd = ad->AddComponent<Button>();
}

void BuildPopups(SceneObject* canvas) {
  BuildHelp(canvas);
  BuildTips(canvas);
  BuildStore(canvas);
  BuildSellTip(canvas);
}

}  // namespace ng::scenes::battle
