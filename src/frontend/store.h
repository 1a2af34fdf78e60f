// The coin store popup: three coin packs from the settings, bought through
// the purchase service; a paid pack is credited with AddCoin.
#pragma once

#include <string>

#include "platform/core/component.h"
#include "platform/ui/text.h"

namespace ng {

class Store : public Behaviour {
 public:
  NG_CLONEABLE(Store)

  Ref<Text> titleText, coinText1, coinText2, coinText3, btnBuText1, btnBuText2, btnBuText3;

  // Localised coin store labels, filled by ConfigDataReaderWriter::LanguageInit.
  static std::string StoreTitle, StoreCoin, StoreBuy;

  void Awake() override;
  void Start() override;
  // Buys pack `pack` (0 to 2); ignored while a purchase is under way or the store is unavailable.
  void Buy(int pack);
  // Credits a completed purchase of `coin` coins.
  void OnPurchaseComplete(int coin);
  // A failed purchase changes nothing.
  void OnPurChaseFailed();

 private:
  bool buying_ = false;
};

}  // namespace ng
