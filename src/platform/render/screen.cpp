#include "platform/render/screen.h"

#include <string>

#include "platform/core/log.h"

namespace ng {
namespace {
int gWidth = Screen::kDefaultWidth;
int gHeight = Screen::kDefaultHeight;
float gDpi = 0;
}  // namespace

int Screen::width() { return gWidth; }
int Screen::height() { return gHeight; }

void Screen::SetSize(int width, int height) {
  if (width < 1 || height < 1) {
    Log::Error("Screen::SetSize: invalid size " + std::to_string(width) + "x" + std::to_string(height));
    return;
  }
  gWidth = width;
  gHeight = height;
}

float Screen::dpi() { return gDpi; }
void Screen::SetDpi(float dpi) { gDpi = dpi > 0 ? dpi : 0; }

void Screen::Reset() {
  gWidth = kDefaultWidth;
  gHeight = kDefaultHeight;
  gDpi = 0;
}

}  // namespace ng
