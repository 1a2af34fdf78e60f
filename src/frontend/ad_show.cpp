/*
 * Turns a press on the offer's own button or the result panel's into a request for a rewarded
 * video. Start attaches the listeners, OnClick checks which button was pressed, and OfferVideo
 * asks the ad service. When that is missing or not ready, a tip appears instead, provided the
 * hangar canvas exists.
 */
#include "frontend/ad_show.h"

#include "flow/game_controller.h"
#include "flow/ui_canvas.h"
#include "frontend/ad_service_user.h"

namespace ng {
namespace {

void OfferVideo() {
  ng::AdServiceUser* ads = GameController::AdServiceUser.get();
  if (ads && ads->isReady()) {
    ads->onBtnReward_aaa_Click();
  } else if (UICanvas* ui = UICanvas::Instance()) {
    ui->Tips(UICanvas::AdNotReady);
  }
}

SceneObject* ResultPanelButton() {
  GameController* gc = GameController::instance.get();
  return gc && gc->winPanel.btnAd ? gc->winPanel.btnAd->gameObject() : nullptr;
}

}  // namespace

void ADShow::Start() {
  if (SceneObject* child = gameObject()->Find("Button"))
    if (auto* button = child->GetComponent<Button>()) btnAd = button;
  const Ref<ADShow> self(this);
  if (btnAd) {
    btnAd->onClick.AddListener([self, pressed = Ref<SceneObject>(btnAd->gameObject())] {
      if (self) self->OnClick(pressed.get());
    });
  }
  SceneObject* result = ResultPanelButton();
  // While another offer holds the claim, this one attaches nothing to the result button;
  // ResetStatics frees it.
  if (!result || resultPanelOffer_) return;
  resultPanelOffer_ = self;
  result->GetComponent<Button>()->onClick.AddListener([self, pressed = Ref<SceneObject>(result)] {
    if (self) self->OnClick(pressed.get());
  });
}

void ADShow::OnClick(SceneObject* pressed) {
  if (!pressed) return;
  if (btnAd && pressed == btnAd->gameObject()) OfferVideo();
  if (pressed == ResultPanelButton()) OfferVideo();
}

}  // namespace ng
