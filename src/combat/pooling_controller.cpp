/*
 * Lends out inactive copies by name and grows when none is free. GetPoolingObject brings the index
 * up to date, asks the bit set filed under the name for an entry outside the active flags, and
 * otherwise makes a new copy. A position in pooledObjectsList is also the index in the flags, the
 * bit sets and filedUnder, so entries must keep their places. A returned copy is still inactive,
 * and until the caller activates it the next lookup can return it again.
 */
#include "combat/pooling_controller.h"

#include "combat/projectile.h"
#include "combat/rocket.h"
#include "levels/coin.h"
#include "platform/core/log.h"
#include "platform/core/objects.h"

namespace ng {

namespace {

constexpr size_t kCoinPoolLimit = 100;

bool NameHasCoin(const std::string& name) { return name.find("Coin") != std::string::npos; }

void RecordShootWeapon(SceneObject& copy, SceneObject* shootWeapon) {
  if (auto* p = copy.GetComponent<Projectile>()) p->shootWeapon = shootWeapon;
  if (auto* r = copy.GetComponent<Rocket>()) r->shootWeapon = shootWeapon;
}

}  // namespace

void PoolingController::Awake() {
  instance.Claim(this);
  WatchNewEntries();
}

void PoolingController::CreateNewList() {
  for (const PoolingObjects& entry : poolingObjectsClass) {
    for (int i = 0; i < entry.count; ++i) {
      SceneObject* copy = Instantiate(entry.pooledTemplate.get(), gameObject());
      if (!copy) break;
      Vector3 p = copy->transform()->position();
      copy->transform()->SetPosition({p.x, p.y, -1});
      Keep(copy);
      copy->SetActive(false);
    }
  }
}

SceneObject* PoolingController::GetPoolingObject(const SceneObject* pooledTemplate, SceneObject* shootWeapon) {
  if (!pooledTemplate) {
    Log::Error("PoolingController.GetPoolingObject: no template");
    return nullptr;
  }
  // Templates with equal names share their copies, and a copy renamed by other code no longer
  // matches.
  const std::string name = pooledTemplate->name() + "(Clone)";
  WatchNewEntries();
  // Entries must be watched first, as File writes to filedUnder[i], which WatchNewEntries creates;
  // renames must be in before byName is searched.
  activeCopies_.flags->TakeRenamed([this](uint32_t i) { File(i); });
  // The first entry of that name that is neither busy nor dead, in list order.
  if (auto it = activeCopies_.byName.find(name); it != activeCopies_.byName.end()) {
    SceneObject* found = nullptr;
    it->second.FirstSetOutside(*activeCopies_.flags, [&](uint32_t i) {
      SceneObject* o = pooledObjectsList[i].get();
      if (!o) Unfile(i);
      // A dead entry leaves its set on first sight, so later lookups do not meet it; returning
      // false moves on to the next.
      if (!o || o->activeInHierarchy() || o->name() != name) return false;
      found = o;
      return true;
    });
    if (found) {
      if (shootWeapon) RecordShootWeapon(*found, shootWeapon);
      if (NameHasCoin(name)) NG_LOG(Warning, "---------Get Coin ----------1");
      return found;
    }
  }
  if (NameHasCoin(name)) NG_LOG(Warning, "---------Get Coin ----------2");
  // A new copy starts without a shooter, even when one was given.
  return CreateNewObject(pooledTemplate);
}

void PoolingController::Keep(SceneObject* copy) {
  pooledObjectsList.emplace_back(copy);
  WatchNewEntries();
}

void PoolingController::WatchNewEntries() {
  std::vector<IndexBits*>& filed = activeCopies_.filedUnder;
  while (filed.size() < pooledObjectsList.size()) {
    // With 5 copies listed and 3 filed, this yields 3 and then 4.
    const auto i = static_cast<uint32_t>(filed.size());
    filed.push_back(nullptr);
    if (SceneObject* o = pooledObjectsList[i].get()) o->WatchActivity(activeCopies_.flags, i);
    File(i);
  }
}

void PoolingController::File(uint32_t index) {
  Unfile(index);
  if (SceneObject* o = pooledObjectsList[index].get()) {
    // The address can be kept because unordered_map does not move its values when it grows;
    // erasing a name would leave filedUnder dangling.
    IndexBits& bits = activeCopies_.byName[o->name()];
    bits.Set(index, true);
    activeCopies_.filedUnder[index] = &bits;
  }
}

void PoolingController::Unfile(uint32_t index) {
  if (IndexBits*& bits = activeCopies_.filedUnder[index]) {
    bits->Set(index, false);
    bits = nullptr;
  }
}

SceneObject* PoolingController::CreateNewObject(const SceneObject* pooledTemplate) {
  SceneObject* copy = Instantiate(pooledTemplate, gameObject());
  // Past the limit, coins made from now on are destroyed at the screen edge
  // instead of coming back; this copy is still a pooled one.
  if (NameHasCoin(pooledTemplate->name()) && pooledObjectsList.size() >= kCoinPoolLimit) {
    // The list counts copies of any kind, and this one is not in it yet: with 100 kept, the 101st
    // copy, if a coin, clears the flag on the template.
    if (auto* coin = pooledTemplate->GetComponent<Coin>()) coin->isPooled = false;
  }
  Keep(copy);
  copy->SetActive(false);
  return copy;
}

}  // namespace ng
