/*
 * Clears a hidden window to one colour and reads a corner pixel back, proving that the context
 * really draws.
 */
#include "tests/graphics/GLTestContext.h"

#include <vector>

namespace {

TEST(GLTestContextTest, ClearsAndReadsBackAPixel) {
  QX_REQUIRE_GL(gl);
  glClearColor(1.0f, 0.5f, 0.0f, 1.0f);
  glClear(GL_COLOR_BUFFER_BIT);
  std::vector<unsigned char> pixel(4);
  glReadPixels(0, 0, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, pixel.data());
  EXPECT_EQ(pixel[0], 255);
  // 0.5 scales to 127.5, so either rounding passes.
  EXPECT_NEAR(pixel[1], 128, 1);
  EXPECT_EQ(pixel[2], 0);
}

}  // namespace
