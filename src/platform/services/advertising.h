// The advertising service the game reaches through its wrapper: rewarded
// videos by custom id, interstitials by placement, and the events the
// service reports back. Events arrive on the main thread.
#pragma once

#include <functional>
#include <string>

namespace ng::services {

struct AdvertisingEvents {
  std::function<void()> initFinished;
  std::function<void(const std::string& placeId, const std::string& msg)> rewardGiven;
  std::function<void(const std::string& placeId)> videoOpened, videoClosed, videoAbandoned;
  std::function<void(const std::string& placement)> interstitialShown, interstitialClosed;
};

class AdvertisingService {
 public:
  virtual ~AdvertisingService() = default;
  // Replaces the handlers the service reports to.
  void SetEvents(AdvertisingEvents events) { events_ = std::move(events); }
  // The player's id as the service files its rewards under.
  void SetCustomerId(std::string id) { customerId_ = std::move(id); }
  const std::string& customerId() const { return customerId_; }
  // Starts the service for `zone`; returns its answer for the log.
  virtual std::string Init(int zone) = 0;
  // True when a rewarded video can be shown now.
  virtual bool IsRewardReady() const = 0;
  // Shows a rewarded video; rewardGiven follows only if it is watched to the end.
  virtual void ShowRewarded(const std::string& customId) = 0;
  // Shows an interstitial at `placement`; it never rewards.
  virtual void ShowInterstitial(const std::string& placement) = 0;

 protected:
  AdvertisingEvents events_;

 private:
  std::string customerId_;
};

// No advertising network: starts, never has anything to show.
class NoAdvertising final : public AdvertisingService {
 public:
  std::string Init(int zone) override;
  bool IsRewardReady() const override { return false; }
  void ShowRewarded(const std::string& customId) override;
  void ShowInterstitial(const std::string& placement) override;
};

}  // namespace ng::services
