// Widget drawing without a window: a 540 × 960 screen drawn by SDL's software
// renderer into a surface, through a UiDrawer with the CJK font, and helpers
// that count pixels of one colour in a region of it.
#pragma once

#include <SDL.h>

#include <memory>

#include "platform/backend/sdl/font_finder.h"
#include "platform/backend/sdl/ui_drawer.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_fixture.h"
#include "support/scoped_env.h"

namespace ng::test {

class UiDrawTest : public UiTest {
 protected:
  static constexpr int kWidth = 540, kHeight = 960;

  void SetUp() override {
    UiTest::SetUp();
    Screen::SetSize(kWidth, kHeight);
    const FontSearch found = FindUiFont(kDefaultUiFontPath);
    ASSERT_TRUE(found.font) << found.error;
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_ARGB8888);
    ASSERT_NE(surface_, nullptr) << SDL_GetError();
    renderer_ = SDL_CreateSoftwareRenderer(surface_);
    ASSERT_NE(renderer_, nullptr) << SDL_GetError();
    drawer_ = std::make_unique<UiDrawer>(renderer_, *found.font);
  }
  void TearDown() override {
    drawer_.reset();
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (surface_) SDL_FreeSurface(surface_);
    UiTest::TearDown();
  }

  // Clears to black and draws every canvas into `view` (the whole surface by default).
  void DrawUi() { DrawUi({0, 0, kWidth, kHeight}); }
  void DrawUi(const SDL_Rect& view) {
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    drawer_->Draw(view);
    SDL_RenderFlush(renderer_);
  }

  // The colour at a surface pixel (x right, y down).
  SDL_Color PixelAt(int x, int y) const {
    const auto* row = static_cast<const Uint8*>(surface_->pixels) + y * surface_->pitch;
    const Uint32 p = reinterpret_cast<const Uint32*>(row)[x];
    SDL_Color c;
    SDL_GetRGBA(p, surface_->format, &c.r, &c.g, &c.b, &c.a);
    return c;
  }
  // Pixels of exactly colour `c` inside `region` (surface pixels), or, with
  // `outside`, everywhere else on the surface.
  int CountColour(SDL_Color c, const SDL_Rect& region, bool outside = false) const {
    int n = 0;
    for (int y = 0; y < kHeight; ++y)
      for (int x = 0; x < kWidth; ++x) {
        const SDL_Point p{x, y};
        if (SDL_PointInRect(&p, &region) == (outside ? SDL_TRUE : SDL_FALSE)) continue;
        const SDL_Color q = PixelAt(x, y);
        n += q.r == c.r && q.g == c.g && q.b == c.b;
      }
    return n;
  }

  // A Text child like UiTest::Widget makes Images.
  Text* MakeText(SceneObject* parent, std::string name, Vector2 pos, Vector2 size, std::string label, int fontSize,
                 Color colour) {
    SceneObject* o = parent->CreateChild<RectTransform>(std::move(name));
    RT(o)->SetSizeDelta(size);
    RT(o)->SetAnchoredPosition(pos);
    Text* t = o->AddComponent<Text>();
    t->text = std::move(label);
    t->fontSize = fontSize;
    t->color = colour;
    return t;
  }

  SDL_Renderer* renderer() { return renderer_; }
  UiDrawer& drawer() { return *drawer_; }

 private:
  ScopedEnv videoDriver_{"SDL_VIDEODRIVER", "dummy"};
  SDL_Surface* surface_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  std::unique_ptr<UiDrawer> drawer_;
};

}  // namespace ng::test
