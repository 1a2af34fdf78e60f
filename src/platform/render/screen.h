// The drawable screen of the current App: its size in pixels, set by the
// backend (and by tests). Screen coordinates have their origin at the bottom
// left, y up.
#pragma once

namespace ng {

class Screen {
 public:
  static constexpr int kDefaultWidth = 1080;
  static constexpr int kDefaultHeight = 1920;

  // Pixels; 1080 × 1920 until the backend says otherwise (and outside an App).
  static int width();
  static int height();
  // Sets the size in pixels; a size below 1 × 1, or no running App, is
  // refused with an error.
  static void SetSize(int width, int height);
  // Dots per inch; 0 when the backend does not know.
  static float dpi();
  static void SetDpi(float dpi);
  // Restores the default size and an unknown dpi (test set-up); a new App
  // starts that way.
  static void Reset();
};

// What one App knows of its screen.
struct ScreenMetrics {
  int width = Screen::kDefaultWidth;
  int height = Screen::kDefaultHeight;
  float dpi = 0;
};

}  // namespace ng
