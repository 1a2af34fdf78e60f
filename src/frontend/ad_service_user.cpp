/*
 * Connects the advertising service to the game's rewards. InitAdService registers the callbacks
 * before it starts the service; a button handler later requests an advert, and the rewardGiven
 * callback leads to actionForSdkRewardDidGiven. The reward depends on the static
 * GameController::ADCallBackId, which is read when the reward arrives and not when the video is
 * requested, so it must still hold the right selector by then.
 */
#include "frontend/ad_service_user.h"

#include "data/config_data_reader_writer.h"
#include "data/stored_keys.h"
#include "flow/game_controller.h"
#include "flow/ui_canvas.h"
#include "flow/widget_access.h"
#include "levels/level_controller.h"
#include "platform/core/log.h"
#include "platform/services/services.h"

namespace ng {
namespace {

using widgets::Show;

// Reward 4: one more weapon slot, saved, and the hangar's count shows it.
void RaiseWeaponSlots() {
  // With a stored limit of 4 and 3 weapons mounted, 5 is saved and the label reads "3/5". The save
  // does not depend on the hangar canvas existing.
  const int slots = ConfigDataReaderWriter::GetWeaponCaveLimt() + 1;
  ConfigDataReaderWriter::SetWeaponCaveLimt(slots);
  if (UICanvas* ui = UICanvas::Instance())
    widgets::SetText(ui->weaponOnAndLimt,
                     std::to_string(ConfigDataReaderWriter::GetWeaponOnLoadCount()) + "/" + std::to_string(slots));
}

void HideHangarOffers() {
  UICanvas* ui = UICanvas::Instance();
  if (!ui) return;
  Show(ui->ad, false);
  ui->HideTips("");
}

}  // namespace

void AdServiceUser::InitAdService() {
  // inited belongs to this object, serviceStarted_ to the whole run: a second AdServiceUser
  // registers its own handlers but returns before calling Init again.
  if (!inited) RegisterHandlers();
  if (!TEST_AD) return;
  inited = true;
  if (serviceStarted_) return;
  serviceStarted_ = true;
  services::AdvertisingService& service = services::Advertising();
  service.SetCustomerId(StoredKeys::InstallationId());
  Log::Info("AdServiceUser: init " + service.Init(1));
}

void AdServiceUser::RegisterHandlers() {
  // The reward callback captures this reference and tests it first, so a reward that arrives once
  // it is empty is dropped.
  auto self = Ref<AdServiceUser>(this);
  auto logged = [](std::string what) {
    return [what = std::move(what)](const std::string& id) { Log::Info("AdServiceUser: " + what + " " + id); };
  };
  services::AdvertisingEvents events;
  events.initFinished = [] { Log::Info("AdServiceUser: service initialised"); };
  events.rewardGiven = [self](const std::string& placeId, const std::string& msg) {
    if (self) self->actionForSdkRewardDidGiven(placeId, msg);
  };
  events.videoOpened = logged("rewarded video opened");
  events.videoClosed = logged("rewarded video closed");
  events.videoAbandoned = logged("rewarded video abandoned, no reward:");
  events.interstitialShown = logged("interstitial shown");
  events.interstitialClosed = logged("interstitial closed");
  services::Advertising().SetEvents(std::move(events));
}

bool AdServiceUser::isReady() const { return services::Advertising().IsRewardReady(); }

void AdServiceUser::onBtnReward_aaa_Click() { services::Advertising().ShowRewarded("video"); }

void AdServiceUser::onBtnIntertitialClick() { services::Advertising().ShowInterstitial("screen"); }

void AdServiceUser::actionForSdkRewardDidGiven(const std::string& placeId, const std::string& msg) {
  Log::Info("AdServiceUser: reward for " + placeId + " (" + msg + ")");
  GameController* gc = GameController::instance.get();
  const int id = GameController::ADCallBackId;
  // Gate 3 gives 1500 coins.
  const int coins = LevelController::CurLevelGate * 500;
  services::Analytics().Event("ad_reward", Json{{"selector", id}, {"gate", LevelController::CurLevelGate}});
  switch (id) {
    // Selectors 1 and 3 pay the same coins, and both need a GameController for it. They differ in
    // the offer they hide afterwards: the result panel's button or the hangar's.
    case 1:
    case 3:
      if (gc) gc->AddCoin(coins);
      if (id == 1 && gc) Show(gc->winPanel.btnAd, false);
      if (id == 3) HideHangarOffers();
      break;
    case 2:
      GameController::spNum = 1;
      if (gc) Show(gc->winPanel.btnAd, false);
      break;
    // Takes every selector other than 1, 2 and 3.
    default:
      RaiseWeaponSlots();
      HideHangarOffers();
      break;
  }
}

}  // namespace ng
