#include "platform/render/screen.h"

#include <string>

#include "platform/core/app.h"
#include "platform/core/log.h"

namespace ng {
namespace {
const ScreenMetrics kNoApp;

const ScreenMetrics& Current() {
  App* app = App::current();
  return app ? app->screen() : kNoApp;
}

// The current App's screen, or nullptr after logging that `what` needs one.
ScreenMetrics* Writable(const char* what) {
  App* app = App::current();
  if (!app) Log::Error(std::string(what) + ": no running App");
  return app ? &app->screen() : nullptr;
}
}  // namespace

int Screen::width() { return Current().width; }
int Screen::height() { return Current().height; }

void Screen::SetSize(int width, int height) {
  if (width < 1 || height < 1) {
    Log::Error("Screen::SetSize: invalid size " + std::to_string(width) + "x" + std::to_string(height));
    return;
  }
  if (ScreenMetrics* s = Writable("Screen::SetSize")) {
    s->width = width;
    s->height = height;
  }
}

float Screen::dpi() { return Current().dpi; }

void Screen::SetDpi(float dpi) {
  if (ScreenMetrics* s = Writable("Screen::SetDpi")) s->dpi = dpi > 0 ? dpi : 0;
}

void Screen::Reset() {
  // Outside an App there is nothing to restore: a new App starts at the defaults.
  if (App* app = App::current()) app->screen() = ScreenMetrics{};
}

}  // namespace ng
