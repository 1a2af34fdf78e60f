// The purchase service behind the coin store. A pack is bought by its index;
// the service answers once, with success or failure.
#pragma once

#include <functional>
#include <string>

namespace ng::services {

struct CoinPack {
  int coins = 0;
  std::string price;  // shown as it is, currency included
};

class PurchaseService {
 public:
  virtual ~PurchaseService() = default;
  // False when nothing can be bought (the store says so and charges nothing).
  virtual bool Available() const = 0;
  // Buys `pack`; `done` is called exactly once, with true when it was paid.
  virtual void Buy(const CoinPack& pack, std::function<void(bool paid)> done) = 0;
};

// No payment provider: nothing is ever charged.
class NoPurchases final : public PurchaseService {
 public:
  bool Available() const override { return false; }
  void Buy(const CoinPack&, std::function<void(bool)> done) override { done(false); }
};

// Completes every purchase at once, free: for tests and demonstrations only.
class LocalTestPurchases final : public PurchaseService {
 public:
  bool Available() const override { return true; }
  void Buy(const CoinPack& pack, std::function<void(bool)> done) override { done(pack.coins > 0); }
};

}  // namespace ng::services
