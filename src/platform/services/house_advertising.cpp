/*
 * Shows adverts through a presenter callback, one card at a time, once Init has found a presenter.
 * Both kinds go through Show, which claims the slot, hands over a request and reports the opening.
 * The request's callback leads to Finished, which frees the slot and reports the outcome.
 */
#include "platform/services/house_advertising.h"

#include <utility>

#include "platform/core/log.h"

namespace ng::services {

HouseAdvertising::HouseAdvertising(AdvertCardPresenter presenter)
    : presenter_(std::move(presenter)), self_(std::make_shared<HouseAdvertising*>(this)) {}

// Pending callbacks share this pointer cell rather than the service, so after this they find null
// and do nothing.
HouseAdvertising::~HouseAdvertising() { *self_ = nullptr; }

std::string HouseAdvertising::Init(int zone) {
  started_ = static_cast<bool>(presenter_);
  if (events_.initFinished) events_.initFinished();
  return started_ ? "house adverts ready (zone " + std::to_string(zone) + ")" : "house adverts have no card to show";
}

void HouseAdvertising::ShowRewarded(const std::string& customId) { Show(true, customId); }

void HouseAdvertising::ShowInterstitial(const std::string& placement) { Show(false, placement); }

void HouseAdvertising::Show(bool rewarded, const std::string& id) {
  if (!IsRewardReady()) {
    Log::Info("advertising: \"" + id + "\" asked for while no card can be shown");
    return;
  }
  // Claimed before the presenter runs, so a request made from within it is refused; a failed
  // presentation gives the slot back.
  showing_ = true;
  AdvertCardRequest request{rewarded, id, [self = self_, rewarded, id](bool watchedToEnd) {
                              if (*self) (*self)->Finished(rewarded, id, watchedToEnd);
                            }};
  if (!presenter_(std::move(request))) {
    showing_ = false;
    Log::Warning("advertising: the card for \"" + id + "\" could not be shown");
    return;
  }
  const auto& opened = rewarded ? events_.videoOpened : events_.interstitialShown;
  if (opened) opened(id);
}

void HouseAdvertising::Finished(bool rewarded, const std::string& id, bool watchedToEnd) {
  if (!showing_) return;
  // Freed before the handlers run, so one of them can already ask for the next card.
  showing_ = false;
  if (!rewarded) {
    if (events_.interstitialClosed) events_.interstitialClosed(id);
    return;
  }
  // The reward or the abandonment is reported before the close, so a close handler can rely on the
  // outcome being known.
  if (watchedToEnd && events_.rewardGiven) events_.rewardGiven(id, "watched to the end");
  if (!watchedToEnd && events_.videoAbandoned) events_.videoAbandoned(id);
  if (events_.videoClosed) events_.videoClosed(id);
}

}  // namespace ng::services
