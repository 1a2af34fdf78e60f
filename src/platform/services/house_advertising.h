// The game's own adverts: a full-screen card that the scene layer draws.
// The service hands the card a request and learns from it whether the
// player stayed to the end; only a rewarded card watched to the end rewards.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/services/advertising.h"

namespace ng::services {

struct AdvertCardRequest {
  bool rewarded = false;
  std::string id;  // custom id of a video, placement of an interstitial
  // Called once when the card goes away: true if its countdown had ended.
  std::function<void(bool watchedToEnd)> finished;
};

// Puts a card on screen; false if none can be shown now.
using AdvertCardPresenter = std::function<bool(AdvertCardRequest)>;

class HouseAdvertising final : public AdvertisingService {
 public:
  explicit HouseAdvertising(AdvertCardPresenter presenter);
  ~HouseAdvertising() override;

  std::string Init(int zone) override;
  bool IsRewardReady() const override { return started_ && !showing_; }
  void ShowRewarded(const std::string& customId) override;
  void ShowInterstitial(const std::string& placement) override;

 private:
  void Show(bool rewarded, const std::string& id);
  void Finished(bool rewarded, const std::string& id, bool watchedToEnd);

  AdvertCardPresenter presenter_;
  bool started_ = false, showing_ = false;
  // Cards outliving the service (it was replaced) report to nobody.
  std::shared_ptr<HouseAdvertising*> self_;
};

}  // namespace ng::services
