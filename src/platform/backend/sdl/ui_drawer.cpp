/*
 * Walks the root canvases in draw order, camera canvases in one pass and overlays in another, and
 * turns their images and texts into textured rects and triangles in a shared GeometryBatch. For
 * each graphic, DrawCanvas works out a pixel clip and a WidgetQuad, then hands both to DrawImage
 * or DrawText. Images try a baked texture first and fall back to triangles in rect fractions,
 * which the quad maps to pixels. The batch refers to textures owned by the text and art caches, so
 * it has to be flushed before unused texts are released.
 */
#include "platform/backend/sdl/ui_drawer.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

#include "platform/backend/sdl/geometry_batch.h"
#include "platform/backend/sdl/image_fill.h"
#include "platform/backend/sdl/text_renderer.h"
#include "platform/backend/sdl/ui_geometry.h"
#include "platform/core/log.h"
#include "platform/core/scene_object.h"
#include "platform/render/material.h"
#include "platform/render/vector_art.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/input_field.h"
#include "platform/ui/mask.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"

namespace ng {
namespace {
// A canvas in another mode that has no event camera counts as an overlay, so it lands in exactly
// one of the two passes.
bool IsOverlay(const Canvas& c) { return c.renderMode == RenderMode::ScreenSpaceOverlay || !c.eventCamera(); }

// A Mask hides its own graphic unless showMaskGraphic.
bool HiddenMaskGraphic(const Graphic& g) {
  const Mask* m = g.GetComponent<Mask>();
  return m && m->isActiveAndEnabled() && !m->showMaskGraphic;
}

// The clip rect of `o` in target pixels within `view`; nullopt when it clips everything away.
std::optional<SDL_Rect> ClipOf(const SceneObject& o, const ViewMapping& mapping) {
  SDL_Rect clip = mapping.view();
  if (const std::optional<Rect> screen = ClipRectOf(o)) {
    const SDL_Rect mask = mapping.ToPixels(*screen);
    // No overlap returns nullopt, and the caller then skips the graphic altogether.
    if (!SDL_IntersectRect(&clip, &mask, &clip)) return std::nullopt;
  }
  if (clip.w <= 0 || clip.h <= 0) return std::nullopt;
  return clip;
}

// Restores the renderer's clip rect, draw colour and blend mode when drawing ends.
class RendererStateGuard {
 public:
  // Whether clipping was on is kept apart from the rect, because restoring an unclipped renderer
  // takes a nullptr; setting the empty rect instead would clip everything.
  explicit RendererStateGuard(SDL_Renderer* r) : r_(r), clipped_(SDL_RenderIsClipEnabled(r)) {
    SDL_RenderGetClipRect(r, &clip_);
    SDL_GetRenderDrawBlendMode(r, &blend_);
    SDL_GetRenderDrawColor(r, &colour_.r, &colour_.g, &colour_.b, &colour_.a);
  }
  ~RendererStateGuard() {
    SDL_RenderSetClipRect(r_, clipped_ ? &clip_ : nullptr);
    SDL_SetRenderDrawBlendMode(r_, blend_);
    SDL_SetRenderDrawColor(r_, colour_.r, colour_.g, colour_.b, colour_.a);
  }
  RendererStateGuard(const RendererStateGuard&) = delete;
  RendererStateGuard& operator=(const RendererStateGuard&) = delete;

 private:
  SDL_Renderer* r_;
  bool clipped_;
  SDL_Rect clip_{};
  SDL_BlendMode blend_ = SDL_BLENDMODE_NONE;
  SDL_Color colour_{};
};
}  // namespace

UiDrawer::UiDrawer(SDL_Renderer* renderer, FontSource font)
    : renderer_(renderer), text_(std::make_unique<TextRenderer>(renderer, std::move(font))), art_(renderer) {}

UiDrawer::~UiDrawer() = default;

void UiDrawer::Draw(const SDL_Rect& view) {
  Canvas::FitAll();
  {
    // Built before the batch and so destroyed after it: the old state comes back once the flush
    // has drawn everything.
    const RendererStateGuard guard(renderer_);
    // Widgets in a row that share a state go to the renderer as one draw.
    GeometryBatch batch(renderer_);
    DrawCameraCanvases(view, batch);
    DrawOverlayCanvases(view, batch);
    batch.Flush();
  }
  ReleaseUnusedText();
}

void UiDrawer::DrawCameraCanvases(const SDL_Rect& view, GeometryBatch& batch) { DrawCanvases(view, false, batch); }
void UiDrawer::DrawOverlayCanvases(const SDL_Rect& view, GeometryBatch& batch) { DrawCanvases(view, true, batch); }
void UiDrawer::ReleaseUnusedText() { text_->ReleaseUnused(); }

void UiDrawer::DrawCanvases(const SDL_Rect& view, bool overlays, GeometryBatch& batch) {
  if (view.w <= 0 || view.h <= 0) return;
  for (const Canvas* c : Canvas::RootCanvasesInDrawOrder())
    if (IsOverlay(*c) == overlays) DrawCanvas(*c, view, batch);
  // Each half of a frame is a pass of its own for the art cache; an empty view returns above
  // without ending one.
  art_.EndPass();
}

void UiDrawer::DrawCanvas(const Canvas& canvas, const SDL_Rect& view, GeometryBatch& batch) {
  const ViewMapping mapping(view);
  const Camera* cam = canvas.eventCamera();
  // Collected once per canvas, so that each text below can be matched with the field that shows
  // it.
  const std::vector<InputField*> fields = canvas.gameObject()->GetComponentsInChildren<InputField>();

  std::vector<Graphic*> graphics;
  canvas.CollectGraphics(graphics);
  for (const Graphic* g : graphics) {
    const RectTransform* rt = g->rectTransform();
    // A fully transparent text is skipped here with its caret, even when its field has the focus.
    if (!rt || g->drawColor().a <= 0 || HiddenMaskGraphic(*g)) continue;
    const std::optional<SDL_Rect> clip = ClipOf(*g->gameObject(), mapping);
    if (!clip) continue;
    const WidgetQuad quad = QuadOf(*rt, cam, mapping);
    // A graphic that is neither an Image nor a Text draws nothing.
    if (const auto* image = dynamic_cast<const Image*>(g)) {
      DrawImage(*image, quad, *clip, batch);
    } else if (const auto* text = dynamic_cast<const Text*>(g)) {
      const auto focused = std::find_if(fields.begin(), fields.end(), [text](const InputField* f) {
        return f->isFocused() && f->isActiveAndEnabled() && f->textComponent.get() == text;
      });
      DrawText(*text, quad, focused != fields.end() ? *focused : nullptr, *clip, batch);
    }
  }
}

void UiDrawer::DrawTriangles(const std::vector<Vector2>& fractions, const WidgetQuad& quad, Color colour,
                             bool glow, const SDL_Rect& clip, GeometryBatch& batch) {
  if (fractions.size() < 3) return;
  batch.SetState(glow ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND, clip);
  auto at = [&](Vector2 f) {
    const SDL_FPoint p = quad.At(f);
    return Vector2{p.x, p.y};
  };
  // Points left over after the last full triple are ignored: 7 points make 2 triangles.
  for (size_t i = 0; i + 2 < fractions.size(); i += 3)
    batch.AddTriangle(at(fractions[i]), at(fractions[i + 1]), at(fractions[i + 2]), colour);
}

void UiDrawer::DrawImage(const Image& image, const WidgetQuad& quad, const SDL_Rect& clip, GeometryBatch& batch) {
  const std::vector<Vector2> fill = ImageFillPolygon(image);
  // A fill that leaves less than a triangle shows nothing, so the sprite is not even looked up.
  if (fill.size() < 3) return;
  const VectorArt* art = image.sprite.empty() ? nullptr : VectorArtRegistry::Find(image.sprite);
  if (!art) {
    // Inserting into the set tells whether the name is new, which limits the warning to one per
    // name and drawer.
    if (!image.sprite.empty() && missingSprites_.insert(image.sprite).second)
      Log::Warning("Art: no entry \"" + image.sprite + "\" for a UI image, drawing its rect");
    DrawTriangles(FanTriangles(fill), quad, image.drawColor(), false, clip, batch);
    return;
  }
  if (DrawBakedArt(*art, fill, quad, image.drawColor(), clip, batch)) return;
  // The art's unit square around its origin covers the rect.
  const Material noMaterial;
  for (const ArtShape& shape : art->shapes) {
    // A copy, because the registry's art is shared. The shift turns art units into the 0..1
    // fractions that the fill and the quad use: (-0.5, 0.25) becomes (0, 0.75).
    std::vector<Vector2> fractions = shape.triangles;
    for (Vector2& p : fractions) p += Vector2(0.5f, 0.5f);
    DrawTriangles(ClipTriangles(fractions, fill), quad, ShapeColor(shape, noMaterial, image.drawColor()), shape.glow,
                  clip, batch);
  }
}

bool UiDrawer::DrawBakedArt(const VectorArt& art, const std::vector<Vector2>& fill, const WidgetQuad& quad,
                            Color colour, const SDL_Rect& clip, GeometryBatch& batch) {
  // The shoelace sum is twice the polygon's area. The whole rect, listed counter-clockwise, gives
  // 2; a half-filled one gives 1 and is left to triangles, as is a clockwise outline, whose sum is
  // negative.
  float twiceArea = 0;
  for (size_t i = 0; i < fill.size(); ++i) {
    const Vector2 a = fill[i], b = fill[(i + 1) % fill.size()];
    twiceArea += a.x * b.y - a.y * b.x;
  }
  const SDL_FPoint* c = quad.corners;
  auto near = [](float a, float b) { return std::abs(a - b) < 0.01f; };
  // Left and right edges must be vertical, top and bottom horizontal, within 0.01 pixel. A rect
  // turned by 90 degrees fails this too, since its bottom left and top left corners no longer
  // share an x.
  const bool upright = near(c[0].x, c[1].x) && near(c[3].x, c[2].x) && near(c[0].y, c[3].y) && near(c[1].y, c[2].y);
  if (twiceArea < 2 - 1e-3f || !upright) return false;

  const SDL_FPoint o = quad.At({0.5f, 0.5f});
  const Material noMaterial;
  // The art's unit square spans the rect, so its axes are the rect's whole bottom and left edges
  // in pixels. The second usually has a negative y, as y points down on the target.
  const BakedArt* baked = art_.Find(art, {c[3].x - c[0].x, c[3].y - c[0].y}, {c[1].x - c[0].x, c[1].y - c[0].y},
                                    {noMaterial, colour, 1});
  if (!baked) return false;
  // Cut to the rect, as the triangles would be.
  const SDL_FRect b = quad.Bounds();
  // Both edges are rounded and then subtracted, so neighbouring rects meet without a gap: x 10.4
  // and width 5.2 cover 10 to 16, six pixels, where rounding the width alone would give five.
  const int x0 = static_cast<int>(std::lround(b.x)), y0 = static_cast<int>(std::lround(b.y));
  const SDL_Rect rect{x0, y0, static_cast<int>(std::lround(b.x + b.w)) - x0, static_cast<int>(std::lround(b.y + b.h)) - y0};
  SDL_Rect cut;
  // With no overlap nothing is drawn, yet the result is still true: the image is dealt with and
  // must not be drawn again as triangles.
  if (SDL_IntersectRect(&rect, &clip, &cut)) {
    // Pieces are placed in whole pixels relative to the art's origin, which is the centre of the
    // rect.
    const int x = static_cast<int>(std::lround(o.x)), y = static_cast<int>(std::lround(o.y));
    for (const BakedArt::Piece& piece : baked->pieces) {
      const SDL_Rect to{x + piece.at.x, y + piece.at.y, piece.source.w, piece.source.h};
      // Most pieces lie inside the rect: those keep the canvas' clip, so
      // that widgets in a row can share a draw.
      SDL_Rect inside;
      const bool whole = SDL_IntersectRect(&to, &cut, &inside) && SDL_RectEquals(&inside, &to);
      batch.DrawTexture(piece.texture, piece.source, to, whole ? clip : cut, kNoColorMod, piece.mode);
    }
  }
  return true;
}

void UiDrawer::DrawText(const Text& text, const WidgetQuad& quad, const InputField* focusedField, const SDL_Rect& clip,
                        GeometryBatch& batch) {
  const Rect local = text.rectTransform()->rect();
  const float w = local.width * quad.unitPixels, h = local.height * quad.unitPixels;
  // The wrap width is kept at 1 or more because 0 would switch wrapping off: a rect 0.3 pixels
  // wide rounds to 0.
  const TextStyle style{FontPixelSize(text.fontSize, quad.unitPixels), text.fontStyle,
                        std::max(1, static_cast<int>(std::lround(w))), text.alignment};
  // The font is rendered at its final pixel size, so the block is drawn below without scaling.
  const RenderedText& block = text_->Render(text.text, style);

  // The rect's box on the target, upright around the rect's centre.
  const SDL_FPoint centre = quad.At({0.5f, 0.5f});
  // An alignment of 5 gives column 2 and row 1: right-aligned, halfway down.
  const int column = static_cast<int>(text.alignment) % 3, row = static_cast<int>(text.alignment) / 3;
  // A block 120 wide in a rect of 200 is moved right by 0, 40 or 80. The row works alike, and a
  // block taller than the rect gets a negative offset: 50 in 20, centred, starts 15 above the top.
  const float x = centre.x - w / 2 + (w - static_cast<float>(block.width)) * static_cast<float>(column) / 2;
  const float y = centre.y - h / 2 + (h - static_cast<float>(block.height)) * static_cast<float>(row) / 2;
  const int px = static_cast<int>(std::lround(x)), py = static_cast<int>(std::lround(y));
  const SDL_Color colour = ToSdlColor(text.drawColor());
  if (block.texture) {
    const SDL_Rect to{px, py, block.width, block.height};
    batch.DrawTexture(block.texture, {0, 0, block.width, block.height}, to, clip, colour);
  }
  // Does not depend on the texture, so an empty field shows its caret too. If the font could not
  // be opened, the line height is 0 and the caret has no area.
  if (focusedField) {
    // One canvas unit wide, as tall as a line.
    const float x0 = static_cast<float>(px + block.caretX), y0 = static_cast<float>(py + block.caretY);
    // At least one pixel wide, or the caret would vanish on a canvas scaled down below half a
    // pixel per unit.
    const float x1 = x0 + static_cast<float>(std::max(1, static_cast<int>(std::lround(quad.unitPixels))));
    const float y1 = y0 + static_cast<float>(block.lineHeight);
    batch.SetState(SDL_BLENDMODE_BLEND, clip);
    const Color c = text.drawColor();
    batch.AddTriangle({x0, y0}, {x1, y0}, {x1, y1}, c);
    batch.AddTriangle({x0, y0}, {x1, y1}, {x0, y1}, c);
  }
}

}  // namespace ng
