/*
 * Steps audio sources through quarter-second frames and checks what they report: whether they
 * play, how far the clip has run and which events they recorded. Play runs the source's own clip,
 * which can loop, pause and resume, while PlayOneShot lays further clips over it. Both write to
 * the history, which the tests read back for order, volume and length.
 */
#include "platform/audio/audio_source.h"

#include "platform/core/log.h"
#include "platform/time/clock.h"
#include "support/engine_fixture.h"

namespace ng::test {
namespace {

// Quarter-second frames keep the clock on exact binary fractions.
class AudioSourceTest : public EngineTest {
 protected:
  void Quarters(int n) { Frames(n, 0.25f); }

  // The fields are set before Instantiate because playOnAwake acts when the instance activates;
  // set afterwards, it would come too late.
  AudioSource* MakeSource(std::shared_ptr<AudioClip> clip = nullptr, bool playOnAwake = false) {
    SceneObject* o = scene()->CreateTemplate("Speaker");
    auto* src = o->AddComponent<AudioSource>();
    src->clip = std::move(clip);
    src->playOnAwake = playOnAwake;
    return Instantiate(src);
  }

  std::shared_ptr<AudioClip> laser = AudioClip::Make("shortLazer", 0.5f);
  std::shared_ptr<AudioClip> bgm = AudioClip::Make("bgm_c", 2);
};

TEST_F(AudioSourceTest, PlaySoundsForTheClipLengthUnlessLooping) {
  AudioSource* src = MakeSource(bgm);
  EXPECT_FALSE(src->isPlaying());
  src->Play();
  // Seven frames give 1.75 s of the 2 s clip; the eighth reaches the end, which stops the source
  // and returns its time to 0.
  Quarters(7);
  EXPECT_TRUE(src->isPlaying());
  EXPECT_FLOAT_EQ(src->time(), 1.75f);
  Quarters(1);
  EXPECT_FALSE(src->isPlaying());
  EXPECT_EQ(src->time(), 0);

  src->loop = true;
  src->Play();
  // Nine frames are 2.25 s, so the loop wraps once and leaves 0.25 s.
  Quarters(9);
  EXPECT_TRUE(src->isPlaying());
  EXPECT_FLOAT_EQ(src->time(), 0.25f);
  src->Stop();
  EXPECT_FALSE(src->isPlaying());

  // Nothing to play: nothing happens, nothing is recorded.
  AudioSource* empty = MakeSource();
  empty->Play();
  EXPECT_FALSE(empty->isPlaying());
  EXPECT_TRUE(empty->history().empty());
}

TEST_F(AudioSourceTest, OneShotsOverlapAndAreRecordedWithTheirVolume) {
  AudioSource* src = MakeSource();
  src->volume = 0.5f;
  auto rocket = AudioClip::Make("rocket", 0.75f);
  src->PlayOneShot(laser);
  src->PlayOneShot(rocket, 0.5f);
  // Half a second ends the first laser. The second starts then and runs to 1.0 s, outliving the
  // rocket, which ends at 0.75 s.
  Quarters(2);
  src->mute = true;
  src->PlayOneShot(laser);
  Quarters(1);
  EXPECT_TRUE(src->isPlaying());  // the rocket has ended; the second laser runs, muted
  Quarters(1);
  EXPECT_FALSE(src->isPlaying());

  ASSERT_EQ(src->history().size(), 3u);
  const AudioEvent& first = src->history()[0];
  EXPECT_EQ(first.kind, AudioEventKind::PlayOneShot);
  EXPECT_EQ(first.clip, "shortLazer");
  EXPECT_EQ(first.volume, 0.5f);
  EXPECT_EQ(src->history()[1].volume, 0.25f);
  EXPECT_TRUE(src->history()[2].mute);
  EXPECT_EQ(src->history()[2].time, 0.5f);

  LogCapture log;
  src->PlayOneShot(nullptr);
  EXPECT_TRUE(log.Contains("PlayOneShot was called with a null AudioClip."));
  EXPECT_EQ(src->history().size(), 3u);
}

TEST_F(AudioSourceTest, TheRecordKeepsTheLatestEventsInOrder) {
  AudioSource* src = MakeSource();
  // Well past the upper bound below, so old events must be dropped. Each volume is i / played,
  // which identifies the event that wrote it.
  const size_t played = 3 * AudioSource::kHistoryKept + 5;
  for (size_t i = 0; i < played; ++i) src->PlayOneShot(laser, static_cast<float>(i) / static_cast<float>(played));
  const std::vector<AudioEvent>& history = src->history();
  ASSERT_GE(history.size(), AudioSource::kHistoryKept);
  ASSERT_LT(history.size(), 2 * AudioSource::kHistoryKept);
  // The newest events, each one after the last.
  for (size_t i = 0; i < history.size(); ++i)
    EXPECT_EQ(history[i].volume, static_cast<float>(played - history.size() + i) / static_cast<float>(played)) << i;
}

TEST_F(AudioSourceTest, StopEndsEverythingAndPauseHoldsIt) {
  AudioSource* src = MakeSource(bgm);
  src->Play();
  src->PlayOneShot(laser);
  src->Stop();
  EXPECT_FALSE(src->isPlaying());

  src->Play();
  Quarters(2);
  src->Pause();
  // Five seconds, longer than the clip: a pause that let time run would lose the position.
  Quarters(20);
  EXPECT_FALSE(src->isPlaying());
  src->UnPause();
  EXPECT_TRUE(src->isPlaying());
  EXPECT_FLOAT_EQ(src->time(), 0.5f);
  Quarters(6);
  EXPECT_FALSE(src->isPlaying());

  // One Stop covers both the clip and the one-shot, and the clip's natural end adds no event.
  std::vector<AudioEventKind> kinds;
  for (const AudioEvent& e : src->history()) kinds.push_back(e.kind);
  EXPECT_EQ(kinds, (std::vector<AudioEventKind>{AudioEventKind::Play, AudioEventKind::PlayOneShot,
                                                AudioEventKind::Stop, AudioEventKind::Play,
                                                AudioEventKind::Pause, AudioEventKind::UnPause}));
}

TEST_F(AudioSourceTest, SoundGoesOnAtTimeScaleZeroAndStopsWithItsObject) {
  AudioSource* src = MakeSource(bgm, true);
  EXPECT_TRUE(src->isPlaying());  // played on activation
  Time::SetTimeScale(0);
  // Eight frames cover the whole 2 s clip, so it ends only if the source follows unscaled time.
  Quarters(8);
  EXPECT_FALSE(src->isPlaying());
  Time::SetTimeScale(1);

  src->Play();
  src->gameObject()->SetActive(false);
  EXPECT_FALSE(src->isPlaying());
  LogCapture log;
  src->Play();
  src->PlayOneShot(laser);
  EXPECT_FALSE(src->isPlaying());
  EXPECT_EQ(log.lines().size(), 2u);
  // playOnAwake is set, so activation starts the clip again although the Play above was refused.
  src->gameObject()->SetActive(true);
  EXPECT_TRUE(src->isPlaying());
}

}  // namespace
}  // namespace ng::test
