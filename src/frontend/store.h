// The coin store.
#pragma once

#include <string>

#include "platform/core/component.h"

namespace ng {

class Store : public Behaviour {
 public:
  NG_CLONEABLE(Store)

  // Localised coin store labels, filled by ConfigDataReaderWriter::LanguageInit.
  static std::string StoreTitle, StoreCoin, StoreBuy;
};

}  // namespace ng
