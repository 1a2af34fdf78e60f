// The frame as the window shows it, drawn in-process into a PNG.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/backend/sdl/font_finder.h"
#include "platform/backend/sdl/frame_drawer.h"
#include "platform/backend/sdl/png_writer.h"
#include "platform/backend/sdl/surface_target.h"
#include "platform/backend/sdl/ui_drawer.h"

namespace ng::test {

// Draws the running App's frame at `width` × `height` pixels into `path`.
inline void DrawFramePicture(const std::string& path, int width, int height) {
  std::string error;
  std::unique_ptr<SurfaceTarget> target = SurfaceTarget::Create(width, height, error);
  ASSERT_TRUE(target) << error;
  const FontSearch font = FindUiFont();
  ASSERT_TRUE(font.font) << font.error;
  FrameDrawer drawer(target->renderer(), std::make_unique<UiDrawer>(target->renderer(), *font.font));
  drawer.Layout(width, height);
  // Art is baked a few looks a frame: draw until every look is there.
  for (int i = 0; i < 60; ++i) drawer.Draw();
  ASSERT_TRUE(WritePng(ReadPixels(target->renderer(), drawer.view()), path));
}

}  // namespace ng::test
