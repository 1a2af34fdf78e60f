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
  for (size_t i = 0; i < pooledObjectsList.size(); ++i)
    if (SceneObject* o = pooledObjectsList[i].get()) o->WatchActivity(activeCopies_.flags, static_cast<uint32_t>(i));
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
  const std::string name = pooledTemplate->name() + "(Clone)";
  for (size_t i = 0; i < pooledObjectsList.size(); ++i) {
    if (activeCopies_.flags->IsSet(static_cast<uint32_t>(i))) continue;  // busy, known without a look
    SceneObject* o = pooledObjectsList[i].get();
    if (!o || o->activeInHierarchy() || o->name() != name) continue;
    if (shootWeapon) RecordShootWeapon(*o, shootWeapon);
    if (NameHasCoin(name)) NG_LOG(Warning, "---------Get Coin ----------1");
    return o;
  }
  if (NameHasCoin(name)) NG_LOG(Warning, "---------Get Coin ----------2");
  // A new copy starts without a shooter, even when one was given.
  return CreateNewObject(pooledTemplate);
}

void PoolingController::Keep(SceneObject* copy) {
  copy->WatchActivity(activeCopies_.flags, static_cast<uint32_t>(pooledObjectsList.size()));
  pooledObjectsList.emplace_back(copy);
}

SceneObject* PoolingController::CreateNewObject(const SceneObject* pooledTemplate) {
  SceneObject* copy = Instantiate(pooledTemplate, gameObject());
  // Past the limit, coins made from now on are destroyed at the screen edge
  // instead of coming back; this copy is still a pooled one.
  if (NameHasCoin(pooledTemplate->name()) && pooledObjectsList.size() >= kCoinPoolLimit) {
    if (auto* coin = pooledTemplate->GetComponent<Coin>()) coin->isPooled = false;
  }
  Keep(copy);
  copy->SetActive(false);
  return copy;
}

}  // namespace ng
