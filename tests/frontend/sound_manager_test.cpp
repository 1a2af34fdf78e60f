/*
 * Drives a SoundManager through PlaySound and ChangeBGM and reads the outcome from its two audio
 * sources: the play history of the effects source, and the clip, volume and playing state of the
 * music source. Stored settings have to be written before Create, which builds the manager, gives
 * it its clips and runs the frame in which it starts. The static state and the settings store are
 * shared by the process, so both are reset or closed around each test.
 */
#include "frontend/sound_manager.h"

#include <gtest/gtest.h>

#include "data/stored_keys.h"
#include "frontend/frontend_statics.h"
#include "frontend/sound_library.h"
#include "platform/io/stored_settings.h"
#include "support/engine_fixture.h"
#include "support/temp_folder.h"

namespace ng::test {
namespace {

class SoundManagerTest : public EngineTest {
 protected:
  TempFolder dir;
  SoundManager* sound = nullptr;

  void SetUp() override {
    frontend::ResetStatics();
    ASSERT_TRUE(StoredSettings::Open(dir / "settings.sqlite"));
  }
  void TearDown() override {
    frontend::ResetStatics();
    StoredSettings::Close();
  }

  // A manager whose scene already set the battle music (so StartMusic plays).
  void Create() {
    SceneObject* o = Make("SoundManager");
    // One source carries the music and the other the effects. With playOnAwake off, a playing
    // source means that the manager started it.
    for (int i = 0; i < 2; ++i) o->AddComponent<AudioSource>()->playOnAwake = false;
    sound = o->AddComponent<SoundManager>();
    SoundLibrary::Fill(*sound);
    sound->backgroundMusic = SoundLibrary::Load(SoundLibrary::kNormalBattleMusic);
    // The manager starts in this frame, so the clips and the battle music must be in place by now.
    Frames(1);
  }
  // Keeps the one-shot plays in the order they happened, leaving out other events of the same
  // source.
  std::vector<std::string> Effects() const {
    std::vector<std::string> played;
    for (const AudioEvent& e : sound->audioSource->history())
      if (e.kind == AudioEventKind::PlayOneShot) played.push_back(e.clip);
    return played;
  }
};

TEST_F(SoundManagerTest, EffectsPlayByTheirTableNamesAndOverlap) {
  Create();
  // "powerUp" and "ehurt" leave no entry and do no harm. The second "coin" is added beside the
  // first instead of replacing it, hence two entries.
  for (const char* name : {"powerUp", "bonus", "ehurt", "enHurt", "", "coin", "coin"}) sound->PlaySound(name);
  EXPECT_EQ(Effects(), (std::vector<std::string>{"bonus", "enHurt", "coin", "coin"}));
  EXPECT_TRUE(sound->audioSource->isPlaying());

  // A null clip is skipped, so the count stays at the four effects played above.
  sound->coin = nullptr;  // a clip the scene left out
  sound->PlaySound("coin");
  EXPECT_EQ(Effects().size(), 4u);
}

// The two volumes differ so that a mix-up between the sources would fail. Create sets battle
// music, yet the clip after the start is the menu music.
TEST_F(SoundManagerTest, StoredVolumesAndTheMenuMusicAtStart) {
  StoredSettings::SetFloat(StoredKeys::kMusicVolume, 0.3f);
  StoredSettings::SetFloat(StoredKeys::kEffectsVolume, 0.7f);
  Create();
  EXPECT_FLOAT_EQ(sound->audioSourceBgm->volume, 0.3f);
  EXPECT_FLOAT_EQ(sound->audioSource->volume, 0.7f);
  EXPECT_EQ(sound->audioSourceBgm->clip, sound->uiBgm);
  EXPECT_TRUE(sound->audioSourceBgm->isPlaying());
}

TEST_F(SoundManagerTest, MenuMusicStaysSilentAtALowVolumeAndNothingChangesWithSoundOff) {
  struct Case {
    float volume;
    const char* sound;
    bool plays;
    float volumeAfter;
  };
  // At 0.05 the menu music is not started and the volume stays. At 0.3 it starts and the volume is
  // raised to 0.5. With sound off, 0.3 stays 0.3 and nothing plays.
  for (const Case& c : {Case{0.05f, "On", false, 0.05f}, Case{0.3f, "On", true, 0.5f}, Case{0.3f, "Off", false, 0.3f}}) {
    StoredSettings::SetString(StoredKeys::kSound, c.sound);
    Create();
    // Music begun at the start would hide the result, so it is stopped and isPlaying() then tells
    // what ChangeBGM did. The volume is set on the source itself, after the stored one was
    // applied.
    sound->audioSourceBgm->Stop();
    sound->audioSourceBgm->volume = c.volume;
    sound->ChangeBGM("UIBMG");
    EXPECT_EQ(sound->audioSourceBgm->isPlaying(), c.plays) << c.volume << " " << c.sound;
    EXPECT_FLOAT_EQ(sound->audioSourceBgm->volume, c.volumeAfter);
    sound->PlaySound("coin");
    EXPECT_EQ(Effects().empty(), std::string(c.sound) == "Off");
    // Battle music is not held back by the low volume: in the first row it starts at 0.05, where
    // the menu music stayed silent. With sound off it stays silent too.
    sound->ChangeBGM("BMG");
    EXPECT_EQ(sound->audioSourceBgm->isPlaying(), c.plays || std::string(c.sound) == "On");
    // The next row creates another manager, so both the object and the static instance must be
    // gone first.
    DestroyImmediate(sound->gameObject());
    SoundManager::instance.Reset();
  }
}

// The music switch holds at the next start and through the hangar and battle
// music changes; effects still play.
TEST_F(SoundManagerTest, MusicSwitchedOffStaysOffAtStartAndThroughMusicChanges) {
  StoredSettings::SetString(StoredKeys::kMusic, StoredKeys::kOff);
  Create();
  EXPECT_FALSE(sound->audioSourceBgm->isPlaying());
  for (const char* music : {"UIBMG", "BMG"}) {
    sound->ChangeBGM(music);
    EXPECT_FALSE(sound->audioSourceBgm->isPlaying()) << music;
  }
  sound->PlaySound("coin");
  EXPECT_EQ(Effects(), std::vector<std::string>{"coin"});
}

}  // namespace
}  // namespace ng::test
