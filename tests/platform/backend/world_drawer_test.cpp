/*
 * Draws small scenes through WorldDrawer into an offscreen SDL target and checks single pixels
 * read back from it. Most tests place objects with the fixture's helpers, call Draw, and then ask
 * for colours by world point or target pixel; Draw has to run again after a change, since the
 * lookups read the last image taken. Tests about caching keep one WorldDrawer over several frames
 * instead of the new one that Draw makes. The last test stands apart from the fixture and compares
 * two PNG files of the same scene byte by byte.
 */
#include "platform/backend/sdl/world_drawer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>

#include "platform/backend/sdl/letterbox.h"
#include "platform/backend/sdl/png_writer.h"
#include "platform/backend/sdl/surface_target.h"
#include "platform/core/log.h"
#include "platform/render/camera.h"
#include "platform/render/line_renderer.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/particle_system.h"
#include "platform/render/screen.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/vector_art.h"
#include "support/engine_fixture.h"
#include "support/temp_folder.h"

namespace ng::test {
namespace {

// Pure blue, so that additive light shows as a mix: green over it reads (0, 255, 255), where plain
// painting would leave (0, 255, 0).
constexpr Color kSky{0, 0, 1, 1};

struct Pixel {
  int r, g, b;
  bool operator==(const Pixel&) const = default;
};
// Lets a failed EXPECT_EQ print the colours instead of raw bytes.
std::ostream& operator<<(std::ostream& os, const Pixel& p) { return os << "(" << p.r << "," << p.g << "," << p.b << ")"; }

constexpr Pixel kSkyPixel{0, 0, 255}, kRed{255, 0, 0}, kGreen{0, 255, 0}, kYellow{255, 255, 0}, kBlack{0, 0, 0};

// A 90 × 160 target and a camera of half-height 8 at z −10: 10 pixels a
// world unit, world (0, 0) at pixel (45, 80), y up.
class WorldDrawerTest : public EngineTest {
 protected:
  // The art registry and Screen are shared by the whole process, so the art is set up afresh here
  // and both are put back in TearDown. The box is one unit wide and takes its renderer's colour;
  // the lamp is an additive disc of radius 0.5 that takes the emission colour.
  void SetUp() override {
    VectorArtRegistry::Clear();
    VectorArtRegistry::Add("box", {{ArtShape::Polygon({{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}},
                                                      ArtColorRole::Own)}});
    VectorArtRegistry::Add("lamp", {{ArtShape::Circle({0, 0}, 0.5f, ArtColorRole::Emission, Color::white(), true)}});
    MakeCamera();
    UseTarget(90, 160);
  }
  void TearDown() override {
    VectorArtRegistry::Clear();
    Screen::Reset();
  }

  void MakeCamera() {
    SceneObject* o = Make("Main Camera");
    o->SetTag("MainCamera");
    o->transform()->SetPosition({0, 0, -10});
    o->AddComponent<Camera>()->backgroundColor = kSky;
  }
  // May be called again in a test for another size. That destroys the previous target, so a
  // WorldDrawer has to be made after this call. Screen gets the size of the letterboxed view, not
  // of the target, because the camera works within the view.
  void UseTarget(int width, int height) {
    std::string error;
    target = SurfaceTarget::Create(width, height, error);
    ASSERT_TRUE(target) << error;
    view = LetterboxView(width, height);
    Screen::SetSize(view.w, view.h);
  }
  SpriteRenderer* Sprite(const std::string& art, Vector3 at, Color color, int order = 0) {
    SceneObject* o = Make(art);
    o->transform()->SetPosition(at);
    auto* r = o->AddComponent<SpriteRenderer>();
    r->sprite = art;
    r->color = color;
    r->sortingOrder = order;
    return r;
  }
  // Clears the whole target to black first, so pixels outside the view stay black. The drawer is
  // new on each call and brings no baked art from the call before.
  void Draw() {
    SDL_SetRenderDrawColor(target->renderer(), 0, 0, 0, 255);
    SDL_RenderClear(target->renderer());
    WorldDrawer(target->renderer()).DrawWorld(view);
    image = ReadPixels(target->renderer(), {0, 0, target->width(), target->height()});
  }
  Pixel At(int x, int y) const {
    // Rows run from the top with four bytes a pixel: (45, 80) in a 90 wide image starts at byte
    // (80 × 90 + 45) × 4 = 28980.
    const size_t i = (static_cast<size_t>(y) * image.width + x) * 4;
    return {image.pixels[i], image.pixels[i + 1], image.pixels[i + 2]};
  }
  // The target pixel of a world point.
  Pixel AtWorld(float x, float y) const {
    // Holds for a 90 × 160 view only, at ten pixels a unit: world (2, 4) is pixel (65, 40) of the
    // view. The view's offset is added for targets with bars.
    return At(view.x + static_cast<int>(45 + x * 10), view.y + static_cast<int>(80 - y * 10));
  }

  std::unique_ptr<SurfaceTarget> target;
  SDL_Rect view{};
  RgbaImage image;
};

TEST_F(WorldDrawerTest, DrawsArtWhereTheCameraSeesItWithYUp) {
  Sprite("box", {2, 4, 0}, Color::red());
  Draw();
  EXPECT_EQ(AtWorld(2, 4), kRed);
  EXPECT_EQ(AtWorld(2.3f, 4.3f), kRed);
  EXPECT_EQ(AtWorld(2, -4), kSkyPixel);
  EXPECT_EQ(AtWorld(0, 0), kSkyPixel);
  // Scale and rotation come from the transform.
  SceneObject* o = Sprite("box", {-2, -4, 0}, Color::green())->gameObject();
  o->transform()->SetLocalScale({4, 1, 1});
  // The turned box spans x −2.5 to −1.5 and y −6 to −2. The first point below is inside only if
  // the turn is applied, and the second would be green without it.
  o->transform()->SetEulerAngles({0, 0, 90});  // now 1 wide and 4 tall
  Draw();
  EXPECT_EQ(AtWorld(-2, -5.7f), kGreen);
  EXPECT_EQ(AtWorld(-3.2f, -4), kSkyPixel);
}

TEST_F(WorldDrawerTest, SortingOrderDecidesFirstThenNearOnesGoOnTop) {
  // The camera looks along +z from −10, so a smaller z is nearer. Each pair overlaps at the point
  // checked: here the boxes span −0.5 to 0.5 and −0.3 to 0.7, and x = 0.1 lies in both.
  Sprite("box", {0, 0, 5}, Color::green(), 1);       // far back, but a higher order: on top
  Sprite("box", {0.2f, 0, -1}, Color::red(), 0);
  Sprite("box", {3, 0, 0}, Color::red(), 2);
  Sprite("box", {3.2f, 0, -1}, Color::green(), 2);   // same order, nearer: on top
  Sprite("box", {-3, 0, 0}, Color::red(), 0);
  Sprite("box", {-2.8f, 0, 0}, Color::green(), 0);   // same order and depth: hierarchy order
  Draw();
  EXPECT_EQ(AtWorld(0.1f, 0), kGreen);
  EXPECT_EQ(AtWorld(3.1f, 0), kGreen);
  EXPECT_EQ(AtWorld(-2.9f, 0), kGreen);
}

TEST_F(WorldDrawerTest, ChildrenLandWhereTheirTransformChainPutsThem) {
  // A turned, unevenly scaled parent two levels up: the drawer works placements
  // out down the hierarchy and must agree with TransformPoint up it.
  SceneObject* base = Make("Base");
  base->transform()->SetPosition({-3, -3, 0});
  base->transform()->SetEulerAngles({0, 0, 30});
  base->transform()->SetLocalScale({2, 0.5f, 1});
  SceneObject* arm = base->CreateChild("Arm");
  arm->transform()->SetLocalPosition({1, 2, 0});
  arm->transform()->SetLocalEulerAngles({0, 0, -45});
  SceneObject* tip = arm->CreateChild("Tip");
  tip->transform()->SetLocalPosition({0.5f, 3, 0});
  auto* r = tip->AddComponent<SpriteRenderer>();
  r->sprite = "box";
  r->color = Color::red();
  Draw();
  const Vector3 centre = tip->transform()->position();
  EXPECT_EQ(AtWorld(centre.x, centre.y), kRed);
  // Near the box's corner, where a wrong turn or scale shows although the centre still fits. The
  // local half edge is 0.5, so 0.4 is inside and the 1.2 used below is outside.
  const Vector3 corner = tip->transform()->TransformPoint({0.4f, 0.4f, 0});
  EXPECT_EQ(AtWorld(corner.x, corner.y), kRed);
  const Vector3 outside = tip->transform()->TransformPoint({0, 1.2f, 0});
  EXPECT_EQ(AtWorld(outside.x, outside.y), kSkyPixel);
}

TEST_F(WorldDrawerTest, AMaterialChangedAfterAFrameShowsOnTheNextOne) {
  // One drawer over several frames, as the window keeps it.
  WorldDrawer drawer(target->renderer());
  auto frame = [&] {
    SDL_RenderClear(target->renderer());
    drawer.DrawWorld(view);
    image = ReadPixels(target->renderer(), {0, 0, target->width(), target->height()});
  };
  SceneObject* lamp = Make("Lamp");
  auto* mesh = lamp->AddComponent<MeshRenderer>();
  mesh->mesh = "lamp";
  mesh->material().SetColor("_EmissionColor", Color::green());
  frame();
  // Green light added to the blue sky; the red one below gives (255, 0, 255) the same way. The
  // drawer lives on, so these fail if it holds on to a colour from an earlier frame.
  EXPECT_EQ(AtWorld(0, 0), (Pixel{0, 255, 255}));
  mesh->material().SetColor("_EmissionColor", Color::red());
  frame();
  EXPECT_EQ(AtWorld(0, 0), (Pixel{255, 0, 255}));
  // The lamp reaches only 0.5 from the origin, wholly outside an area that starts at (1, 1), so it
  // vanishes.
  mesh->material().SetVector("_Area", {1, 1, 2, 2});
  frame();
  EXPECT_EQ(AtWorld(0, 0), kSkyPixel);
  // A new material in place of the old one is read afresh too.
  auto replacement = std::make_shared<Material>("Other");
  // Carries no "_Area", so the lamp must come back: the old material's clip may not stick to the
  // renderer.
  replacement->SetColor("_EmissionColor", Color::green());
  mesh->SetSharedMaterial(replacement);
  frame();
  EXPECT_EQ(AtWorld(0, 0), (Pixel{0, 255, 255}));
}

TEST_F(WorldDrawerTest, MeshesShowTheirPlaneThatFacesTheCamera) {
  // Long and thin, 0.4 by 4, so one lit and one dark point tell which way it lies. Turned −90
  // about x its x-y plane is edge-on to the camera, and it shows only if the drawer picks the
  // other plane.
  VectorArtRegistry::Add("mast", {{ArtShape::Polygon({{-0.2f, -2}, {0.2f, -2}, {0.2f, 2}, {-0.2f, 2}}, ArtColorRole::Own)}});
  struct Case {
    Vector3 euler;
    Vector2 lit, dark;  // world points
  };
  const Case cases[] = {
      {{0, 0, 0}, {0, 1.5f}, {1.5f, 0}},    // flat: the x-y plane
      {{-90, 0, 0}, {0, 1.5f}, {1.5f, 0}},  // an imported 3D model: its x-z plane, z up the screen
      {{0, 0, 90}, {-1.5f, 0}, {0, 1.5f}},  // turned in the screen's plane
  };
  SceneObject* o = Make("Model");
  auto* mesh = o->AddComponent<MeshRenderer>();
  mesh->mesh = "mast";
  for (const Case& c : cases) {
    o->transform()->SetEulerAngles(c.euler);
    Draw();
    EXPECT_EQ(AtWorld(c.lit.x, c.lit.y), (Pixel{255, 255, 255})) << c.euler.x << "," << c.euler.z;
    EXPECT_EQ(AtWorld(c.dark.x, c.dark.y), kSkyPixel) << c.euler.x << "," << c.euler.z;
  }
}

TEST_F(WorldDrawerTest, UnknownArtDrawsAPlainShapeInTheMaterialColour) {
  SceneObject* o = Make("Heavy");
  o->transform()->SetPosition({-1, 2, 0});
  auto* mesh = o->AddComponent<MeshRenderer>();
  mesh->mesh = "crash_heavy";
  mesh->material().SetColor(Color::yellow());
  LogCapture log;
  Draw();
  Draw();
  // Color::yellow() has a green part below full and a trace of blue, hence not (255, 255, 0).
  EXPECT_EQ(AtWorld(-1, 2), (Pixel{255, 235, 4}));
  // Two draws with two separate drawers leave one line, so what has been reported is remembered
  // beyond a drawer's life.
  EXPECT_EQ(log.lines().size(), 1u);
  EXPECT_TRUE(log.Contains("\"crash_heavy\""));
}

TEST_F(WorldDrawerTest, MaterialsTintClipAndFlicker) {
  // Emission role with additive glow: green light over the blue sky.
  SceneObject* lamp = Make("Lamp");
  auto* mesh = lamp->AddComponent<MeshRenderer>();
  mesh->mesh = "lamp";
  mesh->material().SetColor("_EmissionColor", Color::green());
  // "_Area" clips to a world rectangle: only the right half of this box shows.
  SpriteRenderer* clipped = Sprite("box", {0, 5, 0}, Color::red());
  // The box now spans x −1 to 1, and the area starts at x = 0, which cuts away its left half.
  clipped->gameObject()->transform()->SetLocalScale({2, 2, 1});
  clipped->material().SetVector("_Area", {0, 0, 10, 10});
  Draw();
  EXPECT_EQ(AtWorld(0, 0), (Pixel{0, 255, 255}));
  EXPECT_EQ(AtWorld(0.5f, 5), kRed);
  EXPECT_EQ(AtWorld(-0.5f, 5), kSkyPixel);

  // "_FLICKER_ON" dims the body every other tenth of a second.
  mesh->material().EnableKeyword("_FLICKER_ON");
  // Counts both states over 24 frames and asks for more than six of each, so the test does not
  // depend on where in the flicker it starts.
  int bright = 0, dim = 0;
  for (int frame = 0; frame < 24; ++frame) {
    Frames(1);
    Draw();
    (AtWorld(0, 0).g == 255 ? bright : dim)++;
  }
  EXPECT_GT(bright, 6);
  EXPECT_GT(dim, 6);
}

TEST_F(WorldDrawerTest, LinesAndParticlesShow) {
  auto* line = Make("Ray")->AddComponent<LineRenderer>();
  line->SetPositions({{-3, -6, 0}, {3, -6, 0}});
  // The line covers y −6.3 to −5.7, so the point at −7 checked below is clear of it.
  line->startWidth = line->endWidth = 0.6f;
  line->startColor = line->endColor = Color::yellow();
  SceneObject* sparks = Make("Sparks");
  sparks->transform()->SetPosition({0, 3, 0});
  auto* ps = sparks->AddComponent<ParticleSystem>();
  ps->startColor = Color::white();
  ps->loop = true;
  Frames(30);
  Draw();
  EXPECT_EQ(AtWorld(0, -6), (Pixel{255, 235, 4}));
  EXPECT_EQ(AtWorld(0, -7), kSkyPixel);
  int lit = 0;
  // A window of pixels around the emitter, which sits at pixel (45, 50). Only a handful must be
  // lit, as the exact places of the particles are not the point here.
  for (int y = 40; y < 80; ++y)
    for (int x = 20; x < 70; ++x) lit += At(x, y) != kSkyPixel;
  EXPECT_GT(lit, 5);

  // Stopped effects fade out; then nothing is left of them.
  ps->Stop();
  Frames(70);
  Draw();
  lit = 0;
  // The line is still drawn at rows 137 to 143, so rows from 130 down are left out of the count.
  for (int y = 0; y < 160; ++y)
    for (int x = 0; x < 90; ++x) lit += At(x, y) != kSkyPixel && y < 130;
  EXPECT_EQ(lit, 0);
}

TEST_F(WorldDrawerTest, TheViewIsLetterboxedAndNothingSpillsIntoTheBars) {
  UseTarget(150, 160);  // 30 pixel bars left and right
  // The box spans x 2.9 to 5.9 while the view ends at 4.5. Pixel 118 is world 4.3, still in view;
  // pixel 130 would be world 5.5, inside the box but in the bar.
  Sprite("box", {4.4f, 0, 0}, Color::red())->gameObject()->transform()->SetLocalScale({3, 3, 1});
  Draw();
  EXPECT_EQ(view.x, 30);
  EXPECT_EQ(At(10, 80), kBlack);
  EXPECT_EQ(At(130, 80), kBlack);  // the box's right part lies in the bar
  EXPECT_EQ(At(118, 80), kRed);
  EXPECT_EQ(At(40, 80), kSkyPixel);
}

TEST_F(WorldDrawerTest, EachLookIsBakedOnceAndOnlyForWhatTheCameraSees) {
  WorldDrawer drawer(target->renderer());
  // Thirty boxes from x −4 to 3.25 with the same art, colour and size share one look. The green
  // one at x = 40 is out of sight and may not cost a bake until it moves into view.
  for (int i = 0; i < 30; ++i) Sprite("box", {-4 + 0.25f * static_cast<float>(i), 0, 0}, Color::red());
  SpriteRenderer* away = Sprite("box", {40, 0, 0}, Color::green());
  drawer.DrawWorld(view);
  drawer.DrawWorld(view);
  EXPECT_EQ(drawer.cache().looks(), 1u);
  // Still one after two passes: the second takes the look from the cache.
  EXPECT_EQ(drawer.cache().bakes(), 1u);
  away->gameObject()->transform()->SetPosition({0, 5, 0});
  drawer.DrawWorld(view);
  EXPECT_EQ(drawer.cache().looks(), 2u);
}

// More new looks than a pass bakes: the rest are drawn as triangles, and
// look the same as they do baked a frame later.
TEST_F(WorldDrawerTest, ArtLooksTheSameBeforeAndAfterItIsBaked) {
  UseTarget(144, 256);  // 16 pixels a unit, a scale the cache keeps exactly
  // Four more than one pass may bake, so the first frame has to draw some of them as triangles,
  // whatever the limit is.
  constexpr int kLooks = ArtTextureCache::kBakesPerPass + 4;
  for (int i = 0; i < kLooks; ++i) {
    const float x = -3.5f + static_cast<float>(i % 5) * 1.75f, y = -6 + static_cast<float>(i / 5) * 3;
    // Each step shifts red and blue by 0.04, which makes every colour a look of its own.
    const Color c{0.2f + 0.04f * static_cast<float>(i), 0.5f, 1 - 0.04f * static_cast<float>(i), 0.8f};
    Sprite(i % 2 ? "box" : "lamp", {x, y, 0}, c);
    if (i % 2 == 0) Sprite("box", {x + 0.25f, y + 0.25f, 0}, c);  // under the glow of the lamp
  }
  WorldDrawer drawer(target->renderer());
  auto frame = [&] {
    SDL_SetRenderDrawColor(target->renderer(), 0, 0, 0, 255);
    SDL_RenderClear(target->renderer());
    drawer.DrawWorld(view);
    return ReadPixels(target->renderer(), {0, 0, target->width(), target->height()});
  };
  // The order matters: this frame mixes baked art with triangles, and the next one, from the same
  // drawer, finds the rest baked.
  const RgbaImage partly = frame();
  EXPECT_LT(drawer.cache().looks(), static_cast<size_t>(kLooks));
  const RgbaImage baked = frame();
  // At least, not exactly, because the boxes placed with the lamps add looks beyond kLooks.
  EXPECT_GE(drawer.cache().looks(), static_cast<size_t>(kLooks));
  // Alike but for a few edge pixels that SDL fills by where a triangle lies.
  int lit = 0, differing = 0;
  for (size_t i = 0; i + 3 < baked.pixels.size(); i += 4) {
    bool differs = false;
    // Compares red, green and blue but not alpha, and lets each channel be off by 3 for rounding
    // in the blends.
    for (size_t c = i; c < i + 3; ++c) differs = differs || std::abs(baked.pixels[c] - partly.pixels[c]) > 3;
    differing += differs;
    lit += baked.pixels[i] + baked.pixels[i + 1] + baked.pixels[i + 2] > 0;
  }
  EXPECT_GT(lit, 2000);
  // Two percent in whole numbers: if all 144 × 256 = 36864 pixels are lit, up to 737 may differ.
  EXPECT_LE(differing * 50, lit) << differing << " of " << lit << " pixels differ";
}

// A small scene with every kind of drawing in it.
std::string ScreenshotOfTinyScene(const std::string& path) {
  // The fixed seed makes the particles repeat. The App is local and ends with the call, so the
  // second run builds its scene from nothing.
  App app(AppConfig{.seed = 3});
  VectorArtRegistry::Add("lamp", {{ArtShape::Circle({0, 0}, 0.5f, ArtColorRole::Emission, Color::white(), true),
                                   ArtShape::Stroke({{-1, 0}, {1, 0}}, 0.1f, ArtColorRole::Own)}});
  Scene& scene = *SceneManager::activeScene();
  SceneObject* cam = scene.CreateObject("Main Camera");
  cam->transform()->SetPosition({0, 0, -10});
  cam->AddComponent<Camera>()->backgroundColor = {0.02f, 0.02f, 0.1f, 1};
  SceneObject* lamp = scene.CreateObject("Lamp");
  auto* mesh = lamp->AddComponent<MeshRenderer>();
  mesh->mesh = "lamp";
  mesh->material().SetColor("_EmissionColor", {1, 0.5f, 0.2f, 1});
  scene.CreateObject("Thing")->AddComponent<SpriteRenderer>()->sprite = "no such art";
  auto* ps = scene.CreateObject("Sparks")->AddComponent<ParticleSystem>();
  ps->loop = true;
  auto* line = scene.CreateObject("Ray")->AddComponent<LineRenderer>();
  line->SetPositions({{-4, -7, 0}, {4, 7, 0}});
  line->startWidth = 0.1f;
  line->endWidth = 0.5f;
  line->endColor = {0, 1, 1, 0.5f};
  // Gives the particle system half a second to emit before the picture is taken.
  app.Advance(0.5f);

  std::string error;
  auto target = SurfaceTarget::Create(180, 320, error);
  // ASSERT_TRUE would not compile in a function that returns a value, so the failure is recorded
  // here and the empty string returned next.
  EXPECT_TRUE(target) << error;
  if (!target) return {};
  Screen::SetSize(180, 320);
  WorldDrawer(target->renderer()).DrawWorld({0, 0, 180, 320});
  const RgbaImage image = ReadPixels(target->renderer(), {0, 0, 180, 320});
  size_t lit = 0;
  // Looks at the red channel only. The background's red is 0.02 × 255, about 5, so bare sky does
  // not count as lit.
  for (size_t i = 0; i < image.pixels.size(); i += 4) lit += image.pixels[i] > 20;
  EXPECT_GT(lit, 500u) << "the picture is empty";
  EXPECT_TRUE(WritePng(image, path));
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Has no fixture to tidy up after it, so it clears the art registry and resets Screen itself.
TEST(HeadlessScreenshot, IsTheSameOnEveryRun) {
  TempFolder dir;
  VectorArtRegistry::Clear();
  const std::string first = ScreenshotOfTinyScene(dir / "first.png");
  const std::string second = ScreenshotOfTinyScene(dir / "second.png");
  VectorArtRegistry::Clear();
  Screen::Reset();
  // Comes before the comparison, since two failed screenshots would be empty and therefore equal.
  ASSERT_GT(first.size(), 100u);
  // A PNG file starts with one non-text byte and then these three letters.
  EXPECT_EQ(first.substr(1, 3), "PNG");
  // Compared inside EXPECT_TRUE so that a failure prints the message and not the bytes of both
  // files.
  EXPECT_TRUE(first == second) << "two runs of the same scene drew different pictures";
}

}  // namespace
}  // namespace ng::test
