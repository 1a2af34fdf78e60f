#include "data/config_protobuf.h"

#include <climits>
#include <cstdint>
#include <type_traits>
#include <vector>

#include "data/proto/config_documents.pb.h"
#include "platform/io/format_error.h"

namespace ng {
namespace {

// Appends every element of `from` to a repeated message field.
template <class Element, class Field>
void Put(const std::vector<Element>& from, Field* to) {
  to->Reserve(static_cast<int>(from.size()));
  for (const Element& e : from) {
    if constexpr (std::is_enum_v<Element>) {
      to->Add(static_cast<int32_t>(e));
    } else if constexpr (std::is_same_v<Element, Vector3>) {
      pb::Vector3* v = to->Add();
      v->set_x(e.x);
      v->set_y(e.y);
      v->set_z(e.z);
    } else if constexpr (std::is_same_v<Element, Color>) {
      pb::Color* c = to->Add();
      c->set_r(e.r);
      c->set_g(e.g);
      c->set_b(e.b);
      c->set_a(e.a);
    } else if constexpr (std::is_same_v<Element, std::string>) {
      *to->Add() = e;
    } else {
      to->Add(e);
    }
  }
}

template <class Element, class Field>
std::vector<Element> Take(const Field& from) {
  std::vector<Element> out;
  out.reserve(static_cast<size_t>(from.size()));
  for (const auto& e : from) {
    if constexpr (std::is_enum_v<Element>) {
      out.push_back(static_cast<Element>(e));
    } else if constexpr (std::is_same_v<Element, Vector3>) {
      out.emplace_back(e.x(), e.y(), e.z());
    } else if constexpr (std::is_same_v<Element, Color>) {
      out.emplace_back(e.r(), e.g(), e.b(), e.a());
    } else {
      out.push_back(e);
    }
  }
  return out;
}

template <class Message>
void PutModel(const IModel& r, Message& m) {
  m.set_id(r.ID);
  m.set_nick_name(r.NickName);
}

template <class Message>
void TakeModel(const Message& m, IModel& r) {
  r.ID = m.id();
  r.NickName = m.nick_name();
}

void ToProto(const EnemyConfig& r, pb::EnemyConfig& m) {
  PutModel(r, m);
  m.set_cur_level_gate(r.curLevelGate);
  m.set_level_gate_limt(r.levelGateLimt);
  m.set_level_gate_passed(r.levelGatePassed);
  m.set_coin_value(r.coinValue);
  m.set_cur_coin(r.curCoin);
  m.set_leve_limt(r.leveLimt);
  m.set_cur_craft_skin(static_cast<int32_t>(r.curCraftSkin));
  m.set_weapon_limt(r.weaponLimt);
  Put(r.enemyStartHealthPerLevelGate, m.mutable_enemy_start_health_per_level_gate());
  Put(r.levelGate, m.mutable_level_gate());
}

void FromProto(const pb::EnemyConfig& m, EnemyConfig& r) {
  TakeModel(m, r);
  r.curLevelGate = m.cur_level_gate();
  r.levelGateLimt = m.level_gate_limt();
  r.levelGatePassed = m.level_gate_passed();
  r.coinValue = m.coin_value();
  r.curCoin = m.cur_coin();
  r.leveLimt = m.leve_limt();
  r.curCraftSkin = static_cast<CraftSkin>(m.cur_craft_skin());
  r.weaponLimt = m.weapon_limt();
  r.enemyStartHealthPerLevelGate = Take<int32_t>(m.enemy_start_health_per_level_gate());
  r.levelGate = Take<std::string>(m.level_gate());
}

void ToProto(const EnemyCrashConfig& r, pb::EnemyCrashConfig& m) {
  PutModel(r, m);
  m.set_enemy_crash_wave_num(r.enemyCrashWaveNum);
  Put(r.enemyCrashAmountsPerWeave, m.mutable_enemy_crash_amounts_per_weave());
  Put(r.enemyCrashSpawnWait, m.mutable_enemy_crash_spawn_wait());
  m.set_enemy_crash_wave_wait(r.enemyCrashWaveWait);
  Put(r.health, m.mutable_health());
  Put(r.speed, m.mutable_speed());
  Put(r.colorList, m.mutable_color_list());
}

void FromProto(const pb::EnemyCrashConfig& m, EnemyCrashConfig& r) {
  TakeModel(m, r);
  r.enemyCrashWaveNum = m.enemy_crash_wave_num();
  r.enemyCrashAmountsPerWeave = Take<int32_t>(m.enemy_crash_amounts_per_weave());
  r.enemyCrashSpawnWait = Take<float>(m.enemy_crash_spawn_wait());
  r.enemyCrashWaveWait = m.enemy_crash_wave_wait();
  r.health = Take<int32_t>(m.health());
  r.speed = Take<float>(m.speed());
  r.colorList = Take<Color>(m.color_list());
}

void ToProto(const EnemyDanceConfig& r, pb::EnemyDanceConfig& m) {
  PutModel(r, m);
  m.set_enemy_dance_waves(r.enemyDanceWaves);
  Put(r.enemyDancePerWave, m.mutable_enemy_dance_per_wave());
  Put(r.wavePathType, m.mutable_wave_path_type());
  Put(r.timeToStart, m.mutable_time_to_start());
  Put(r.health, m.mutable_health());
  Put(r.damage, m.mutable_damage());
  Put(r.enemyDanceWaveSpeed, m.mutable_enemy_dance_wave_speed());
  Put(r.enemyDanceType, m.mutable_enemy_dance_type());
}

void FromProto(const pb::EnemyDanceConfig& m, EnemyDanceConfig& r) {
  TakeModel(m, r);
  r.enemyDanceWaves = m.enemy_dance_waves();
  r.enemyDancePerWave = Take<int32_t>(m.enemy_dance_per_wave());
  r.wavePathType = Take<WavePathType>(m.wave_path_type());
  r.timeToStart = Take<float>(m.time_to_start());
  r.health = Take<int32_t>(m.health());
  r.damage = Take<int32_t>(m.damage());
  r.enemyDanceWaveSpeed = Take<float>(m.enemy_dance_wave_speed());
  r.enemyDanceType = Take<EnemyDanceType>(m.enemy_dance_type());
}

void ToProto(const EnemyWeapon& r, pb::EnemyWeapon& m) {
  PutModel(r, m);
  m.set_name_cns(r.name_cns);
  m.set_name_en(r.name_en);
  m.set_weapon_type(static_cast<int32_t>(r.weaponType));
  m.set_start_level(r.startLevel);
  m.set_start_purchase_price(r.startPurchasePrice);
  m.set_start_sell_price(r.startSellPrice);
  m.set_start_level_price(r.startLevelPrice);
  Put(r.shootRate, m.mutable_shoot_rate());
  Put(r.damage, m.mutable_damage());
  Put(r.colorList, m.mutable_color_list());
  m.set_str_info(r.strInfo);
  m.set_str_info_en(r.strInfoEn);
}

void FromProto(const pb::EnemyWeapon& m, EnemyWeapon& r) {
  TakeModel(m, r);
  r.name_cns = m.name_cns();
  r.name_en = m.name_en();
  r.weaponType = static_cast<WeaponType>(m.weapon_type());
  r.startLevel = m.start_level();
  r.startPurchasePrice = m.start_purchase_price();
  r.startSellPrice = m.start_sell_price();
  r.startLevelPrice = m.start_level_price();
  r.shootRate = Take<float>(m.shoot_rate());
  r.damage = Take<int32_t>(m.damage());
  r.colorList = Take<Color>(m.color_list());
  r.strInfo = m.str_info();
  r.strInfoEn = m.str_info_en();
}

void ToProto(const PlayerWeapon& r, pb::PlayerWeapon& m) {
  PutModel(r, m);
  m.set_weapon_type(static_cast<int32_t>(r.weaponType));
  Put(r.flag, m.mutable_flag());
  Put(r.leveList, m.mutable_leve_list());
  Put(r.postion, m.mutable_postion());
  Put(r.scale, m.mutable_scale());
}

void FromProto(const pb::PlayerWeapon& m, PlayerWeapon& r) {
  TakeModel(m, r);
  r.weaponType = static_cast<WeaponType>(m.weapon_type());
  r.flag = Take<int32_t>(m.flag());
  r.leveList = Take<int32_t>(m.leve_list());
  r.postion = Take<Vector3>(m.postion());
  r.scale = Take<Vector3>(m.scale());
}

void ToProto(const CraftConfig& r, pb::CraftConfig& m) {
  PutModel(r, m);
  m.set_level(r.level);
  m.set_is_belong(r.isBelong);
  m.set_price(r.price);
  m.set_craft_skin(static_cast<int32_t>(r.craftSkin));
  m.set_start_weapon_cave(r.startWeaponCave);
  m.set_cur_weapon_cave(r.curWeaponCave);
}

void FromProto(const pb::CraftConfig& m, CraftConfig& r) {
  TakeModel(m, r);
  r.level = m.level();
  r.isBelong = m.is_belong();
  r.price = m.price();
  r.craftSkin = static_cast<CraftSkin>(m.craft_skin());
  r.startWeaponCave = m.start_weapon_cave();
  r.curWeaponCave = m.cur_weapon_cave();
}

void ToProto(const Language& r, pb::Language& m) {
  PutModel(r, m);
  m.set_cns(r.cns);
  m.set_en(r.en);
}

void FromProto(const pb::Language& m, Language& r) {
  TakeModel(m, r);
  r.cns = m.cns();
  r.en = m.en();
}

// The root message of each record type.
template <class Record>
struct RootMessage;
template <>
struct RootMessage<EnemyConfig> {
  using type = pb::ConfigManager;
};
template <>
struct RootMessage<EnemyCrashConfig> {
  using type = pb::ConfigEnemyCrash;
};
template <>
struct RootMessage<EnemyDanceConfig> {
  using type = pb::ConfigEnemyDance;
};
template <>
struct RootMessage<EnemyWeapon> {
  using type = pb::ConfigWeapon;
};
template <>
struct RootMessage<PlayerWeapon> {
  using type = pb::PlayerWeaponDataBase;
};
template <>
struct RootMessage<CraftConfig> {
  using type = pb::ConfigCraft;
};
template <>
struct RootMessage<Language> {
  using type = pb::ConfigLanguage;
};

}  // namespace

template <class Root>
std::string EncodeProtobuf(const Root& root) {
  typename RootMessage<typename Root::Record>::type message;
  message.mutable_config_list()->Reserve(static_cast<int>(root.ConfigList.size()));
  for (const auto& record : root.ConfigList) ToProto(record, *message.add_config_list());
  return message.SerializeAsString();
}

template <class Root>
Root DecodeProtobuf(std::string_view bytes) {
  typename RootMessage<typename Root::Record>::type message;
  if (bytes.size() > static_cast<size_t>(INT_MAX) ||
      !message.ParseFromArray(bytes.data(), static_cast<int>(bytes.size()))) {
    throw FormatError("not a " + message.GetTypeName() + " message");
  }
  Root root;
  root.ConfigList.resize(static_cast<size_t>(message.config_list_size()));
  for (size_t i = 0; i < root.ConfigList.size(); ++i) {
    FromProto(message.config_list(static_cast<int>(i)), root.ConfigList[i]);
  }
  return root;
}

#define NG_INSTANTIATE_CONFIG_PROTOBUF(Root)               \
  template std::string EncodeProtobuf<Root>(const Root&); \
  template Root DecodeProtobuf<Root>(std::string_view);

NG_INSTANTIATE_CONFIG_PROTOBUF(ConfigManager)
NG_INSTANTIATE_CONFIG_PROTOBUF(ConfigEnemyCrash)
NG_INSTANTIATE_CONFIG_PROTOBUF(ConfigEnemyDance)
NG_INSTANTIATE_CONFIG_PROTOBUF(ConfigWeapon)
NG_INSTANTIATE_CONFIG_PROTOBUF(PlayerWeaponDataBase)
NG_INSTANTIATE_CONFIG_PROTOBUF(ConfigCraft)
NG_INSTANTIATE_CONFIG_PROTOBUF(ConfigLanguage)

#undef NG_INSTANTIATE_CONFIG_PROTOBUF

}  // namespace ng
