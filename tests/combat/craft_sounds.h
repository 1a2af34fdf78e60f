// A sound manager for craft tests: its clips are named after the sounds the
// craft asks for, so a test reads back the names that played. Settings live
// in a temporary store.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "frontend/sound_manager.h"
#include "platform/core/scene.h"
#include "platform/io/stored_settings.h"
#include "support/temp_folder.h"

namespace ng::test {

class CraftSounds {
 public:
  explicit CraftSounds(Scene& scene) {
    if (!StoredSettings::Open(folder_ / "settings.sqlite")) ADD_FAILURE() << "no settings store";
    SoundManager::instance.Reset();
    SceneObject* o = scene.CreateObject("SoundManager");
    o->SetActive(false);
    source_ = o->AddComponent<AudioSource>();
    SoundManager* sounds = o->AddComponent<SoundManager>();
    for (auto [clip, name] : {std::pair{&SoundManager::shortLazer, "shortLazer"}, {&SoundManager::swirling, "swirling"},
                              {&SoundManager::rocket, "rocket"}, {&SoundManager::ray, "ray"},
                              {&SoundManager::pDes, "pDes"}})
      sounds->*clip = AudioClip::Make(name, 0.5f);
    o->SetActive(true);
  }
  ~CraftSounds() { StoredSettings::Close(); }
  CraftSounds(const CraftSounds&) = delete;
  CraftSounds& operator=(const CraftSounds&) = delete;

  // Names of the effects played since the last call, in order.
  std::vector<std::string> Take() {
    std::vector<std::string> names;
    const std::vector<AudioEvent>& history = source_->history();
    for (; seen_ < history.size(); ++seen_)
      if (history[seen_].kind == AudioEventKind::PlayOneShot) names.push_back(history[seen_].clip);
    return names;
  }

 private:
  TempFolder folder_;
  Ref<AudioSource> source_;
  size_t seen_ = 0;
};

}  // namespace ng::test
