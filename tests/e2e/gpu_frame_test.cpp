// The frame on a GPU renderer, where copies regroup across the world and the
// canvases in one batch: the pixels must be those of each part drawn on its
// own, in order. Skipped where the machine has no GL.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "e2e/battle_scene_fixture.h"
#include "platform/backend/sdl/geometry_batch.h"
#include "platform/ui/canvas.h"
#include "support/frame_picture.h"
#include "support/gpu_target.h"

namespace ng::test {
namespace {

constexpr int kWidth = 540, kHeight = 960;

class GpuFrameTest : public BattleSceneTest {
 protected:
  void BeforeTheSceneLoads() override { BeginPictures(kWidth, kHeight); }
  void TearDown() override {
    BattleSceneTest::TearDown();
    EndPictures();
  }
};

// Each part of the frame through a batch of its own that keeps strict order;
// returns the runs it took.
size_t DrawPartByPart(SDL_Renderer* r, WorldDrawer& world, UiDrawer& ui, const SDL_Rect& view) {
  SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(r, 0, 0, 0, 255);
  SDL_RenderClear(r);
  Canvas::FitAll();
  size_t runs = 0;
  const std::function<void(GeometryBatch&)> parts[] = {
      [&](GeometryBatch& b) { world.DrawWorld(view, b); },
      [&](GeometryBatch& b) { ui.DrawCameraCanvases(view, b); },
      [&](GeometryBatch& b) { world.DrawInCanvases(view, b); },
      [&](GeometryBatch& b) { ui.DrawOverlayCanvases(view, b); },
  };
  for (const auto& part : parts) {
    GeometryBatch batch(r, false);
    part(batch);
    batch.Flush();
    runs += batch.runsDrawn();
  }
  ui.ReleaseUnusedText();
  return runs;
}

TEST_F(GpuFrameTest, OneBatchAFrameDrawsThePixelsOfEachPartInOrder) {
  std::string error;
  const std::unique_ptr<GpuTarget> gpu = GpuTarget::Create(kWidth, kHeight, error);
  if (!gpu) GTEST_SKIP() << error;
  SDL_Renderer* r = gpu->renderer();
  const FontSearch font = FindUiFont();
  ASSERT_TRUE(font.font) << font.error;
  FrameDrawer frame(r, std::make_unique<UiDrawer>(r, *font.font));
  WorldDrawer world(r);
  UiDrawer ui(r, *font.font);

  struct Stage {
    const char* what;
    std::function<bool()> reach;
  };
  const Stage stages[] = {
      {"the hangar", [this] { return RunUntil(HangarOpen, 10); }},
      {"the battle",
       [this] {
         UICanvas::Instance()->BattleStart();
         Frames(4 * 60);
         return true;
       }},
  };
  for (const Stage& stage : stages) {
    ASSERT_TRUE(stage.reach()) << stage.what;
    const SDL_Rect view = frame.Layout(kWidth, kHeight);
    // Art is baked a few looks a frame: draw until every look is there.
    for (int i = 0; i < 60; ++i) {
      frame.Draw();
      DrawPartByPart(r, world, ui, view);
    }
    const size_t runsBefore = frame.runs();
    frame.Draw();
    const RgbaImage shared = ReadPixels(r, view);
    const size_t inOrderRuns = DrawPartByPart(r, world, ui, view);
    const RgbaImage inOrder = ReadPixels(r, view);
    int differing = 0, lit = 0;
    for (size_t i = 0; i < shared.pixels.size(); i += 4) {
      differing += shared.pixels[i] != inOrder.pixels[i] || shared.pixels[i + 1] != inOrder.pixels[i + 1] ||
                   shared.pixels[i + 2] != inOrder.pixels[i + 2];
      lit += inOrder.pixels[i] + inOrder.pixels[i + 1] + inOrder.pixels[i + 2] > 0;
    }
    EXPECT_EQ(differing, 0) << stage.what;
    EXPECT_GT(lit, kWidth * kHeight / 2) << stage.what << ": the frame drew little";
    EXPECT_LT(frame.runs() - runsBefore, inOrderRuns) << stage.what << ": nothing shared a draw";
  }
}

}  // namespace
}  // namespace ng::test
