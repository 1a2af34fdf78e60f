#include "platform/backend/sdl/ui_drawer.h"

#include "platform/core/log.h"
#include "platform/render/camera.h"
#include "platform/render/vector_art.h"
#include "platform/ui/input_field.h"
#include "platform/ui/mask.h"
#include "ui_draw_fixture.h"

namespace ng::test {
namespace {

constexpr SDL_Color kRed{255, 0, 0, 255};
constexpr SDL_Color kGreen{0, 255, 0, 255};
constexpr SDL_Color kBlue{0, 0, 255, 255};

// Surface pixels of a centre-anchored widget on the default canvas, which
// the scaler fits at 0.5 (1080 × 1920 canvas units on 540 × 960 pixels).
SDL_Rect PixelsOf(Vector2 pos, Vector2 size) {
  const float x0 = 270 + (pos.x - size.x / 2) * 0.5f, y0 = 480 - (pos.y + size.y / 2) * 0.5f;
  return {static_cast<int>(x0), static_cast<int>(y0), static_cast<int>(size.x * 0.5f), static_cast<int>(size.y * 0.5f)};
}

SDL_Rect Grow(SDL_Rect r, int by) { return {r.x - by, r.y - by, r.w + 2 * by, r.h + 2 * by}; }

Image* Paint(SceneObject* o, Color c) {
  Image* image = o->GetComponent<Image>();
  image->color = c;
  return image;
}

TEST_F(UiDrawTest, ImageAndChineseTextDrawInTheirRects) {
  SceneObject* canvas = MakeCanvas();
  Paint(Widget(canvas, "Panel", {0, 400}, {400, 200}), Color::red());
  const Vector2 labelPos{0, -200}, labelSize{800, 200};
  MakeText(canvas, "Label", labelPos, labelSize, "开始游戏", 100, Color::green())->alignment = TextAnchor::MiddleCenter;
  DrawUi();

  const SDL_Rect panel = PixelsOf({0, 400}, {400, 200});
  EXPECT_EQ(CountColour(kRed, panel), panel.w * panel.h);
  EXPECT_EQ(CountColour(kRed, panel, /*outside=*/true), 0);
  // Four glyphs of 50 px: solid strokes of the text colour, none outside the rect.
  const SDL_Rect label = PixelsOf(labelPos, labelSize);
  EXPECT_GT(CountColour(kGreen, label), 1500);
  EXPECT_EQ(CountColour(kGreen, label, /*outside=*/true), 0);
  // Centred: the text block is about 200 px wide in a 400 px rect.
  EXPECT_EQ(CountColour(kGreen, {label.x, label.y, 80, label.h}), 0);
  EXPECT_EQ(CountColour(kGreen, {label.x + label.w - 80, label.y, 80, label.h}), 0);
  EXPECT_GT(CountColour(kGreen, {label.x + 100, label.y, 200, label.h}), 1500);
}

TEST_F(UiDrawTest, SpriteArtCoversTheRectCutToTheFill) {
  // A blue square twice the unit square, with a disc in the image's own colour.
  VectorArtRegistry::Add("test/ui_drawer_bar",
                         {{ArtShape::Polygon({{-1, -1}, {1, -1}, {1, 1}, {-1, 1}}, ArtColorRole::Own, Color::blue()),
                           ArtShape::Circle({0, 0}, 0.25f, ArtColorRole::MaterialColor)}});
  SceneObject* canvas = MakeCanvas();
  Image* bar = Paint(Widget(canvas, "Bar", {0, 400}, {400, 200}), Color::white());
  bar->sprite = "test/ui_drawer_bar";
  bar->type = Image::Type::Filled;
  bar->fillMethod = Image::FillMethod::Horizontal;
  bar->SetFillAmount(0.5f);
  Image* unknown = Paint(Widget(canvas, "Unknown", {0, -400}, {200, 200}), Color::red());
  unknown->sprite = "test/no_such_art";
  LogCapture log;
  DrawUi();

  const SDL_Rect rect = PixelsOf({0, 400}, {400, 200});
  const SDL_Rect shown{rect.x, rect.y, rect.w / 2, rect.h};
  constexpr SDL_Color kWhite{255, 255, 255, 255};
  EXPECT_EQ(CountColour(kBlue, shown) + CountColour(kWhite, shown), shown.w * shown.h);
  EXPECT_EQ(CountColour(kBlue, Grow(shown, 1), /*outside=*/true), 0);
  EXPECT_EQ(CountColour(kWhite, Grow(shown, 1), /*outside=*/true), 0);
  EXPECT_GT(CountColour(kWhite, shown), 1000);  // half of the 100 × 50 px disc

  const SDL_Rect plain = PixelsOf({0, -400}, {200, 200});
  EXPECT_EQ(CountColour(kRed, plain), plain.w * plain.h);
  ASSERT_FALSE(log.lines().empty());
  EXPECT_NE(log.lines().back().text.find("test/no_such_art"), std::string::npos);
}

// A whole image blits its art from the texture cache: still cut to the
// rect, the same on the frame that bakes it and on the frames after.
TEST_F(UiDrawTest, WholeSpriteArtIsCutToTheRectWhenBaked) {
  VectorArtRegistry::Add("test/ui_drawer_badge",
                         {{ArtShape::Polygon({{-1, -1}, {1, -1}, {1, 1}, {-1, 1}}, ArtColorRole::Own, Color::blue()),
                           ArtShape::Circle({0, 0}, 0.25f, ArtColorRole::MaterialColor)}});
  SceneObject* canvas = MakeCanvas();
  Paint(Widget(canvas, "Badge", {0, 400}, {400, 200}), Color::white())->sprite = "test/ui_drawer_badge";
  const SDL_Rect rect = PixelsOf({0, 400}, {400, 200});
  constexpr SDL_Color kWhite{255, 255, 255, 255};
  for (int frame = 0; frame < 2; ++frame) {
    SCOPED_TRACE(frame);
    DrawUi();
    EXPECT_EQ(CountColour(kBlue, rect) + CountColour(kWhite, rect), rect.w * rect.h);
    EXPECT_EQ(CountColour(kBlue, Grow(rect, 1), /*outside=*/true), 0);
    EXPECT_GT(CountColour(kWhite, rect), 2000);  // the 100 × 50 px disc
  }
}

TEST_F(UiDrawTest, MasksClipTheirSubtree) {
  SceneObject* canvas = MakeCanvas();
  const Vector2 maskPos{0, 0}, maskSize{400, 400};
  for (const bool rectMask : {true, false}) {
    SCOPED_TRACE(rectMask ? "RectMask2D" : "Mask");
    SceneObject* window = Widget(canvas, "Window", maskPos, maskSize);
    Paint(window, Color::blue());
    if (rectMask) {
      window->AddComponent<RectMask2D>();
    } else {
      window->AddComponent<Mask>()->showMaskGraphic = false;
    }
    Paint(Widget(window, "Content", {200, 0}, {800, 800}), Color::red());
    MakeText(window, "Caption", {0, 0}, {1000, 200}, "Weapons 武器 Weapons 武器", 80, Color::green());
    DrawUi();

    const SDL_Rect inside = PixelsOf(maskPos, maskSize);
    EXPECT_EQ(CountColour(kRed, inside, /*outside=*/true), 0);
    EXPECT_EQ(CountColour(kGreen, inside, /*outside=*/true), 0);
    EXPECT_GT(CountColour(kRed, inside), 0);
    EXPECT_GT(CountColour(kGreen, inside), 0);
    // The content covers the mask graphic; a hidden mask graphic leaves no trace beside it either.
    EXPECT_EQ(CountColour(kBlue, Grow(inside, 2), /*outside=*/true), 0);
    window->SetActive(false);
  }
}

TEST_F(UiDrawTest, DrawsOnlyWhatIsShownInHierarchyAndSortingOrder) {
  SceneObject* back = MakeCanvas("Back", 0);
  SceneObject* front = MakeCanvas("Front", 1);
  // Created first but sorted later: the front canvas covers the back one where they overlap.
  Paint(Widget(front, "Top", {0, 0}, {200, 200}), Color::green());
  Paint(Widget(back, "Under", {0, 0}, {400, 400}), Color::red());
  SceneObject* parent = Widget(back, "Parent", {0, 600}, {200, 200});
  Paint(parent, Color::red());
  Paint(Widget(parent, "Child", {0, 0}, {100, 100}), Color::blue());  // children over parents
  Paint(Widget(back, "Hidden", {0, -600}, {200, 200}), Color::blue())->SetEnabled(false);
  SceneObject* inactive = Widget(back, "Inactive", {300, -600}, {200, 200});
  Paint(inactive, Color::blue());
  inactive->SetActive(false);
  Paint(Widget(back, "Clear", {-300, -600}, {200, 200}), Color::blue())->SetTint({1, 1, 1, 0});
  DrawUi();

  EXPECT_EQ(CountColour(kGreen, PixelsOf({0, 0}, {200, 200})), 100 * 100);
  EXPECT_EQ(CountColour(kRed, PixelsOf({0, 0}, {200, 200})), 0);
  EXPECT_EQ(CountColour(kBlue, PixelsOf({0, 600}, {100, 100})), 50 * 50);
  EXPECT_EQ(CountColour(kBlue, PixelsOf({0, 600}, {100, 100}), /*outside=*/true), 0);
}

TEST_F(UiDrawTest, CameraCanvasFillsItsCameraViewUnderTheOverlays) {
  SceneObject* camObject = Make("Main Camera");
  camObject->transform()->SetPosition({3, 1, -10});
  Camera* cam = camObject->AddComponent<Camera>();
  cam->rect = {0.5f, 0, 0.5f, 1};  // the right half of the screen
  SceneObject* hangar = MakeCanvas("Hangar", 5);
  auto* canvas = hangar->GetComponent<Canvas>();
  canvas->renderMode = RenderMode::ScreenSpaceCamera;
  canvas->worldCamera = cam;
  canvas->planeDistance = 5;
  // The scaler fits 1080 reference units into the camera's 270 px: 0.25 px a unit.
  Paint(Widget(hangar, "Slot", {0, 0}, {400, 400}), Color::red());
  // The overlay (sorted lower, drawn later) covers the slot's centre.
  Paint(Widget(MakeCanvas("Hud", 0), "Cover", {270, 0}, {100, 100}), Color::green());
  DrawUi();

  const SDL_Rect slot{405 - 50, 480 - 50, 100, 100};
  EXPECT_EQ(CountColour(kRed, slot), 100 * 100 - 50 * 50);
  EXPECT_EQ(CountColour(kRed, slot, /*outside=*/true), 0);
  EXPECT_EQ(CountColour(kGreen, {405 - 25, 480 - 25, 50, 50}), 50 * 50);
}

TEST_F(UiDrawTest, ScreenMapsOntoTheLetterboxedView) {
  Paint(Widget(MakeCanvas(), "Full", {0, 0}, {1080, 1920}), Color::red());
  const SDL_Rect view{30, 100, 270, 480};
  DrawUi(view);
  EXPECT_EQ(CountColour(kRed, view), view.w * view.h);
  EXPECT_EQ(CountColour(kRed, view, /*outside=*/true), 0);
}

TEST_F(UiDrawTest, FocusedInputFieldShowsACaretAfterItsText) {
  SceneObject* box = Widget(MakeCanvas(), "NameInput", {0, 0}, {800, 120});
  Paint(box, Color::black());
  auto* field = box->AddComponent<InputField>();
  field->textComponent = MakeText(box, "Text", {0, 0}, {800, 120}, "", 60, Color::green());
  field->SetText("玩家");
  const SDL_Rect box_px = PixelsOf({0, 0}, {800, 120});
  // Left aligned: two 30 px glyphs, so a caret column sits near x + 60.
  const SDL_Rect caretZone{box_px.x + 55, box_px.y, 15, box_px.h};

  DrawUi();
  const int unfocused = CountColour(kGreen, caretZone);
  field->ActivateInputField();
  DrawUi();
  EXPECT_GT(CountColour(kGreen, caretZone), unfocused + 20);
  EXPECT_EQ(CountColour(kGreen, box_px, /*outside=*/true), 0);
}

}  // namespace
}  // namespace ng::test
