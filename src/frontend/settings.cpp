/*
 * Keeps the sound and music switches in the stored settings and mirrors them on two animated
 * icons. A push reads the stored value and calls the opposite switch, which stores the new value,
 * fires the icon's trigger and, for music, tells the sound manager. No copy of the state is held
 * here, so the stored keys alone decide.
 */
#include "frontend/settings.h"

#include "data/stored_keys.h"
#include "frontend/sound_manager.h"
#include "platform/io/stored_settings.h"
#include "platform/core/scene_object.h"
#include "platform/ui/image.h"

namespace ng {
namespace {

// The icon's look follows its last trigger: dimmed while switched off.
void Fire(const Ref<Animator>& icon, std::string_view trigger) {
  if (!icon) return;
  icon->SetTrigger(trigger);
  if (auto* image = icon->gameObject()->GetComponent<Image>())
    image->color.a = trigger == "Off" || trigger == "NotActive" ? 0.35f : 1.0f;
}

}  // namespace

bool Settings::IsSoundOn() { return StoredKeys::IsSoundOn(); }
bool Settings::IsMusicOn() { return StoredKeys::IsMusicOn(); }

void Settings::Awake() { instance.Claim(this); }

void Settings::Start() {
  // The icons name their lit state differently, "IsActive" and "Active"; neither is a dimming
  // trigger, so Fire gives both full alpha.
  Fire(soundIcon, IsSoundOn() ? "IsActive" : "NotActive");
  Fire(musicIcon, IsMusicOn() ? "Active" : "NotActive");
}

void Settings::SoundButtonPush() {
  if (IsSoundOn())
    SwitchSoundOff();
  else
    SwitchSoundOn();
}

void Settings::MusicButtonPush() {
  if (IsMusicOn())
    SwitchMusicOff();
  else
    SwitchMusicOn();
}

void Settings::SwitchSoundOn() {
  StoredSettings::SetString(StoredKeys::kSound, StoredKeys::kOn);
  Fire(soundIcon, "On");
}

void Settings::SwitchSoundOff() {
  StoredSettings::SetString(StoredKeys::kSound, StoredKeys::kOff);
  Fire(soundIcon, "Off");
}

void Settings::SwitchMusicOn() {
  StoredSettings::SetString(StoredKeys::kMusic, StoredKeys::kOn);
  Fire(musicIcon, "On");
  // StartMusic selects the menu clip, whatever music was set before.
  if (SoundManager::instance) SoundManager::instance->StartMusic();
}

void Settings::SwitchMusicOff() {
  StoredSettings::SetString(StoredKeys::kMusic, StoredKeys::kOff);
  Fire(musicIcon, "Off");
  if (SoundManager::instance) SoundManager::instance->StopMusic();
}

}  // namespace ng
