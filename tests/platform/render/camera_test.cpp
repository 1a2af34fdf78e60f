/*
 * Checks how a camera maps between world, viewport and screen points, and which camera is picked
 * as the main one. The mapping tests start with the camera 10 units from the plane z = 0, showing
 * 8 units above and below its axis, so on the 1080 by 1920 screen behind the fixed pixel values
 * one unit covers 960 / 8 = 120 pixels. Screen size is static state shared by the tests, so it is
 * reset before and after each one.
 */
#include "platform/render/camera.h"

#include "platform/render/screen.h"
#include "support/engine_fixture.h"

namespace ng::test {
namespace {

void ExpectNear(Vector3 a, Vector3 b, float eps = 1e-2f) {
  EXPECT_NEAR(a.x, b.x, eps);
  EXPECT_NEAR(a.y, b.y, eps);
  EXPECT_NEAR(a.z, b.z, eps);
}

class CameraTest : public EngineTest {
 protected:
  void SetUp() override { Screen::Reset(); }
  void TearDown() override { Screen::Reset(); }

  Camera* MakeCamera(Vector3 position = {0, 0, -10}) {
    SceneObject* o = Make("Main Camera");
    o->SetTag("MainCamera");
    o->transform()->SetPosition(position);
    return o->AddComponent<Camera>();
  }
};

struct ScreenCase {
  int width, height;
  // The visible half height is 8 units and the width follows from the aspect: 8 * 1080 / 1920 =
  // 4.5 and 8 * 1920 / 1080 = 14.2222.
  float halfWidth;  // world units seen either side of the axis
};

TEST_F(CameraTest, CornersAndRoundTripsOnPortraitAndLandscapeScreens) {
  for (ScreenCase sc : {ScreenCase{1080, 1920, 4.5f}, ScreenCase{1920, 1080, 14.2222f}}) {
    SCOPED_TRACE(sc.width);
    Screen::SetSize(sc.width, sc.height);
    Camera* cam = MakeCamera();
    const float w = static_cast<float>(sc.width), h = static_cast<float>(sc.height);
    EXPECT_NEAR(cam->aspect(), w / h, 1e-5f);

    // Screen corners at distance 10 land on world z = 0.
    ExpectNear(cam->ScreenToWorldPoint({0, 0, 10}), {-sc.halfWidth, -8, 0});
    ExpectNear(cam->ScreenToWorldPoint({w, h, 10}), {sc.halfWidth, 8, 0});
    ExpectNear(cam->ScreenToWorldPoint({w / 2, h / 2, 10}), {0, 0, 0});
    ExpectNear(cam->WorldToScreenPoint({sc.halfWidth, -8, 0}), {w, 0, 10});
    // The third value is the distance along forward, 5 - (-10) = 15. It does not scale the other
    // two: y = 8 is still the top edge.
    ExpectNear(cam->WorldToViewportPoint({0, 8, 5}), {0.5f, 1, 15});
    ExpectNear(cam->ViewportToWorldPoint({0.25f, 0.75f, 10}), {-sc.halfWidth / 2, 4, 0});
    ExpectNear(cam->ScreenToViewportPoint({w / 4, h, 3}), {0.25f, 1, 3});
    ExpectNear(cam->ViewportToScreenPoint({1, 0.5f, 3}), {w, h / 2, 3});

    // The last point lies outside both screens, so its round trip also shows that nothing is
    // clamped to the visible area.
    for (Vector3 p : {Vector3{1.5f, -3, 0}, Vector3{-4.5f, 7.9f, 2}, Vector3{20, 13, -4}}) {
      ExpectNear(cam->ScreenToWorldPoint(cam->WorldToScreenPoint(p)), p);
      ExpectNear(cam->ViewportToWorldPoint(cam->WorldToViewportPoint(p)), p);
    }
    DestroyImmediate(cam->gameObject());
  }
}

TEST_F(CameraTest, FollowsItsTransformWhenMovedAndTurned) {
  Camera* cam = MakeCamera();
  // A shake moves the camera's transform: the world under a screen point moves with it.
  cam->transform()->SetPosition({0.3f, -0.2f, -10});
  ExpectNear(cam->ScreenToWorldPoint({540, 960, 10}), {0.3f, -0.2f, 0});
  // The camera moved right and down, so the origin shows up left of and above the centre, by 36
  // and 24 pixels, at (504, 984).
  ExpectNear(cam->WorldToScreenPoint({0, 0, 0}), {540 - 0.3f * 120, 960 + 0.2f * 120, 10});

  // Turned 90° about z: screen right is world up.
  cam->transform()->SetPosition({0, 0, -10});
  cam->transform()->SetEulerAngles({0, 0, 90});
  ExpectNear(cam->ScreenToWorldPoint({1080, 960, 10}), {0, 4.5f, 0});

  // Looking down -z from the other side: distance still counts along forward.
  cam->transform()->SetPosition({0, 0, 10});
  cam->transform()->SetEulerAngles({0, 180, 0});
  ExpectNear(cam->WorldToScreenPoint({0, 0, 0}), {540, 960, 10});
  ExpectNear(cam->ScreenToWorldPoint({1080, 960, 10}), {-4.5f, 0, 0});

  const Ray ray = cam->ScreenPointToRay({540, 960});
  ExpectNear(ray.direction, {0, 0, -1});
  // The ray starts on the near plane, not at the camera's own position; forward is -z here, hence
  // the subtraction.
  ExpectNear(ray.origin, {0, 0, 10 - cam->nearClipPlane});
}

TEST_F(CameraTest, ViewportRectLimitsThePixelRect) {
  Camera* cam = MakeCamera();
  // Fractions of the screen: the right half of its lower half. Width and height are both halved,
  // so the aspect stays 0.5625, and pixel (540, 0) now shows what the full screen's lower left
  // corner would.
  cam->rect = {0.5f, 0, 0.5f, 0.5f};
  EXPECT_EQ(cam->pixelRect(), Rect(540, 0, 540, 960));
  EXPECT_NEAR(cam->aspect(), 540.0f / 960.0f, 1e-5f);
  ExpectNear(cam->ScreenToWorldPoint({540, 0, 10}), {-4.5f, -8, 0});
  ExpectNear(cam->ViewportToScreenPoint({0.5f, 0.5f, 0}), {810, 480, 0});
}

TEST_F(CameraTest, MainPrefersTheTaggedCameraAndSkipsDisabledOnes) {
  EXPECT_EQ(Camera::main(), nullptr);
  Camera* side = Make("Side")->AddComponent<Camera>();
  EXPECT_EQ(Camera::main(), side);
  Camera* main = MakeCamera();
  EXPECT_EQ(Camera::main(), main);
  main->SetEnabled(false);
  EXPECT_EQ(Camera::main(), side);
  side->gameObject()->SetActive(false);
  EXPECT_EQ(Camera::main(), nullptr);
  main->SetEnabled(true);
  EXPECT_EQ(Camera::main(), main);
  DestroyImmediate(main->gameObject());
  // "Side" is still inactive, so there is no camera to fall back on.
  EXPECT_EQ(Camera::main(), nullptr);
}

}  // namespace
}  // namespace ng::test
