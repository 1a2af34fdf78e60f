// Data of one weapon object: its kind, level, stats and prices, and the item
// flag that ties it to its entry in the weapon-item document.
#pragma once

#include "data/config_records.h"
#include "platform/core/component.h"

namespace ng {

class Weapon : public Behaviour {
 public:
  NG_CLONEABLE(Weapon)

  int level = 1;
  float shootRate = 0;  // shots per second at this level
  int damage = 0;       // per hit at this level
  int levelPrice = 0;   // price of the next level
  int sellPrice = 0;
  int purchasePrice = 0;
  WeaponType weaponType = WeaponType::ShortLazer;
  int selfNumInDict = 0;
  int dicFlag = 0;  // item flag within its kind's weapon items

  int Level() const { return level; }
  void SetLevel(int value) { level = value; }
  float ShootRate() const { return shootRate; }
  void SetShootRate(float value) { shootRate = value; }
  int Damage() const { return damage; }
  void SetDamage(int value) { damage = value; }
  int LevelPrice() const { return levelPrice; }
  void SetLevelPrice(int value) { levelPrice = value; }
  int SellPrice() const { return sellPrice; }
  void SetSellPrice(int value) { sellPrice = value; }
  int PurchasePrice() const { return purchasePrice; }
  void SetPurchasePrice(int value) { purchasePrice = value; }
  int DicFlag() const { return dicFlag; }
  void SetDicFlag(int value) { dicFlag = value; }
  int SelfNumInDict() const { return selfNumInDict; }
  void SetSelfNumInDict(int value) { selfNumInDict = value; }

  // Sets weaponType from the object's name for the kinds that are named by
  // it: "Rocket", "Swirling", "Ray", "ShortLazer", "FollowLazer", tested in
  // that order, the last match winning. Other kinds keep their template's type.
  void InitType();
  void Init() { InitType(); }

 protected:
  void Awake() override { Init(); }
};

}  // namespace ng
