// Collects coloured triangles and hands them to SDL_RenderGeometry in as few
// calls as the blend mode and clip rect allow; textures drawn in between keep
// their place in the order.
#pragma once

#include <SDL.h>

#include <optional>
#include <vector>

#include "platform/core/math.h"

namespace ng {

class GeometryBatch {
 public:
  explicit GeometryBatch(SDL_Renderer* renderer) : renderer_(renderer) {}
  ~GeometryBatch();
  GeometryBatch(const GeometryBatch&) = delete;
  GeometryBatch& operator=(const GeometryBatch&) = delete;

  // Triangles added from now on draw with `mode`, clipped to `clip` (target
  // pixels; nullopt: unclipped).
  void SetState(SDL_BlendMode mode, const std::optional<SDL_Rect>& clip);
  // One triangle, target pixels.
  void AddTriangle(Vector2 a, Vector2 b, Vector2 c, Color color);
  void AddTriangle(Vector2 a, Vector2 b, Vector2 c, Color ca, Color cb, Color cc);
  // Draws what was collected, then the `source` part of `texture` (with its
  // own blend mode) into `dst`, clipped to `clip`.
  void DrawTexture(SDL_Texture* texture, const SDL_Rect& source, const SDL_Rect& dst,
                   const std::optional<SDL_Rect>& clip);
  // Draws what was collected.
  void Flush();

 private:
  // Sets the renderer's clip rect unless it is set so already.
  void ApplyClip(const std::optional<SDL_Rect>& clip);

  SDL_Renderer* renderer_;
  std::vector<SDL_Vertex> vertices_;
  SDL_BlendMode mode_ = SDL_BLENDMODE_BLEND;
  std::optional<SDL_Rect> clip_;
  std::optional<SDL_Rect> applied_;  // the renderer's clip rect
};

// A colour of 0..1 floats as 8-bit SDL channels (clamped, rounded).
SDL_Color ToSdlColor(Color c);

}  // namespace ng
