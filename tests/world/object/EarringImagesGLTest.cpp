// The built-in earring images under a real OpenGL context: each decodes and
// uploads at its sparse texture number with its wrap mode, and the chrome
// image reads back as its grey sweep.
#include "world/object/EarringDraw.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "assets/GlobalBitmap.h"
#include "graphics/GL.h"
#include "tests/assets/MeshDrawSupport.h"
#include "tests/graphics/GLTestContext.h"

namespace qx::world {
namespace earring_images_gl_test {

TEST(EarringImagesGLTest, ImagesUploadAtTheirSparseNumbers) {
  test::GLTestContext context;
  if (!context.Ready()) GTEST_FAIL() << "no OpenGL display available";
  test::ActiveOpenGLServices services;
  ResetEmbeddedEarringTextures();
  assets::CGlobalBitmap& bitmaps = assets::CGlobalBitmap::GetInstance();
  struct Case {
    int slot;
    int32_t number;
    int wrap;
  } const cases[] = {{0, 1900000, GL_REPEAT}, {1, 1900001, GL_CLAMP_TO_EDGE}, {2, 1900002, GL_CLAMP_TO_EDGE}};
  for (const Case& c : cases) {
    ASSERT_EQ(GetEmbeddedEarringTexture(c.slot), c.number) << c.slot;
    const assets::BitmapEntry* entry = bitmaps.FindTexture(c.number);
    ASSERT_NE(entry, nullptr);
    EXPECT_NE(entry->GlTexture, 0u);
    EXPECT_EQ(entry->Wrap, c.wrap);
    EXPECT_EQ(entry->ImageWidth, 128);
    GLint wrap = 0;
    glBindTexture(GL_TEXTURE_2D, entry->GlTexture);
    glGetTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, &wrap);
    EXPECT_EQ(wrap, c.wrap) << c.slot;
  }
  // The chrome sweep: grey texels (channels close together), light and dark bands.
  const assets::BitmapEntry* chrome = bitmaps.FindTexture(1900000);
  GLint width = 0, height = 0;
  glBindTexture(GL_TEXTURE_2D, chrome->GlTexture);
  glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_WIDTH, &width);
  glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_HEIGHT, &height);
  ASSERT_GT(width * height, 0);
  std::vector<uint8_t> texels(static_cast<size_t>(width * height) * 4, 0);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glGetTexImage(GL_TEXTURE_2D, 0, GL_RGBA, GL_UNSIGNED_BYTE, texels.data());
  int light = 0, dark = 0, coloured = 0;
  for (size_t i = 0; i + 3 < texels.size(); i += 4) {
    const int r = texels[i], g = texels[i + 1], b = texels[i + 2];
    if (std::max({r, g, b}) - std::min({r, g, b}) > 40) ++coloured;
    if (r > 180) ++light;
    if (r < 110) ++dark;
  }
  EXPECT_GT(light, 0);
  EXPECT_GT(dark, 0);
  EXPECT_LT(coloured, width * height / 20) << "the chrome image is grey";
  ResetEmbeddedEarringTextures();
}

}  // namespace earring_images_gl_test
}  // namespace qx::world
