/*
 * Checks that IsSoftwareRasteriser tells OpenGL drivers that draw on the CPU from GPUs by the
 * renderer string alone.
 */
#include "platform/backend/sdl/sdl_window.h"

#include <gtest/gtest.h>

namespace ng::test {
namespace {

TEST(SdlWindowTest, OpenGlRasterisersOnTheCpuAreToldFromGpus) {
  struct Case {
    const char* glRenderer;
    bool cpu;
  };
  // The Radeon row names LLVM too, so that word alone must not decide.
  const Case cases[] = {
      {"llvmpipe (LLVM 15.0.6, 256 bits)", true},
      {"softpipe", true},
      {"Software Rasterizer (swrast)", true},
      {"Mesa Intel(R) UHD Graphics 620 (KBL GT2)", false},
      {"AMD Radeon RX 6600 (navi23, LLVM 15.0.6, DRM 3.49)", false},
      {"", false},
  };
  for (const Case& c : cases) EXPECT_EQ(IsSoftwareRasteriser(c.glRenderer), c.cpu) << c.glRenderer;
}

}  // namespace
}  // namespace ng::test
