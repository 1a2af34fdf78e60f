// The current frame drawn as the window draws it, into a PNG file.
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

// Draws the frame at `width` × `height` into the PNG at `path` (fatal failure if it cannot).
inline void DrawFramePicture(int width, int height, const std::string& path) {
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
