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
#include "platform/io/file_fetch.h"
#include "platform/render/screen.h"
#include "scenes/art/art_catalogue.h"

namespace ng::test {

// Before a scene drawn for a picture loads: files read inline (on a worker
// thread they would finish on a frame that depends on timing), the screen at
// the picture's size and the game's art declared.
inline void BeginPictures(int width, int height) {
  FileFetch::SetReadInline(true);
  Screen::SetSize(width, height);
  scenes::RegisterGameArt();
}
inline void EndPictures() {
  FileFetch::SetReadInline(false);
  Screen::Reset();
}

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
