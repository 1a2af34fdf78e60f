/*
 * Opens the window and chooses its renderer: the accelerated one is created first, asked what
 * drives it, and dropped for the software one if that is a CPU rasteriser. When a step in Open
 * fails, the earlier ones are undone before it returns; after success the SdlWindow owns them and
 * its destructor does the same.
 */
#include "platform/backend/sdl/sdl_window.h"

#include <SDL_opengl.h>

namespace ng {
namespace {

// The GL_RENDERER string of an OpenGL renderer's context; empty for other renderers.
std::string GlRendererOf(SDL_Renderer* renderer) {
  SDL_RendererInfo info{};
  // A prefix test, since SDL's OpenGL ES renderers are named "opengles" and "opengles2".
  if (SDL_GetRendererInfo(renderer, &info) != 0 || !info.name || std::string(info.name).rfind("opengl", 0) != 0)
    return "";
  using GetString = const GLubyte*(APIENTRY*)(GLenum);
  // Fetched through SDL, so the program need not link to OpenGL itself. The answer is for the
  // current context, hence the call right after the renderer is created.
  const auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
  const GLubyte* name = getString ? getString(GL_RENDERER) : nullptr;
  return name ? reinterpret_cast<const char*>(name) : "";
}

}  // namespace

bool IsSoftwareRasteriser(const std::string& glRenderer) {
  // Searched for anywhere in the string, as drivers add details such as versions around the name.
  // Case matters.
  for (const char* cpu : {"llvmpipe", "softpipe", "swrast"})
    if (glRenderer.find(cpu) != std::string::npos) return true;
  return false;
}

std::unique_ptr<SdlWindow> SdlWindow::Open(const std::string& title, int width, int height, std::string& error) {
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    error = SDL_GetError();
    return nullptr;
  }
  SDL_Window* window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                        SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (!window) {
    error = SDL_GetError();
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return nullptr;
  }
  SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
  if (renderer && IsSoftwareRasteriser(GlRendererOf(renderer))) {
    // Must go before the fallback is created: SDL allows a window only one renderer.
    SDL_DestroyRenderer(renderer);
    renderer = nullptr;
  }
  if (!renderer) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
  if (!renderer) {
    // Read before the cleanup, whose SDL calls could replace the message.
    error = SDL_GetError();
    SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return nullptr;
  }
  SDL_RendererInfo info{};
  // Tells what the renderer really got, not what was asked for. Should the query fail, the zeroed
  // info reads as no vsync.
  SDL_GetRendererInfo(renderer, &info);
  // SDL starts with text input on; it is switched on only while a field is edited.
  SDL_StopTextInput();
  return std::unique_ptr<SdlWindow>(new SdlWindow(window, renderer, (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0));
}

SdlWindow::~SdlWindow() {
  // Reverse order of creation: the renderer draws to the window, and both need the video
  // subsystem.
  SDL_DestroyRenderer(renderer_);
  SDL_DestroyWindow(window_);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

Vector2 SdlWindow::pixelSize() const {
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(renderer_, &w, &h);
  return {static_cast<float>(w), static_cast<float>(h)};
}

Vector2 SdlWindow::pointSize() const {
  int w = 0, h = 0;
  SDL_GetWindowSize(window_, &w, &h);
  return {static_cast<float>(w), static_cast<float>(h)};
}

float SdlWindow::dpi() const {
  float diagonal = 0;
  const int display = SDL_GetWindowDisplayIndex(window_);
  if (display < 0 || SDL_GetDisplayDPI(display, &diagonal, nullptr, nullptr) != 0) return 0;
  return diagonal;
}

std::string SdlWindow::rendererName() const {
  SDL_RendererInfo info{};
  return SDL_GetRendererInfo(renderer_, &info) == 0 && info.name ? info.name : "unknown";
}

}  // namespace ng
