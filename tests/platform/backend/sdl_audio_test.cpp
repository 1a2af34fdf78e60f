/*
 * Plays sources through the real mixer and checks the result from two sides: which channels
 * SdlAudio says a source holds, and what SDL_mixer reports for them. The fixture opens the mixer
 * on a driver that needs no hardware and registers three tones, then tests make sources in the
 * engine's scene and drive them with Play, PlayOneShot, Pause and Stop. Channels below
 * kLoopChannels go to main clips, and those from there on to one-shots and to main clips that
 * found no room. The last test takes the device away and checks that the calls still work.
 */
#include "platform/backend/sdl/sdl_audio.h"

#include <SDL_mixer.h>

#include <cmath>
#include <memory>

#include "platform/core/log.h"
#include "support/engine_fixture.h"
#include "support/scoped_env.h"

namespace ng::test {
namespace {

// A plain tone far longer than any test runs, so nothing ends on its own.
PcmSound Tone(float hz) {
  // The 441000 samples peak at 8000, so even three tones at once add up to no more than 24000,
  // inside the 16-bit range.
  PcmSound pcm;
  pcm.samples.resize(44100 * 10);
  for (size_t i = 0; i < pcm.samples.size(); ++i)
    pcm.samples[i] = static_cast<int16_t>(8000 * std::sin(2 * M_PI * hz * static_cast<double>(i) / 44100));
  return pcm;
}

// The mixer on SDL's dummy driver: it opens without a sound card and mixes
// in real time, unheard.
class SdlAudioTest : public EngineTest {
 protected:
  SdlAudioTest() {
    // Created in the constructor's body, after the members are initialised, so the driver variable
    // is already set when the mixer opens.
    audio = std::make_unique<SdlAudio>();
    audio->Register("shortLazer", Tone(880));
    audio->Register("rocket", Tone(220));
    audio->Register("bgm", Tone(110));
  }

  AudioSource* Source(bool loop = false) {
    auto* src = Make("Speaker")->AddComponent<AudioSource>();
    // Leaves the explicit calls in a test as what starts a sound.
    src->playOnAwake = false;
    src->loop = loop;
    return src;
  }

  // Declared before the audio, so the variable is restored after the mixer has gone.
  ScopedEnv driver{"SDL_AUDIODRIVER", "dummy"};
  std::unique_ptr<SdlAudio> audio;
  std::shared_ptr<AudioClip> laser = AudioClip::Make("shortLazer", 10);
  std::shared_ptr<AudioClip> rocket = AudioClip::Make("rocket", 10);
  std::shared_ptr<AudioClip> bgm = AudioClip::Make("bgm", 10);
};

TEST_F(SdlAudioTest, OneShotsOverlapOnTheirOwnChannelsAndStopTogether) {
  ASSERT_TRUE(audio->isOpen());
  EXPECT_EQ(AudioSource::backend(), audio.get());
  AudioSource* effects = Source();
  effects->PlayOneShot(laser);
  effects->PlayOneShot(rocket);
  effects->PlayOneShot(laser);
  std::vector<int> channels = audio->ChannelsOf(*effects);
  ASSERT_EQ(channels.size(), 3u);
  for (int ch : channels) {
    EXPECT_GE(ch, SdlAudio::kLoopChannels);
    EXPECT_TRUE(Mix_Playing(ch));
  }
  // Channel -1 asks SDL_mixer for the number of playing channels, which would show a sound that
  // ChannelsOf missed.
  EXPECT_EQ(Mix_Playing(-1), 3);

  effects->Stop();
  EXPECT_TRUE(audio->ChannelsOf(*effects).empty());
  EXPECT_EQ(Mix_Playing(-1), 0);
}

TEST_F(SdlAudioTest, MainClipKeepsOneLoopChannelBesideTheEffects) {
  AudioSource* music = Source(true);
  AudioSource* effects = Source();
  music->clip = bgm;
  music->Play();
  effects->PlayOneShot(laser);
  std::vector<int> channels = audio->ChannelsOf(*music);
  ASSERT_EQ(channels.size(), 1u);
  EXPECT_LT(channels[0], SdlAudio::kLoopChannels);

  // Playing again restarts it where it is, and effects leave it alone.
  music->Play();
  EXPECT_EQ(audio->ChannelsOf(*music), channels);
  effects->Stop();
  EXPECT_EQ(audio->ChannelsOf(*music), channels);
  EXPECT_EQ(Mix_Playing(-1), 1);
}

TEST_F(SdlAudioTest, MainClipsBeyondTheLoopChannelsBorrowAnEffectChannel) {
  std::vector<AudioSource*> players;
  // The <= makes one player more than there are loop channels, so the last one finds them all
  // taken.
  for (int i = 0; i <= SdlAudio::kLoopChannels; ++i) {
    players.push_back(Source(true));
    players.back()->clip = bgm;
    players.back()->Play();
  }
  std::vector<int> last = audio->ChannelsOf(*players.back());
  ASSERT_EQ(last.size(), 1u);
  EXPECT_GE(last[0], SdlAudio::kLoopChannels);
  // Playing again must reuse the borrowed channel; taking another would change the list or raise
  // the count below.
  players.back()->Play();
  EXPECT_EQ(audio->ChannelsOf(*players.back()), last);
  EXPECT_EQ(Mix_Playing(-1), SdlAudio::kLoopChannels + 1);
}

TEST_F(SdlAudioTest, VolumeMuteAndPauseFollowTheSource) {
  AudioSource* src = Source(true);
  src->clip = bgm;
  src->volume = 0.5f;
  src->Play();
  src->PlayOneShot(laser, 0.5f);
  std::vector<int> ch = audio->ChannelsOf(*src);
  ASSERT_EQ(ch.size(), 2u);
  // SDL_mixer's full volume is 128 and -1 reads without setting. The main clip gets 0.5 * 128 =
  // 64, and the one-shot's own scale halves that again to 32.
  EXPECT_EQ(Mix_Volume(ch[0], -1), 64);
  EXPECT_EQ(Mix_Volume(ch[1], -1), 32);

  // Settings changed on the source reach the mixer on the next update.
  src->volume = 0.25f;
  audio->Update();
  EXPECT_EQ(Mix_Volume(ch[0], -1), 32);
  EXPECT_EQ(Mix_Volume(ch[1], -1), 16);
  src->mute = true;
  audio->Update();
  EXPECT_EQ(Mix_Volume(ch[0], -1), 0);
  EXPECT_EQ(Mix_Volume(ch[1], -1), 0);

  src->Pause();
  // A one-shot begun while its source is paused takes a channel at once but waits there, so
  // UnPause has three to release.
  src->PlayOneShot(rocket);  // held with the rest
  ch = audio->ChannelsOf(*src);
  ASSERT_EQ(ch.size(), 3u);
  for (int c : ch) EXPECT_TRUE(Mix_Paused(c)) << c;
  src->UnPause();
  for (int c : ch) EXPECT_FALSE(Mix_Paused(c)) << c;
}

TEST_F(SdlAudioTest, SoundEndsWithItsSource) {
  AudioSource* deactivated = Source();
  AudioSource* destroyed = Source(true);
  deactivated->PlayOneShot(laser);
  destroyed->clip = bgm;
  destroyed->Play();
  ASSERT_EQ(Mix_Playing(-1), 2);

  // No Update comes between these calls and the checks: the sound has to stop within SetActive and
  // DestroyImmediate themselves.
  deactivated->gameObject()->SetActive(false);
  EXPECT_EQ(Mix_Playing(-1), 1);
  DestroyImmediate(destroyed);
  EXPECT_EQ(Mix_Playing(-1), 0);
}

TEST_F(SdlAudioTest, AClipWithoutSoundIsReportedOnceAndStaysSilent) {
  AudioSource* src = Source();
  auto unknown = AudioClip::Make("unknown", 1);
  LogCapture log;
  src->PlayOneShot(unknown);
  src->PlayOneShot(unknown);
  ASSERT_EQ(log.lines().size(), 1u);
  EXPECT_EQ(log.lines()[0].text, "No sound registered for clip 'unknown'");
  EXPECT_EQ(Mix_Playing(-1), 0);
  EXPECT_EQ(src->history().size(), 2u);  // the silent record goes on as ever
}

TEST_F(SdlAudioTest, ALoopPlayedBeforeItsSoundIsMadeStartsOnceRegistered) {
  auto menu = AudioClip::Make("menu", 10);
  // Announces a sound that is still to come, so playing the clip before then is not logged as
  // missing.
  audio->Expect("menu");
  LogCapture log;
  AudioSource* music = Source(true);
  AudioSource* stopped = Source(true);
  AudioSource* switched = Source(true);
  AudioSource* once = Source();
  // All four ask for the same missing sound. Afterwards one is stopped, one moves to another clip
  // and one does not loop, which leaves a single source to start late.
  for (AudioSource* src : {music, stopped, switched, once}) {
    src->clip = menu;
    src->Play();
  }
  stopped->Stop();
  switched->clip = bgm;
  switched->Play();
  ASSERT_EQ(Mix_Playing(-1), 1);  // bgm has its sound already
  EXPECT_TRUE(log.lines().empty());  // expected: not missing

  audio->Register("menu", Tone(330));
  // Only the loop still meant to sound starts; one started, stopped or changed clip stays as it is.
  std::vector<int> channels = audio->ChannelsOf(*music);
  ASSERT_EQ(channels.size(), 1u);
  EXPECT_LT(channels[0], SdlAudio::kLoopChannels);
  // The switched source's bgm and the late menu loop.
  EXPECT_EQ(Mix_Playing(-1), 2);
  EXPECT_TRUE(audio->ChannelsOf(*stopped).empty());
  EXPECT_TRUE(audio->ChannelsOf(*once).empty());
  EXPECT_EQ(audio->ChannelsOf(*switched).size(), 1u);

  // A later sound for the same name does not start it a second time.
  audio->Register("menu", Tone(440));
  // Replacing a sound ends the channel that played the old one, leaving bgm alone.
  EXPECT_EQ(Mix_Playing(-1), 1);  // the replaced sound's channel stopped, as ever
}

TEST(SdlAudioWithoutDevice, TheGameGoesOnSilentAfterOneLogLine) {
  ScopedEnv driver("SDL_AUDIODRIVER", "no-such-driver");
  App app;
  LogCapture log;
  {
    // The inner scope destroys the audio before the log is read, so a line logged on closing would
    // be counted too.
    SdlAudio audio;
    EXPECT_FALSE(audio.isOpen());
    EXPECT_EQ(AudioSource::backend(), nullptr);
    audio.Register("shortLazer", Tone(880));
    // Without a device a registered sound is not kept.
    EXPECT_FALSE(audio.HasSound("shortLazer"));

    auto* src = SceneManager::activeScene()->CreateObject("Speaker")->AddComponent<AudioSource>();
    src->clip = AudioClip::Make("shortLazer", 1);
    src->Play();
    src->PlayOneShot(src->clip);
    audio.Update();
    src->Stop();
    // Play, PlayOneShot and Stop are each recorded although no backend is there to hear them.
    EXPECT_EQ(src->history().size(), 3u);
  }
  ASSERT_EQ(log.lines().size(), 1u);
  EXPECT_EQ(log.lines()[0].level, LogLevel::Warning);
  EXPECT_NE(log.lines()[0].text.find("No sound, the game goes on silent"), std::string::npos);
}

}  // namespace
}  // namespace ng::test
