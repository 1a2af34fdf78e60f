// Running totals of shots made and damage dealt, by who made them: a weapon
// kind (its WeaponType value) or the craft's own guns. Read by reports.
#pragma once

#include <cstdint>

namespace ng::CombatTally {

constexpr int kCraftGuns = -1;
constexpr int kKinds = 10;  // weapon kinds 0 to 9

// Damage dealt while a Scope lives counts for its source.
class Scope {
 public:
  explicit Scope(int source);
  ~Scope();
  Scope(const Scope&) = delete;
  Scope& operator=(const Scope&) = delete;

 private:
  int previous_;
};

// A projectile launched, a ray switched on or an arc started by `source`.
void RecordShot(int source);
// Damage that landed on an enemy; counts for the innermost Scope (the craft's
// guns without one).
void RecordDamage(int amount);

int64_t ShotsBy(int source);
int64_t DamageBy(int source);
void Reset();

}  // namespace ng::CombatTally
