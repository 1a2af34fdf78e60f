// An advert offer: its button shows a rewarded video, or the "no advert
// ready" tip when the service has none.
#pragma once

#include "frontend/frontend_statics.h"
#include "platform/core/component.h"
#include "platform/ui/button.h"

namespace ng {

class ADShow : public Behaviour {
 public:
  NG_CLONEABLE(ADShow)

  Ref<Button> btnAd;  // the child "Button" when there is one, else as set in the scene

  void Start() override;
  // Offers a video for the pressed button `pressed` (this offer's or the result panel's).
  void OnClick(SceneObject* pressed);

 private:
  friend void frontend::ResetStatics();
  // The offer that serves the result panel's button: one video a press,
  // however many offers the scene holds.
  static inline Ref<ADShow> resultPanelOffer_;
};

}  // namespace ng
