/*
 * Checks how a canvas maps its own units to screen pixels and to world space. The overlay test
 * runs one canvas through a table of screen sizes and scaler modes, letting a frame pass after
 * each change so that the canvas refits. The camera tests share a canvas placed on the plane z = 0
 * and compare widget corners, screen points and taps with world positions worked out by hand.
 */
#include "platform/ui/canvas.h"

#include "platform/render/camera.h"
#include "platform/ui/rect_transform_utility.h"
#include "ui_fixture.h"

namespace ng::test {
namespace {

void ExpectNear(Vector3 a, Vector3 b, float eps = 1e-3f) {
  EXPECT_NEAR(a.x, b.x, eps);
  EXPECT_NEAR(a.y, b.y, eps);
  EXPECT_NEAR(a.z, b.z, eps);
}

// One screen size and scaler setting, with the scale factor expected from them: pixels per canvas
// unit.
struct ScalerCase {
  int width, height;
  CanvasScaler::ScreenMatchMode mode;
  float match;
  float factor;
};

using Match = CanvasScaler::ScreenMatchMode;
// The factors are screen size over a 1080 x 1920 reference. At 1920 x 1080 the width ratio is
// about 1.78 and the height ratio 0.5625: match 0 takes the width, match 1 the height, Expand the
// smaller and Shrink the larger. The last two rows keep match at 0, so Expand giving 0.5625 shows
// that the mode decides.
const ScalerCase kScalerCases[] = {
    {1080, 1920, Match::MatchWidthOrHeight, 0, 1},
    {1080, 1920, Match::MatchWidthOrHeight, 1, 1},
    {540, 960, Match::MatchWidthOrHeight, 0.5f, 0.5f},
    {1920, 1080, Match::MatchWidthOrHeight, 0, 1920.0f / 1080},
    {1920, 1080, Match::MatchWidthOrHeight, 1, 1080.0f / 1920},
    {1920, 1080, Match::MatchWidthOrHeight, 0.5f, 1},  // geometric mean of the two ratios
    {1920, 1080, Match::Expand, 0, 1080.0f / 1920},
    {1920, 1080, Match::Shrink, 0, 1920.0f / 1080},
};

using CanvasTest = UiTest;

TEST_F(CanvasTest, OverlayFitsTheScreenThroughTheScaler) {
  SceneObject* canvasObject = MakeCanvas();
  auto* canvas = canvasObject->GetComponent<Canvas>();
  auto* scaler = canvasObject->GetComponent<CanvasScaler>();
  SceneObject* fill = canvasObject->CreateChild<RectTransform>("Fill");
  RT(fill)->SetAnchors({0, 0}, {1, 1});
  RT(fill)->SetSizeDelta({0, 0});

  for (const ScalerCase& c : kScalerCases) {
    SCOPED_TRACE(testing::Message() << c.width << "x" << c.height << " match " << c.match);
    Screen::SetSize(c.width, c.height);
    scaler->screenMatchMode = c.mode;
    scaler->matchWidthOrHeight = c.match;
    Frames(1);  // the canvas refits by itself
    EXPECT_NEAR(canvas->scaleFactor(), c.factor, 1e-4f);
    // The rect is measured in canvas units, so dividing by the factor undoes the scaling: 1080
    // pixels at 0.5625 are 1920 units.
    const Vector2 size = canvas->rectTransform()->rect().size();
    EXPECT_NEAR(size.x, c.width / c.factor, 0.01f);
    EXPECT_NEAR(size.y, c.height / c.factor, 0.01f);
    // World space of an overlay is screen pixels: a stretched child covers the screen.
    Vector3 corners[4];
    RT(fill)->GetWorldCorners(corners);
    // Corner 0 is the bottom left and corner 2, diagonally opposite, the top right.
    ExpectNear(corners[0], {0, 0, 0}, 0.01f);
    ExpectNear(corners[2], {static_cast<float>(c.width), static_cast<float>(c.height), 0}, 0.01f);
  }

  // With the scaler off, a factor set by hand is kept. The screen is still 1920 wide from the last
  // table row, and the new size is expected at once, with no frame in between.
  scaler->SetEnabled(false);
  canvas->SetScaleFactor(2);
  EXPECT_EQ(canvas->scaleFactor(), 2);
  EXPECT_NEAR(canvas->rectTransform()->rect().width, 1920.0f / 2, 1e-3f);
}

// Sets up a camera at z = -10 with the canvas 10 units in front of it, so canvas points lie at
// world z = 0.
class CameraCanvasTest : public UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    SceneObject* camObject = Make("Main Camera");
    camObject->SetTag("MainCamera");
    camObject->transform()->SetPosition({0, 0, -10});
    cam = camObject->AddComponent<Camera>();
    canvasObject = scene()->CreateObject<RectTransform>("Hangar");
    canvasObject->AddComponent<CanvasScaler>();
    canvas = canvasObject->AddComponent<Canvas>();
    canvas->renderMode = RenderMode::ScreenSpaceCamera;
    canvas->worldCamera = cam;
    canvas->planeDistance = 10;
    // Fits at once, after the mode, camera and distance are set, so that tests can read corners
    // before any frame has run.
    canvas->Fit();
  }
  // A rect anchored and pivoted at the canvas's bottom-left corner.
  RectTransform* Corner(std::string name, Vector2 pos, Vector2 size) {
    // With anchors and pivot all at (0, 0), pos is the distance from the canvas's bottom-left
    // corner to the rect's own, in canvas units.
    RectTransform* rt = RT(canvasObject->CreateChild<RectTransform>(std::move(name)));
    rt->SetAnchors({0, 0}, {0, 0});
    rt->SetPivot({0, 0});
    rt->SetSizeDelta(size);
    rt->SetAnchoredPosition(pos);
    return rt;
  }
  Camera* cam = nullptr;
  SceneObject* canvasObject = nullptr;
  Canvas* canvas = nullptr;
};

TEST_F(CameraCanvasTest, WidgetCornersAreWorldPointsInFrontOfTheCamera) {
  // 120 pixels per world unit: a 108 × 192 rect at the corner is 0.9 × 1.6 units.
  RectTransform* slot = Corner("Slot", {0, 0}, {108, 192});
  Vector3 c[4];
  slot->GetWorldCorners(c);
  // The view is 9 x 16 world units around the origin, so its bottom-left corner is (-4.5, -8).
  // Adding 0.9 and 1.6 gives the others, in the order bottom left, top left, top right, bottom
  // right.
  ExpectNear(c[0], {-4.5f, -8, 0});
  ExpectNear(c[1], {-4.5f, -6.4f, 0});
  ExpectNear(c[2], {-3.6f, -6.4f, 0});
  ExpectNear(c[3], {-3.6f, -8, 0});

  // A 3D model parented to the slot sits at the slot in world space.
  SceneObject* model = slot->gameObject()->CreateChild("Model");
  // Children inherit the canvas scale, so (54, 96) is the slot's centre: 0.45 and 0.8 units from
  // its corner.
  model->transform()->SetLocalPosition({54, 96, 0});
  ExpectNear(model->transform()->position(), {-4.05f, -7.2f, 0});

  // A marker placed over a world object through its screen point lands on it.
  const Vector3 enemy{2, 3, 0};
  Vector2 local;
  ASSERT_TRUE(RectTransformUtility::ScreenPointToLocalPointInRectangle(
      *canvas->rectTransform(), Vector2(cam->WorldToScreenPoint(enemy)), cam, local));
  RectTransform* marker = RT(canvasObject->CreateChild<RectTransform>("Marker"));
  marker->SetAnchoredPosition(local);
  ExpectNear(marker->position(), enemy);
  ExpectNear(Vector3(RectTransformUtility::ScreenRect(*slot).center()), {54, 96, 0});

  // The canvas follows its camera (a shake moves the camera's transform).
  cam->transform()->SetPosition({0.5f, 0.25f, -10});
  Frames(1);
  slot->GetWorldCorners(c);
  // The same shift as the camera: -4.5 + 0.5 and -8 + 0.25.
  ExpectNear(c[0], {-4.0f, -7.75f, 0});
}

TEST_F(CameraCanvasTest, FillsTheViewOnALandscapeScreen) {
  Screen::SetSize(1920, 1080);
  Frames(1);
  RectTransform* fill = RT(canvasObject->CreateChild<RectTransform>("Fill"));
  fill->SetAnchors({0, 0}, {1, 1});
  fill->SetSizeDelta({0, 0});
  Vector3 c[4];
  fill->GetWorldCorners(c);
  // The view stays 16 units high, and its width becomes 16 * 1920 / 1080 = 28.44, half of which is
  // 14.2222.
  ExpectNear(c[0], {-14.2222f, -8, 0});
  ExpectNear(c[2], {14.2222f, 8, 0});
  EXPECT_NEAR(fill->rect().height, 1080 / canvas->scaleFactor(), 1e-2f);
}

TEST_F(CameraCanvasTest, PointersHitWidgetsThroughTheCamera) {
  MakeEventSystem();
  int clicks = 0;
  RectTransform* slot = Corner("Slot", {0, 0}, {108, 192});
  slot->gameObject()->AddComponent<Image>();
  slot->gameObject()->AddComponent<Button>()->onClick.AddListener([&] { ++clicks; });
  // Inside the slot, which covers pixels 0 to 108 across and 0 to 192 up; the next tap, at x =
  // 200, is past its right edge and must not count.
  Tap({50, 100});
  Tap({200, 100});
  EXPECT_EQ(clicks, 1);
  // Without its camera the canvas falls back to an overlay (pixels = world).
  DestroyImmediate(cam->gameObject());
  // The canvas needs this frame to notice that its camera is gone and refit. From here on cam
  // points at a destroyed object and must not be used.
  Frames(1);
  EXPECT_EQ(canvas->eventCamera(), nullptr);
  Vector3 c[4];
  slot->GetWorldCorners(c);
  ExpectNear(c[0], {0, 0, 0});
}

}  // namespace
}  // namespace ng::test
