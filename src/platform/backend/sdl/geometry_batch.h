// Collects coloured triangles and texture copies and hands them to SDL in as
// few runs as their state allows. A copy joins an earlier run of the same
// texture and clip when it overlaps nothing drawn since: the pixels come out
// as drawn in order, but a GPU renderer gets one draw per run instead of one
// per copy (SDL merges copies in a row from one texture).
//
// An unscaled copy is cut to its clip rect here, which leaves the same pixels
// as clipping it: it may then join a run of any clip that holds it whole, so
// that widgets cut to rects of their own still share a draw.
#pragma once

#include <SDL.h>

#include <optional>
#include <vector>

#include "platform/core/math.h"

namespace ng {

// A texture's colour and alpha mods that leave it as it is.
inline constexpr SDL_Color kNoColorMod{255, 255, 255, 255};

// A white texel for a GPU renderer's triangles (none on a software one).
// Drawn through it, triangles take the shader that copies take: a switch
// between textured and untextured draws costs software GL more than the
// triangles themselves, and white times a colour is that colour.
class WhiteTexture {
 public:
  explicit WhiteTexture(SDL_Renderer* renderer);
  ~WhiteTexture();
  WhiteTexture(const WhiteTexture&) = delete;
  WhiteTexture& operator=(const WhiteTexture&) = delete;

  SDL_Texture* get() const { return texture_; }

 private:
  SDL_Texture* texture_ = nullptr;
};

class GeometryBatch {
 public:
  // Copies join earlier runs on GPU renderers only: SDL's software
  // renderer blits each copy anyway, and the search would cost it time.
  explicit GeometryBatch(SDL_Renderer* renderer) : GeometryBatch(renderer, !IsSoftware(renderer)) {}
  // Triangles draw through `white` (if it has a texture).
  GeometryBatch(SDL_Renderer* renderer, const WhiteTexture& white);
  GeometryBatch(SDL_Renderer* renderer, bool regroup);
  ~GeometryBatch();
  GeometryBatch(const GeometryBatch&) = delete;
  GeometryBatch& operator=(const GeometryBatch&) = delete;

  // Triangles added from now on draw with `mode`, clipped to `clip` (target
  // pixels; nullopt: unclipped).
  void SetState(SDL_BlendMode mode, const std::optional<SDL_Rect>& clip);
  // One triangle, target pixels.
  void AddTriangle(Vector2 a, Vector2 b, Vector2 c, Color color);
  void AddTriangle(Vector2 a, Vector2 b, Vector2 c, Color ca, Color cb, Color cc);
  // The `source` part of `texture` into `dst`, clipped to `clip`, over what
  // was added before; `mod` multiplies its colour and alpha (the texture's
  // own mods are set to it when it draws). It blends with `mode`, or with
  // the texture's own mode if none is given.
  void DrawTexture(SDL_Texture* texture, const SDL_Rect& source, const SDL_Rect& dst,
                   const std::optional<SDL_Rect>& clip, SDL_Color mod = kNoColorMod,
                   std::optional<SDL_BlendMode> mode = std::nullopt);
  // Draws what was collected.
  void Flush();
  // Draws what was collected, then fills `rect` with `colour` (unclipped,
  // unblended) under whatever comes next.
  void Fill(const SDL_Rect& rect, SDL_Color colour);

  // Whether `renderer` is SDL's software renderer.
  static bool IsSoftware(SDL_Renderer* renderer);

  // Runs drawn so far (state changes a GPU renderer pays for).
  size_t runsDrawn() const { return runsDrawn_; }

  // How many runs back a copy looks for one to join.
  static constexpr size_t kLookBack = 24;

 private:
  struct Copy {
    SDL_Rect source, dst;
    SDL_Color mod;
  };
  // Triangles of one blend mode (texture nullptr) or copies of one texture
  // and mode (nullopt: the texture's own).
  struct Run {
    SDL_Texture* texture;
    std::optional<SDL_BlendMode> mode;
    std::optional<SDL_Rect> clip;
    std::vector<SDL_Vertex> vertices;
    std::vector<Copy> copies;
    SDL_Rect bounds;  // round everything in the run
  };

  Run& TriangleRun();
  // Whether anything in `run` may cover a pixel of `r`.
  static bool Overlaps(const Run& run, const SDL_Rect& r);
  // Whether a copy with `mode` into `dst` clipped to `clip` may join `run`; `cut`: the
  // copy lies within its clip already.
  static bool Joins(const Run& run, SDL_Texture* texture, std::optional<SDL_BlendMode> mode, const SDL_Rect& dst,
                    const std::optional<SDL_Rect>& clip, bool cut);
  // Sets the renderer's clip rect unless it is set so already.
  void ApplyClip(const std::optional<SDL_Rect>& clip);
  // `clip`, or nullopt where it holds the whole target: the renderer keeps
  // to the target anyway, and software GL pays for a scissor in everything
  // it draws (a half more for a full-screen copy).
  std::optional<SDL_Rect> Needed(const std::optional<SDL_Rect>& clip) const;
  // Whether `r` covers the whole target.
  bool Covers(const SDL_Rect& r) const;

  SDL_Renderer* renderer_;
  bool regroup_;
  SDL_Texture* white_ = nullptr;
  SDL_Rect target_{0, 0, 0, 0};  // the renderer's output, pixels
  std::vector<Run> runs_;
  SDL_BlendMode mode_ = SDL_BLENDMODE_BLEND;
  std::optional<SDL_Rect> clip_;
  std::optional<SDL_Rect> applied_;  // the renderer's clip rect
  size_t runsDrawn_ = 0;
};

// A colour of 0..1 floats as 8-bit SDL channels (clamped, rounded).
SDL_Color ToSdlColor(Color c);

}  // namespace ng
