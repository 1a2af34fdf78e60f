// Two Apps alive in one process: each sees only its own engine objects,
// whichever of them is current.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/audio/audio_backend.h"
#include "platform/audio/audio_source.h"
#include "platform/core/app.h"
#include "platform/core/objects.h"
#include "platform/input/input.h"
#include "platform/physics/collider_2d.h"
#include "platform/physics/physics_2d.h"
#include "platform/render/camera.h"
#include "platform/render/screen.h"
#include "platform/ui/canvas.h"
#include "platform/ui/event_system.h"
#include "platform/ui/rect_transform.h"

namespace ng::test {
namespace {

constexpr float kFrame = 1.0f / 60.0f;

// Runs `body` inside one frame of `app`, so `app` is current meanwhile.
void InFrameOf(App& app, const std::function<void()>& body) {
  const int id = app.AddHook(FramePhase::PreUpdate, body);
  app.Step(kFrame);
  app.RemoveHook(id);
}

// What one App is given, made while it is current.
struct Share {
  std::string name;
  Ref<Camera> camera;
  Ref<Canvas> canvas;
  Ref<EventSystem> events;
  Ref<Collider2D> collider;  // at the origin, like the other App's
};

Share Populate(const std::string& name) {
  Scene* scene = SceneManager::activeScene();
  Share s;
  s.name = name;
  s.camera = scene->CreateObject(name + " camera")->AddComponent<Camera>();
  s.canvas = scene->CreateObject<RectTransform>(name + " canvas")->AddComponent<Canvas>();
  s.events = scene->CreateObject(name + " events")->AddComponent<EventSystem>();
  s.collider = scene->CreateObject(name)->AddComponent<CircleCollider2D>();
  return s;
}

void ExpectSeesOnly(const Share& own, const Share& other) {
  EXPECT_EQ(Camera::main(), own.camera.get());
  EXPECT_EQ(Camera::allCameras(), std::vector<Camera*>{own.camera.get()});
  EXPECT_EQ(Canvas::RootCanvasesInDrawOrder(), std::vector<Canvas*>{own.canvas.get()});
  EXPECT_EQ(EventSystem::current(), own.events.get());
  EXPECT_EQ(Physics2D::OverlapCircleAll({0, 0}, 1), std::vector<Collider2D*>{own.collider.get()});
  EXPECT_EQ(FindObject(own.name), own.collider->gameObject());
  EXPECT_EQ(FindObject(other.name), nullptr);
}

TEST(TwoApps, EachSeesOnlyItsOwnCamerasCanvasesEventSystemsBodiesAndObjects) {
  App first(AppConfig{.seed = 1});
  const Share a = Populate("first");
  App second(AppConfig{.seed = 2});  // current from here on, between frames
  const Share b = Populate("second");
  {
    SCOPED_TRACE("second, current");
    ExpectSeesOnly(b, a);
  }
  InFrameOf(first, [&] {
    SCOPED_TRACE("first, in its frame");
    ExpectSeesOnly(a, b);
  });
  SCOPED_TRACE("second, after the first's frame");
  ExpectSeesOnly(b, a);
}

struct CountingBackend final : AudioBackend {
  int plays = 0;
  void PlayMain(AudioSource&, const AudioClip&) override { ++plays; }
  void PlayOneShot(AudioSource&, const AudioClip&, float) override { ++plays; }
  void Stop(AudioSource&) override {}
  void Pause(AudioSource&) override {}
  void UnPause(AudioSource&) override {}
};

TEST(TwoApps, InputScreenAndSoundStayWithTheAppTheyWereGivenTo) {
  App first;
  AudioSource* firstSpeaker = SceneManager::activeScene()->CreateObject("speaker")->AddComponent<AudioSource>();
  firstSpeaker->clip = AudioClip::Make("hum", 1);
  App second;
  InputInjector::PressKey(KeyCode::Space);
  InputInjector::PressFinger(0, {10, 20});
  Screen::SetSize(540, 960);
  CountingBackend heard;
  AudioSource::SetBackend(&heard);
  second.Step(kFrame);
  EXPECT_TRUE(Input::GetKeyDown(KeyCode::Space));
  EXPECT_EQ(Input::touchCount(), 1);

  InFrameOf(first, [&] {
    EXPECT_FALSE(Input::GetKey(KeyCode::Space));
    EXPECT_EQ(Input::touchCount(), 0);
    EXPECT_EQ(Input::mousePosition(), Vector3{});
    EXPECT_EQ(Screen::width(), Screen::kDefaultWidth);
    EXPECT_EQ(AudioSource::backend(), nullptr);
    firstSpeaker->Play();
  });
  EXPECT_EQ(heard.plays, 0);
  EXPECT_EQ(Screen::width(), 540);
  EXPECT_EQ(AudioSource::backend(), &heard);
}

// The object table is shared by every App: a slot freed in one and reused in
// the other has a new generation, so the old handle reads as none.
TEST(TwoApps, AHandleIntoOneNeverFindsAnObjectOfTheOther) {
  App first;
  SceneObject* gone = SceneManager::activeScene()->CreateObject("gone");
  const Ref<SceneObject> stale(gone);
  const std::vector<uint32_t> freed{gone->slot(), gone->transform()->slot()};
  DestroyImmediate(gone);
  App second;
  SceneObject* fresh = SceneManager::activeScene()->CreateObject("fresh");
  const auto reused = [&](uint32_t slot) { return slot == freed[0] || slot == freed[1]; };
  ASSERT_TRUE(reused(fresh->slot()) || reused(fresh->transform()->slot()));
  EXPECT_FALSE(stale);
  EXPECT_EQ(stale.get(), nullptr);
}

}  // namespace
}  // namespace ng::test
