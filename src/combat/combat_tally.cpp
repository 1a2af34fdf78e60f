/*
 * Books shots and damage per source in one global array. A shot names its source, while damage
 * goes to the source that the innermost living Scope has put in a shared variable, so code that
 * deals damage need not pass it along.
 */
#include "combat/combat_tally.h"

#include <array>
#include <cstddef>

namespace ng::CombatTally {

namespace {

struct Totals {
  int64_t shots = 0;
  int64_t damage = 0;
};

// Index 0 is the craft's guns, k + 1 the weapon kind k.
std::array<Totals, kKinds + 1> totals;
int current = kCraftGuns;

Totals* Of(int source) {
  // For sources outside -1 to 9 the result is null: recording ignores them and reading gives 0.
  if (source < kCraftGuns || source >= kKinds) return nullptr;
  return &totals[static_cast<size_t>(source + 1)];
}

}  // namespace

// The old source is saved before the body replaces it, so nested scopes must end in reverse order
// to restore it.
Scope::Scope(int source) : previous_(current) { current = source; }
Scope::~Scope() { current = previous_; }

void RecordShot(int source) {
  if (Totals* t = Of(source)) ++t->shots;
}

void RecordDamage(int amount) {
  if (Totals* t = Of(current)) t->damage += amount;
}

int64_t ShotsBy(int source) {
  const Totals* t = Of(source);
  return t ? t->shots : 0;
}

int64_t DamageBy(int source) {
  const Totals* t = Of(source);
  return t ? t->damage : 0;
}

void Reset() {
  totals = {};
  current = kCraftGuns;
}

}  // namespace ng::CombatTally
