#include "hangar/up_grade_controller.h"

#include <string>
#include <vector>

#include "data/config_data_reader_writer.h"
#include "platform/core/log.h"
#include "platform/render/line_renderer.h"
#include "platform/render/renderer.h"

namespace ng {
namespace {

struct ColouredPart {
  std::string path;
  const char* property;
};

// Emissive parts numbered 1 to 6, at the paths `path` gives for each number.
std::vector<ColouredPart> SixEmissive(std::string (*path)(const std::string& n)) {
  std::vector<ColouredPart> parts;
  for (int i = 1; i <= 6; ++i) parts.push_back({path(std::to_string(i)), "_EmissionColor"});
  return parts;
}

// The children of each kind's weapon that wear the level colour, and the
// material colour each one takes.
std::vector<ColouredPart> PartsOf(WeaponType kind) {
  switch (kind) {
    case WeaponType::ShortLazer:
      return {{"Bullet/BulletCentre", "_Color"},
              {"Bullet/ComponentLeft/BulletComponent", "_EmissionColor"},
              {"Bullet/ComponentRight/BulletComponents", "_EmissionColor"}};
    case WeaponType::Rocket:
      return {{"Laser/LaserFlank", "_Color"},
              {"Laser/LaserBaseFront", "_EmissionColor"},
              {"Laser/LaserBaseBack", "_EmissionColor"}};
    case WeaponType::FollowLazer:
      return {{"GuidedMissile/GuidedMissileBase", "_EmissionColor"}};
    case WeaponType::LightLink:
      return {{"Lightning/LightningBase", "_EmissionColor"}};
    case WeaponType::CoinCollection:
      return SixEmissive([](const std::string& n) { return "Magnet/Magnets/MagnetPoint" + n + "/Magnet"; });
    case WeaponType::SpeedUp:
      return {{"Engine", "_EmissionColor"},
              {"Engine/EngineRight/Conmponent", "_EmissionColor"},
              {"Engine/EngineLeft/Conmponent", "_EmissionColor"}};
    case WeaponType::Suriken:
      return {{"Content/Dart/DartsPoint/Darts", "_EmissionColor"},
              {"Content/Dart/DartsCentrePoint/DartsCentre", "_EmissionColor"}};
    case WeaponType::SnowSlow:
      return SixEmissive(
          [](const std::string& n) { return "Content/Snow/SnowCentrePoint" + n + "/SnowPoint" + n + "/Snow"; });
    case WeaponType::Swirling:
    case WeaponType::Ray:
      break;
  }
  return {};
}

bool IsWeaponKind(WeaponType kind) {
  const int value = static_cast<int>(kind);
  return value >= 0 && value <= 9;
}

}  // namespace

void UpGradeController::Awake() { _instance.Claim(this); }

void UpGradeController::AppearanceUpdate(SceneObject* weapon, WeaponType kind, int level) {
  if (!weapon || !IsWeaponKind(kind)) return;
  const Color c = ConfigDataReaderWriter::GetWeaponColor(kind, level);
  for (const ColouredPart& part : PartsOf(kind)) {
    SceneObject* child = weapon->Find(part.path);
    Renderer* renderer = child ? child->GetComponent<Renderer>() : nullptr;
    if (!renderer) {
      Log::Error("AppearanceUpdate: " + weapon->name() + " has no renderer at " + part.path);
      continue;
    }
    renderer->material().SetColor(part.property, c);
  }
  if (kind == WeaponType::LightLink) {
    // The arc's first stroke: the level colour along it, fading out towards its end.
    SceneObject* arc = weapon->Find("LightRay");
    if (LineRenderer* stroke = arc ? arc->GetComponentInChildren<LineRenderer>(true) : nullptr) {
      stroke->startColor = {c.r, c.g, c.b, 1};
      stroke->endColor = {c.r, c.g, c.b, 0};
    }
  }
}

}  // namespace ng
