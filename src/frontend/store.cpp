#include "frontend/store.h"

namespace ng {

std::string Store::StoreTitle, Store::StoreCoin, Store::StoreBuy;

}  // namespace ng
