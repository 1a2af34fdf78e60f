/*
 * Fills the store popup and passes purchases to the purchase service. Awake finds the texts and
 * Start writes them and attaches the buy handlers, so the static labels must be filled before
 * Start reads them. Buy then hands a pack to the service, whose callback leads to
 * OnPurchaseComplete or OnPurChaseFailed. `buying_` spans the time between request and callback
 * and turns away further purchases.
 */
#include "frontend/store.h"

#include <array>

#include "data/stored_keys.h"
#include "flow/game_controller.h"
#include "flow/widget_access.h"
#include "platform/core/log.h"
#include "platform/io/game_settings.h"
#include "platform/services/services.h"
#include "platform/ui/button.h"

namespace ng {

std::string Store::StoreTitle, Store::StoreCoin, Store::StoreBuy;

namespace {

constexpr const char* kContent = "PopupPanel/Scroll/Viewport/Content/";
constexpr const char* kPacks[] = {"01", "02", "03"};

// Packs count from 0 but their objects from "01": PackPath(0, "Price") ends in "Content/01/Price".
// `pack` is not checked and must be 0 to 2.
std::string PackPath(int pack, const char* child) { return std::string(kContent) + kPacks[pack] + "/" + child; }

std::string UnavailableLabel() {
  return StoredKeys::Language() == StoredKeys::kEnglish ? "Unavailable" : "暂不可用";
}

}  // namespace

void Store::Awake() {
  titleText = widgets::ChildText(gameObject(), "PopupPanel/BG_title/TitleText");
  const std::array<Ref<Text>*, 3> coins{&coinText1, &coinText2, &coinText3};
  const std::array<Ref<Text>*, 3> buys{&btnBuText1, &btnBuText2, &btnBuText3};
  for (int i = 0; i < 3; ++i) {
    *coins[i] = widgets::ChildText(gameObject(), PackPath(i, "Coin/LabelText"));
    *buys[i] = widgets::ChildText(gameObject(), PackPath(i, "BuyButton/Text"));
  }
}

void Store::Start() {
  // Asked once for the labels and buttons; Buy asks again, since availability may have changed by
  // the time of the tap.
  const bool open = services::Purchases().Available();
  const auto& packs = GameSettings::Current().services.coinPacks;
  widgets::SetText(titleText, StoreTitle);
  const std::array<Ref<Text>*, 3> coins{&coinText1, &coinText2, &coinText3};
  const std::array<Ref<Text>*, 3> buys{&btnBuText1, &btnBuText2, &btnBuText3};
  const Ref<Store> self(this);
  for (int i = 0; i < 3; ++i) {
    widgets::SetText(*coins[i], StoreCoin);
    widgets::SetText(*buys[i], open ? StoreBuy : UnavailableLabel());
    widgets::SetChildText(gameObject(), PackPath(i, "Amount"), std::to_string(packs[static_cast<size_t>(i)].coins));
    widgets::SetChildText(gameObject(), PackPath(i, "Price"), packs[static_cast<size_t>(i)].price);
    SceneObject* button = gameObject()->Find(PackPath(i, "BuyButton"));
    Button* buy = button ? button->GetComponent<Button>() : nullptr;
    // A pack without a button still gets its amount and price.
    if (!buy) continue;
    buy->SetInteractable(open);
    // `i` is captured by value, so each button keeps its own pack number after the loop.
    buy->onClick.AddListener([self, i] {
      if (self) self->Buy(i);
    });
  }
}

void Store::Buy(int pack) {
  if (buying_ || pack < 0 || pack >= 3 || !services::Purchases().Available()) return;
  const services::CoinPack bought = GameSettings::Current().services.coinPacks[static_cast<size_t>(pack)];
  // Set before the request: if the service called back at once, setting it afterwards would leave
  // the store blocked.
  buying_ = true;
  const Ref<Store> self(this);
  services::Purchases().Buy(bought, [self, coins = bought.coins](bool paid) {
    // Failed purchases are recorded too, with `paid` false.
    services::Analytics().Event("purchase", Json{{"coins", coins}, {"paid", paid}});
    if (!self) return;
    // Cleared ahead of either outcome, so the store accepts another purchase after a failure as
    // well.
    self->buying_ = false;
    if (paid)
      self->OnPurchaseComplete(coins);
    else
      self->OnPurChaseFailed();
  });
}

void Store::OnPurchaseComplete(int coin) {
  // AddCoin reads 0 as one pickup's worth: a pack is never worth that.
  if (coin <= 0) return;
  if (GameController* gc = GameController::instance.get()) gc->AddCoin(coin);
}

void Store::OnPurChaseFailed() { Log::Info("Store: purchase failed, nothing credited"); }

}  // namespace ng
