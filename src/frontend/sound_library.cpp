/*
 * Serves clips by name from a fixed table of names and lengths. Load builds a clip at its first
 * request and keeps it in a static map, so callers share one object and can compare clips by
 * pointer. Fill uses Load to give a sound manager its menu music and effects.
 */
#include "frontend/sound_library.h"

#include <map>
#include <string>

#include "frontend/sound_manager.h"

namespace ng {
namespace {

struct ClipEntry {
  std::string_view name;
  float length;  // seconds
};

// An entry here only makes a name loadable. A new effect also needs a line in Fill and one in
// SoundManager's table before PlaySound can find it.
constexpr ClipEntry kClips[] = {
    {"shortLazer", 0.15f}, {"rocket", 0.6f},    {"swirling", 0.3f}, {"ray", 1.0f},     {"snow", 0.8f},
    {"explosion", 0.9f},   {"coin", 0.25f},     {"bonus", 0.5f},    {"uiBtn", 0.1f},   {"go", 1.2f},
    {"back", 0.4f},        {"enHurt", 0.12f},   {"pDes", 1.1f},     {"light", 0.35f},
    {SoundLibrary::kMenuMusic, 64.0f},          {SoundLibrary::kNormalBattleMusic, 96.0f},
    {SoundLibrary::kEndlessBattleMusic, 96.0f},
};

}  // namespace

std::shared_ptr<AudioClip> SoundLibrary::Load(std::string_view name) {
  // The transparent std::less<> lets find take a string_view without building a string.
  static std::map<std::string, std::shared_ptr<AudioClip>, std::less<>> loaded;
  if (auto it = loaded.find(name); it != loaded.end()) return it->second;
  for (const ClipEntry& entry : kClips) {
    if (entry.name != name) continue;
    auto clip = AudioClip::Make(std::string(name), entry.length);
    loaded.emplace(std::string(name), clip);
    return clip;
  }
  return nullptr;
}

void SoundLibrary::Fill(SoundManager& manager) {
  manager.uiBgm = Load(kMenuMusic);
  manager.shortLazer = Load("shortLazer");
  manager.rocket = Load("rocket");
  manager.swirling = Load("swirling");
  manager.ray = Load("ray");
  manager.snow = Load("snow");
  manager.explosion = Load("explosion");
  manager.coin = Load("coin");
  manager.bonus = Load("bonus");
  manager.uiBtn = Load("uiBtn");
  manager.go = Load("go");
  manager.back = Load("back");
  manager.enHurt = Load("enHurt");
  manager.pDes = Load("pDes");
  manager.light = Load("light");
}

}  // namespace ng
