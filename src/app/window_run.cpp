/*
 * Runs the game with pictures, either in an SDL window until the player quits or into an
 * off-screen target saved as one PNG. Both runs prepare the data folder before they use the
 * settings, build a UI drawer with a font on their own renderer, load the first scene and then
 * step the app. The window run takes its frame times from a pacer and handles events, sound and
 * drawing around each step; the screenshot run uses a fixed frame time and draws once, after the
 * last step.
 */
#include "app/window_run.h"

#include <chrono>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <memory>

#include "app/battle_launch.h"
#include "app/run_guard.h"
#include "app/window_keys.h"
#include "platform/backend/sdl/font_finder.h"
#include "platform/backend/sdl/frame_drawer.h"
#include "platform/backend/sdl/frame_pacer.h"
#include "platform/backend/sdl/png_writer.h"
#include "platform/backend/sdl/sdl_audio.h"
#include "platform/backend/sdl/sdl_input.h"
#include "platform/backend/sdl/sdl_window.h"
#include "platform/backend/sdl/surface_target.h"
#include "platform/backend/sdl/ui_drawer.h"
#include "platform/core/app.h"
#include "platform/core/log.h"
#include "platform/io/data_folders.h"
#include "platform/io/file_fetch.h"
#include "platform/io/game_settings.h"
#include "platform/render/screen.h"
#include "platform/services/services.h"
#include "scenes/battle/advert_card.h"
#include "scenes/sounds/synthesised_sounds.h"

namespace ng::app {
namespace {

constexpr double kFramesPerSecond = 60;

// The UI drawer with the configured font; nullptr after printing why not.
std::unique_ptr<UiDrawer> MakeUiDrawer(SDL_Renderer* renderer) {
  FontSearch search = FindUiFont();
  if (!search.font) {
    std::fprintf(stderr, "novagates: %s\n", search.error.c_str());
    return nullptr;
  }
  return std::make_unique<UiDrawer>(renderer, *search.font);
}

// F12: the view as drawn, into the data folder under the wall-clock time.
void SaveWindowScreenshot(SDL_Renderer* renderer, const SDL_Rect& view) {
  std::error_code ec;
  std::filesystem::create_directories(DataFolders::writable(), ec);
  char stamp[32];
  const std::time_t now = std::time(nullptr);
  // The stamp takes 15 characters and a terminator, which fits the buffer. It resolves to one
  // second, so two pictures within the same second share a name.
  std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", std::localtime(&now));
  const std::string path = DataFolders::writable() + "/screenshot-" + stamp + ".png";
  if (WritePng(ReadPixels(renderer, view), path)) std::printf("novagates: screenshot saved to %s\n", path.c_str());
}

// A reason the window run cannot go on: on stderr, and in a message box for a
// player who started the game from a menu (no box where there is no display).
int StopWith(const std::string& message, SDL_Window* window = nullptr) {
  std::fprintf(stderr, "novagates: %s\n", message.c_str());
  SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "Nova Gates", message.c_str(), window);
  return 1;
}

}  // namespace

int RunWindow(const CommandLine& cl) {
  const auto entered = std::chrono::steady_clock::now();
  App app(AppConfig{.seed = cl.seed});
  std::string folderError;
  const std::optional<FolderLock> folderLock = PrepareGameRun(cl, folderError);
  if (!folderLock) return StopWith(folderError);
  // Has to come after PrepareGameRun, since it reads the stored settings, and before the window
  // opens, since Open takes its size from the GameSettings changed here.
  RestoreWindowSize(cl);
  const GameSettings& settings = GameSettings::Current();
  // Only the window gets adverts: a bot or a screenshot would stop at a card.
  services::Install(settings.services, scenes::battle::ShowAdvertCard, DataFolders::writable());
  std::string error;
  std::unique_ptr<SdlWindow> window = SdlWindow::Open("Nova Gates", settings.windowWidth, settings.windowHeight, error);
  if (!window) {
    std::fprintf(stderr, "novagates: cannot open a window: %s\n", error.c_str());
    return 1;
  }
  std::unique_ptr<UiDrawer> ui = MakeUiDrawer(window->renderer());
  if (!ui) return 1;
  // Silent, with one log line, on a machine without a sound device.
  SdlAudio audio;
  scenes::sounds::SoundInstaller sounds(audio);
  // The hook holds references to audio and sounds, so it may run only while these locals exist, as
  // they do for each Step in the loop below.
  app.AddHook(FramePhase::Render, [&audio, &sounds] {
    sounds.Poll();
    audio.Update();
  });
  std::printf("novagates: %s video, %s renderer, %s\n", SDL_GetCurrentVideoDriver(), window->rendererName().c_str(),
              window->vsync() ? "vsync" : "paced at 60 fps");
  FrameDrawer drawer(window->renderer(), std::move(ui));
  drawer.BakeLargeLooksInBackground();
  SdlInput input(app);
  // Fits the view to the window's current pixels and gives input the same rectangle, so that taps
  // land where things are drawn. Pixel and point sizes are passed separately because they differ
  // on high-density displays.
  const auto layout = [&] {
    const Vector2 pixels = window->pixelSize();
    const SDL_Rect& view = drawer.Layout(static_cast<int>(pixels.x), static_cast<int>(pixels.y));
    input.SetGeometry(view, pixels, window->pointSize());
  };
  layout();
  Screen::SetDpi(window->dpi());
  // The F12 hook only raises this flag, as keys are handled before the frame is drawn; the loop
  // takes the picture after Draw.
  bool screenshotWanted = false;
  input.SetKeyHook(KeyCode::Escape, GoBack);
  input.SetKeyHook(KeyCode::F11, [&window] { ToggleFullScreen(window->window()); });
  input.SetKeyHook(KeyCode::F12, [&screenshotWanted] { screenshotWanted = true; });

  SceneManager::LoadScene(FirstScene(cl));
  NoticePrinter notices;
  FramePacer pacer(kFramesPerSecond, window->vsync());
  // Two ways out: quitRequested is set from within the app, running is cleared by the window
  // system's quit event. On that event the current frame is still stepped and drawn before the
  // loop ends.
  for (bool running = true, firstFrame = true; running && !app.quitRequested(); firstFrame = false) {
    notices.Print(stderr);
    // Checked before each step, so a document that failed while the scene loaded stops the run
    // before the first frame.
    if (const auto failure = DocumentLoadFailure()) return StopWith(*failure, window->window());
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
      if (e.type == SDL_QUIT) running = false;
      // SDL sends this event for a player's resize and for a size change made by the program, so
      // F11 also leads to a new layout here. RememberWindowSize ignores the full-screen case.
      if (e.type == SDL_WINDOWEVENT && e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
        layout();
        RememberWindowSize(window->window());
      }
      if (e.type == SDL_WINDOWEVENT && e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) PauseOnFocusLost();
      input.Handle(e);
    }
    app.Step(pacer.NextFrameTime());
    input.UpdateTextInput();
    drawer.Draw();
    // The pixels are read before SDL_RenderPresent, because SDL treats the back buffer's contents
    // as undefined once it has been presented.
    if (screenshotWanted) {
      screenshotWanted = false;
      SaveWindowScreenshot(window->renderer(), drawer.view());
    }
    SDL_RenderPresent(window->renderer());
    // For start-up timing (--log-level info); the time before this module loaded is not in it.
    if (firstFrame) {
      char line[80];
      std::snprintf(line, sizeof line, "First frame drawn %.1f ms after the window run began",
                    std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - entered).count());
      Log::Info(line);
    }
    pacer.WaitForNextFrame();
  }
  return 0;
}

// Plays the first scene for screenshotAfter seconds of game time and saves the frame it arrives
// at. No events, sound or adverts are set up, and each step gets the same 1/60 s, so the speed of
// the machine does not change how much game time passes.
int RunScreenshot(const CommandLine& cl) {
  // Files read on a worker thread would finish on a frame that depends on timing.
  FileFetch::SetReadInline(true);
  App app(AppConfig{.seed = cl.seed});
  std::string folderError;
  const std::optional<FolderLock> folderLock = PrepareGameRun(cl, folderError);
  if (!folderLock) {
    std::fprintf(stderr, "novagates: %s\n", folderError.c_str());
    return 1;
  }
  const GameSettings& settings = GameSettings::Current();
  std::string error;
  std::unique_ptr<SurfaceTarget> target = SurfaceTarget::Create(settings.windowWidth, settings.windowHeight, error);
  if (!target) {
    std::fprintf(stderr, "novagates: cannot make a picture to draw into: %s\n", error.c_str());
    return 1;
  }
  std::unique_ptr<UiDrawer> ui = MakeUiDrawer(target->renderer());
  if (!ui) return 1;
  FrameDrawer drawer(target->renderer(), std::move(ui));
  drawer.Layout(target->width(), target->height());

  SceneManager::LoadScene(FirstScene(cl));
  PlayButtonPresser presser;
  NoticePrinter notices;
  // A time of 2.5 s gives 150 frames. The default of 0 still gives one, so the scene has been
  // stepped before it is drawn.
  const long frames = std::max(1L, std::lround(cl.screenshotAfter * kFramesPerSecond));
  for (long i = 0; i < frames; ++i) {
    notices.Print(stderr);
    if (const auto failure = DocumentLoadFailure()) {
      std::fprintf(stderr, "novagates: %s\n", failure->c_str());
      return 1;
    }
    // Given a turn before each step, because the frame on which the hangar comes up, and its play
    // button can be pressed, is not known beforehand.
    if (cl.battle) presser.BeforeFrame();
    app.Step(static_cast<float>(1 / kFramesPerSecond));
  }
  notices.Print(stderr);
  // One draw is enough, since the frames before it are not saved; the steps above only move the
  // game on.
  drawer.Draw();
  if (!WritePng(ReadPixels(target->renderer(), drawer.view()), cl.screenshotPath)) {
    std::fprintf(stderr, "novagates: cannot write the screenshot %s\n", cl.screenshotPath.c_str());
    return 1;
  }
  std::printf("novagates: screenshot after %ld frames saved to %s\n", frames, cl.screenshotPath.c_str());
  return 0;
}

}  // namespace ng::app
