// Draws the UI model (canvases, images, texts and the widgets made of them)
// with an SDL renderer. Screen points (bottom left, y up, Screen::width() ×
// Screen::height()) are mapped onto `view`, the letterboxed 9:16 area of the
// render target in SDL pixels (top left, y down).
//
// Canvases draw in Canvas::RootCanvasesInDrawOrder order: camera-space
// canvases (placed by their camera and plane distance) first, then overlays,
// each kind by sorting order; inside a canvas, parents under children in
// hierarchy order. Only active objects and enabled graphics draw; masks and
// scroll viewports clip with SDL_RenderSetClipRect. An image draws its
// colour in the part of the rect its fill shows; a named sprite draws its
// VectorArtRegistry entry with the art's unit square (-0.5..0.5 on both axes)
// stretched over the rect, cut to that part (a whole image on an upright
// rect blits the art from an ArtTextureCache instead). Texts are laid out in
// their rect (wrapped at its width, aligned, free to overflow its height)
// at their font size times the canvas scale; a focused input field shows a
// caret after its text.
#pragma once

#include <SDL.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "platform/backend/sdl/art_texture_cache.h"
#include "platform/backend/sdl/font_finder.h"
#include "platform/core/math.h"

namespace ng {

class Canvas;
class GeometryBatch;
class Image;
class InputField;
class Text;
class TextRenderer;
class ViewMapping;
struct WidgetQuad;

class UiDrawer {
 public:
  // `renderer` must outlive the drawer; `font` as FindUiFont returned it.
  UiDrawer(SDL_Renderer* renderer, FontSource font);
  ~UiDrawer();
  UiDrawer(const UiDrawer&) = delete;
  UiDrawer& operator=(const UiDrawer&) = delete;

  // Refits the canvases and draws them all: call after the world is drawn,
  // once a frame.
  void Draw(const SDL_Rect& view);

  // The parts of Draw, for a frame that draws something between the two
  // halves: Canvas::FitAll(), DrawCameraCanvases, DrawOverlayCanvases, then
  // ReleaseUnusedText (frees the text textures this frame did not draw).
  // They add what they draw to `batch`, which must be flushed before
  // ReleaseUnusedText.
  void DrawCameraCanvases(const SDL_Rect& view, GeometryBatch& batch);
  void DrawOverlayCanvases(const SDL_Rect& view, GeometryBatch& batch);
  void ReleaseUnusedText();

 private:
  void DrawCanvases(const SDL_Rect& view, bool overlays, GeometryBatch& batch);
  void DrawCanvas(const Canvas& canvas, const SDL_Rect& view, GeometryBatch& batch);
  // Each adds what it draws to `batch`, clipped to `clip`.
  void DrawImage(const Image& image, const WidgetQuad& quad, const SDL_Rect& clip, GeometryBatch& batch);
  // Draws `art` from the cache if `fill` is the whole rect and the rect is
  // upright; false if it is not (or the cache leaves it to triangles).
  bool DrawBakedArt(const VectorArt& art, const std::vector<Vector2>& fill, const WidgetQuad& quad, Color colour,
                    const SDL_Rect& clip, GeometryBatch& batch);
  // A triangle list in rect fractions, in one colour.
  void DrawTriangles(const std::vector<Vector2>& fractions, const WidgetQuad& quad, Color colour, bool glow,
                     const SDL_Rect& clip, GeometryBatch& batch);
  void DrawText(const Text& text, const WidgetQuad& quad, const InputField* focusedField, const SDL_Rect& clip,
                GeometryBatch& batch);

  SDL_Renderer* renderer_;
  std::unique_ptr<TextRenderer> text_;
  std::set<std::string> missingSprites_;  // logged once each
  ArtTextureCache art_;
};

}  // namespace ng
