// The ten mountable weapons. Each carries its data record, its shooter with
// the entry of its own mode, a muzzle, an audio source for its one-shots, the
// model parts the level colours are written into (found by path), and the
// component of its own kind, and the box collider and MyDrag of the hangar's
// editor. The panel has its own templates of the same weapons, clipped to
// the panel.
//
// Weapons are modelled at panel size: a mounted weapon keeps the size it had
// in its panel slot (local scale 23 in a canvas of 1/120 world unit per
// canvas unit, about 0.2 on the craft), and the craft flies its battles at
// scale 0.6, so in battle about eight model units make one world unit.
#include <array>
#include <cmath>
#include <string>
#include <string_view>
#include <vector>

#include "combat/coin_collector.h"
#include "combat/light_ray.h"
#include "combat/light_ray_self_crl.h"
#include "combat/player_ray.h"
#include "combat/speed_up.h"
#include "combat/weapon.h"
#include "combat/weapon_shooting.h"
#include "hangar/my_drag.h"
#include "hangar/obj_on_scroll_clip.h"
#include "hangar/weapon_controller.h"
#include "platform/audio/audio_source.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/collider_2d.h"
#include "platform/physics/rigidbody_2d.h"
#include "platform/render/line_renderer.h"
#include "platform/render/particle_system.h"
#include "scenes/battle/battle_layers.h"
#include "scenes/battle/battle_templates.h"

namespace ng::scenes::battle {
namespace {

constexpr float kModelUnitsPerBattleUnit = 8;
constexpr float kMuzzleY = 2.5f;  // model units above the weapon's origin
// Level-1 look; the loadout recolours the parts for the weapon's level.
constexpr Color kPartColor{0.85f, 0.92f, 1.0f, 1};
constexpr Color kRayColor{0.5f, 0.9f, 1, 1};
constexpr Color kArcColor{0.6f, 0.8f, 1, 1};

// Hangar panel slots 1 to 8, in the order of the hangar's slot table.
constexpr std::array<WeaponType, 8> kPanelSlots = {
    WeaponType::ShortLazer, WeaponType::Rocket,   WeaponType::LightLink,      WeaponType::FollowLazer,
    WeaponType::Suriken,    WeaponType::SnowSlow, WeaponType::CoinCollection, WeaponType::SpeedUp};

// The box round each model (model units): what a press in the hangar must
// hit and what a drop on the craft frame overlaps. Deep enough to be hit
// from the camera whatever the weapon's depth.
struct ModelBox {
  Vector2 center;
  Vector2 size;
};
constexpr float kModelBoxDepth = 2;

ModelBox ModelBoxOf(WeaponType type) {
  switch (type) {
    case WeaponType::ShortLazer: return {{0, 0.75f}, {3.2f, 4.1f}};
    case WeaponType::Swirling: return {{0, 0.3f}, {3, 3.1f}};
    case WeaponType::Rocket: return {{0, 0.25f}, {2.2f, 3.8f}};
    case WeaponType::Ray: return {{0, 0.9f}, {1.7f, 4.2f}};
    case WeaponType::FollowLazer: return {{0, 0.25f}, {2.5f, 2.6f}};
    case WeaponType::LightLink: return {{0, 0.3f}, {2, 2.4f}};
    case WeaponType::CoinCollection: return {{0, 0.05f}, {3.2f, 3.9f}};
    case WeaponType::SpeedUp: return {{0, -0.25f}, {3.2f, 3.9f}};
    case WeaponType::Suriken: return {{0, 0}, {2.8f, 2.8f}};
    case WeaponType::SnowSlow: return {{0, 0}, {3.3f, 3.6f}};
  }
  return {{0, 0}, {3, 3}};
}

// The object at `path` under `root`, made (with any missing parents) if absent.
SceneObject* Part(SceneObject* root, std::string_view path) {
  SceneObject* at = root;
  while (!path.empty()) {
    const size_t slash = path.find('/');
    const std::string name(path.substr(0, slash));
    SceneObject* next = at->Find(name);
    at = next ? next : at->CreateChild(name);
    path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
  }
  return at;
}

struct ModelPart {
  std::string path;
  std::string mesh;
  Vector3 at;  // model units, local to the part's parent
};

void AddModel(SceneObject* weapon, const std::vector<ModelPart>& parts) {
  for (const ModelPart& p : parts) {
    SceneObject* o = Part(weapon, p.path);
    o->transform()->SetLocalPosition(p.at);
    AddMesh(o, p.mesh, kPartColor);
  }
}

// Six points on a ring of `radius` model units, from the top, clockwise.
Vector3 RingPoint(int i, float radius) {
  const float a = kPi / 2 - static_cast<float>(i - 1) * (2 * kPi / 6);
  return {radius * std::cos(a), radius * std::sin(a), 0};
}

std::vector<ModelPart> ModelOf(WeaponType type) {
  switch (type) {
    case WeaponType::ShortLazer:
      return {{"Bullet/BulletCentre", "lazer_gun_barrel", {0, 0.6f, 0}},
              {"Bullet/ComponentLeft/BulletComponent", "lazer_gun_side", {-1.1f, 0, 0}},
              {"Bullet/ComponentRight/BulletComponents", "lazer_gun_side", {1.1f, 0, 0}}};
    case WeaponType::Swirling:
      return {{"Body", "swirl_gun", {}}};
    case WeaponType::Rocket:
      return {{"Laser/LaserFlank", "rocket_pod_flank", {}},
              {"Laser/LaserBaseFront", "rocket_pod_front", {0, 0.9f, 0}},
              {"Laser/LaserBaseBack", "rocket_pod_back", {0, -0.9f, 0}}};
    case WeaponType::Ray:
      return {{"Body", "ray_gun", {}}};
    case WeaponType::FollowLazer:
      return {{"GuidedMissile/GuidedMissileBase", "guided_missile_base", {}}};
    case WeaponType::LightLink:
      return {{"Lightning/LightningBase", "lightning_base", {}}};
    case WeaponType::CoinCollection: {
      std::vector<ModelPart> parts{{"Magnet/Magnets", "magnet_core", {}}};
      for (int i = 1; i <= 6; ++i) {
        const std::string point = "Magnet/Magnets/MagnetPoint" + std::to_string(i);
        parts.push_back({point, "magnet_mount", RingPoint(i, 1.4f)});
        parts.push_back({point + "/Magnet", "magnet_pole", {}});
      }
      return parts;
    }
    case WeaponType::SpeedUp:
      return {{"Engine", "engine_body", {}},
              {"Engine/EngineRight/Conmponent", "engine_nozzle", {0.9f, -0.6f, 0}},
              {"Engine/EngineLeft/Conmponent", "engine_nozzle", {-0.9f, -0.6f, 0}}};
    case WeaponType::Suriken:
      return {{"Content/Dart/DartsPoint/Darts", "dart_blades", {}},
              {"Content/Dart/DartsCentrePoint/DartsCentre", "dart_hub", {}}};
    case WeaponType::SnowSlow: {
      std::vector<ModelPart> parts;
      for (int i = 1; i <= 6; ++i) {
        const std::string point = "Content/Snow/SnowCentrePoint" + std::to_string(i);
        parts.push_back({point, "snow_arm", RingPoint(i, 0.7f)});
        parts.push_back({point + "/SnowPoint" + std::to_string(i) + "/Snow", "snow_crystal", RingPoint(i, 0.5f)});
      }
      return parts;
    }
  }
  return {};
}

// The shooter's entry of its own mode; weapons with a level rate overwrite
// `fireRate` with it at every shot, so here it is only the first interval.
struct OwnMode {
  const char* name;
  float fireRate;
  SceneObject* projectile;
};

OwnMode ModeOf(WeaponType type, const WeaponShotTemplates& shots) {
  switch (type) {
    case WeaponType::ShortLazer: return {"short_lazer", 2.0f, shots.shortLazer};
    case WeaponType::Swirling: return {"swirling", 1.0f, shots.swirl};
    case WeaponType::Rocket: return {"rocket", 0.6f, shots.rocket};
    case WeaponType::Ray: return {"ray", 0, nullptr};
    case WeaponType::FollowLazer: return {"follow_lazer", 1.2f, shots.followLazer};
    case WeaponType::LightLink: return {"light_link", 0, nullptr};
    case WeaponType::CoinCollection: return {"coin_collection", 0, nullptr};
    case WeaponType::SpeedUp: return {"speed_up", 1.0f, nullptr};
    case WeaponType::Suriken: return {"suriken", 0, shots.shuriken};
    case WeaponType::SnowSlow: return {"snow_slow", 0.8f, shots.snow};
  }
  return {"", 0, nullptr};
}

SceneObject* Muzzle(SceneObject* weapon) { return AddGun(weapon, "CentralGun", {0, kMuzzleY, 0}); }

LineRenderer* AddBeam(SceneObject* o, float width, Color color, float length) {
  auto* beam = o->AddComponent<LineRenderer>();
  beam->useWorldSpace = false;
  beam->SetPositions({{0, kMuzzleY, 0}, {0, kMuzzleY + length, 0}});
  beam->startWidth = beam->endWidth = width;
  beam->startColor = beam->endColor = color;
  return beam;
}

// The beam from the muzzle up the screen: in battle about 14 world units,
// past the top of the view from the craft's row, and a trigger along its
// whole length.
SceneObject* Ray(SceneObject* weapon) {
  constexpr float kLength = 14 * kModelUnitsPerBattleUnit;
  constexpr float kWidth = 0.3f;  // world units
  SceneObject* ray = weapon->CreateChild("WeaponRay");  // no "Player": the craft's own ray is named so
  ray->SetLayer(kPlayerShotLayer);
  AddBeam(ray, kWidth, kRayColor, kLength);
  auto* body = ray->AddComponent<Rigidbody2D>();
  body->isKinematic = true;
  body->gravityScale = 0;
  auto* box = ray->AddComponent<BoxCollider2D>();
  box->size = {kWidth * kModelUnitsPerBattleUnit, kLength};
  box->offset = {0, kMuzzleY + kLength / 2};
  auto* burn = ray->AddComponent<PlayerRay>();
  burn->frequency = 0.1f;
  burn->damage = 2;
  const char* stages[] = {"Stage2", "Stage3", "Stage4"};
  Ref<SceneObject>* slots[] = {&burn->rayVfx.stage2, &burn->rayVfx.stage3, &burn->rayVfx.stage4};
  for (int i = 0; i < 3; ++i) {
    SceneObject* layer = ray->CreateChild(stages[i]);
    AddBeam(layer, kWidth * static_cast<float>(i + 2) / 1.5f, {kRayColor.r, kRayColor.g, kRayColor.b, 0.35f}, kLength);
    layer->SetActive(false);
    *slots[i] = layer;
  }
  ray->SetActive(false);
  return ray;
}

// The arc to the link's target, off until a target is in reach; its own end
// points stand in while it has none.
SceneObject* Arc(SceneObject* weapon) {
  SceneObject* arc = weapon->CreateChild("LightRay");
  arc->SetLayer(kPlayerShotLayer);
  SceneObject* start = arc->CreateChild("StartPos");
  SceneObject* end = arc->CreateChild("EndPos");
  end->transform()->SetLocalPosition({0, 2 * kModelUnitsPerBattleUnit, 0});
  auto* line = arc->AddComponent<LineRenderer>();
  line->SetPositionCount(2);
  line->startWidth = 0.12f;
  line->endWidth = 0.06f;
  line->startColor = line->endColor = kArcColor;
  auto* control = arc->AddComponent<LightRaySelfCrl>();
  control->startPos = start->transform();
  control->endPos = end->transform();
  control->transforms = {start->transform(), end->transform()};
  arc->SetActive(false);
  return arc;
}

SceneObject* BuildWeapon(Scene& scene, const std::string& name, WeaponType type, const WeaponShotTemplates& shots) {
  SceneObject* w = scene.CreateTemplate(name);
  w->AddComponent<Weapon>()->weaponType = type;
  auto* audio = w->AddComponent<AudioSource>();
  audio->playOnAwake = false;
  AddModel(w, ModelOf(type));
  const ModelBox model = ModelBoxOf(type);
  auto* box = w->AddComponent<BoxCollider>();
  box->center = {model.center.x, model.center.y, 0};
  box->size = {model.size.x, model.size.y, kModelBoxDepth};
  w->AddComponent<MyDrag>();
  SceneObject* muzzle = Muzzle(w);

  auto* shooting = w->AddComponent<WeaponShooting>();
  shooting->activeShootingMode = static_cast<ActiveShootingMode>(type);
  shooting->shootingModes.resize(10);
  const OwnMode mode = ModeOf(type, shots);
  ShootingMode& own = shooting->shootingModes[static_cast<size_t>(type)];
  own.name = mode.name;
  own.fireRate = mode.fireRate;
  own.projectileObject = mode.projectile;
  shooting->guns.centralGun = muzzle;
  shooting->guns.centralGunVFX = muzzle->GetComponent<ParticleSystem>();

  switch (type) {
    case WeaponType::Ray:
      shooting->guns.PlayerRay = Ray(w);
      break;
    case WeaponType::LightLink: {
      SceneObject* arc = Arc(w);
      shooting->guns.LightLink = arc;
      w->AddComponent<LightRay>()->lightRay = arc;
      break;
    }
    case WeaponType::CoinCollection: {
      auto* magnet = w->AddComponent<CoinCollector>();
      magnet->radius = 1.5f;  // level 1
      magnet->coinLayers = 1u << kPickupLayer;  // where the coin template puts coins
      break;
    }
    case WeaponType::SpeedUp:
      w->AddComponent<SpeedUp>();
      break;
    default:
      break;
  }
  return w;
}

}  // namespace

WeaponTemplates BuildWeaponTemplates(Scene& scene, const WeaponShotTemplates& shots) {
  WeaponTemplates weapons{};
  for (size_t i = 0; i < weapons.size(); ++i) {
    const auto type = static_cast<WeaponType>(i);
    weapons[i] = BuildWeapon(scene, "Weapon_" + ToString(type), type, shots);
  }
  return weapons;
}

const std::array<WeaponType, 8>& PanelSlotKinds() { return kPanelSlots; }

std::vector<SceneObject*> BuildPanelWeaponTemplates(Scene& scene, const WeaponShotTemplates& shots,
                                                    SceneObject* scrollView, SceneObject* canvas) {
  std::vector<SceneObject*> panel;
  for (WeaponType type : kPanelSlots) {
    SceneObject* w = BuildWeapon(scene, "Panel_Weapon_" + ToString(type), type, shots);
    auto* clip = w->AddComponent<ObjOnScrollClip>();
    clip->m_rectTrans = scrollView;
    clip->m_canvas = canvas;
    panel.push_back(w);
  }
  return panel;
}

void FillWeaponController(WeaponController& controller, const WeaponTemplates& weapons,
                          const std::vector<SceneObject*>& panelWeapons) {
  controller.WeaponPrefs.clear();
  for (size_t i = 0; i < weapons.size(); ++i) controller.WeaponPrefs.push_back({static_cast<WeaponType>(i), weapons[i]});
  controller.Weapons.assign(panelWeapons.begin(), panelWeapons.end());
}

}  // namespace ng::scenes::battle
