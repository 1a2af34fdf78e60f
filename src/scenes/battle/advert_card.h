// The house advert: a full-screen card over the active scene promoting the
// light-link weapon, with a 5 s countdown; only then does the close button
// show. Skipping before the end reports the card as not watched.
#pragma once

#include <functional>
#include <string>

#include "platform/core/component.h"
#include "platform/services/house_advertising.h"
#include "platform/ui/text.h"

namespace ng::scenes::battle {

inline constexpr float kAdvertSeconds = 5;
// Path of the card's root object while it shows.
inline constexpr const char* kAdvertCardName = "AdvertCard";

// The card's countdown and promotion; it reports to its request once.
class AdvertCard : public Behaviour {
 public:
  NG_CLONEABLE(AdvertCard)

  services::AdvertCardRequest request;
  Ref<Text> countdown;
  Ref<SceneObject> skipButton, closeButton, stage;

  void Update() override;
  void OnDestroy() override;
  // Takes the card away; `watchedToEnd` only counts once the countdown is over.
  void Close(bool watchedToEnd);
  // Draws the promotion and the countdown for the time elapsed so far.
  void Refresh();

 private:
  void Animate();
  void ShowCountdown();

  float elapsed_ = 0;
  bool reported_ = false;
};

// Puts the card for `request` over the active scene (an AdvertCardPresenter).
bool ShowAdvertCard(services::AdvertCardRequest request);

}  // namespace ng::scenes::battle
