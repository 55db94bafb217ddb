// The texture table over the real graphics backend services: uploads land in
// GL textures of the padded size and releases delete them.
#include <gtest/gtest.h>

#include <vector>

#include "assets/GlobalBitmap.h"
#include "graphics/GL.h"
#include "graphics/GraphicsBackendServices.h"
#include "graphics/OpenGLBackendServices.h"
#include "tests/graphics/GLTestContext.h"
#include "tools/writers/DdsWriter.h"
#include "tests/support/TempGameFolder.h"
#include "tools/writers/WrappedImageWriter.h"

namespace qx::assets {
namespace {

namespace gfx = qx::client::graphics;

// Installs the OpenGL services for the length of a scope. The tests create it before the
// CGlobalBitmap, so the table is destroyed first and still finds the services in place.
class ActiveOpenGLServices {
 public:
  ActiveOpenGLServices() { gfx::SetGraphicsBackendServices(&gfx::backends::opengl::GetOpenGLBackendServices()); }
  ~ActiveOpenGLServices() { gfx::SetGraphicsBackendServices(nullptr); }
};

// Reads a size of mip level 0 from the driver itself, not from the table's own record. It leaves
// no texture bound.
GLint LevelParameter(GLuint texture, GLenum name) {
  GLint value = 0;
  glBindTexture(GL_TEXTURE_2D, texture);
  glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, name, &value);
  glBindTexture(GL_TEXTURE_2D, 0);
  return value;
}

TEST(GlobalBitmapGLTest, UploadsThePaddedImageAndDeletesItOnRelease) {
  QX_REQUIRE_GL(gl);
  qx::test::TempGameFolder folder;
  ActiveOpenGLServices services;
  // With an alignment of 1, rows follow each other without gaps, which the index arithmetic below
  // relies on.
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  const std::vector<uint8_t> pixels = qx::test::PatternPixels(5, 3, 4);
  folder.WriteFile("Data/Effect/spark.OZT", qx::test::WrapImage(qx::test::EncodeTga(5, 3, 4, pixels), 4));

  CGlobalBitmap bitmaps;
  ASSERT_TRUE(bitmaps.LoadImage(32100, "Data\\Effect\\spark.tga", GL_NEAREST, GL_CLAMP_TO_EDGE));
  const BitmapEntry* entry = bitmaps.GetTexture(32100);
  // The name is copied because the entry is gone after UnloadImage, while the last check still
  // needs it.
  const GLuint texture = entry->GlTexture;
  ASSERT_NE(texture, 0u);
  EXPECT_TRUE(glIsTexture(texture));
  EXPECT_EQ(LevelParameter(texture, GL_TEXTURE_WIDTH), 8);
  EXPECT_EQ(LevelParameter(texture, GL_TEXTURE_HEIGHT), 4);

  // The filler differs from the zero expected in the padding, so texels that were never read back
  // cannot pass as black.
  std::vector<uint8_t> read(8 * 4 * 4, 0xCD);
  glBindTexture(GL_TEXTURE_2D, texture);
  glGetTexImage(GL_TEXTURE_2D, 0, GL_RGBA, GL_UNSIGNED_BYTE, read.data());
  glBindTexture(GL_TEXTURE_2D, 0);
  for (int y = 0; y < 4; ++y) {
    for (int x = 0; x < 8; ++x) {
      for (int c = 0; c < 4; ++c) {
        // The image has 5 texels to a row and the texture 8. Texel (4,2) is byte 56 in the source
        // and byte 80 in the texture.
        const uint8_t want = x < 5 && y < 3 ? pixels[static_cast<size_t>((y * 5 + x) * 4 + c)] : 0;
        ASSERT_EQ(read[static_cast<size_t>((y * 8 + x) * 4 + c)], want) << x << "," << y << " channel " << c;
      }
    }
  }

  bitmaps.UnloadImage(32100);
  EXPECT_FALSE(glIsTexture(texture));
}

TEST(GlobalBitmapGLTest, DdsNamesUploadTheDdx5Container) {
  QX_REQUIRE_GL(gl);
  qx::test::TempGameFolder folder;
  ActiveOpenGLServices services;
  qx::test::DdsSpec spec;
  spec.width = 16;
  spec.height = 8;
  // The file ends in .ddx5 while the load below asks for .dds, so the table has to swap the
  // extension.
  folder.WriteFile("Data/Item/gem.ddx5", qx::test::WriteDds(spec));

  CGlobalBitmap bitmaps;
  ASSERT_TRUE(bitmaps.LoadImage(32300, "Data\\Item\\gem.dds", GL_LINEAR, GL_REPEAT));
  const BitmapEntry* entry = bitmaps.GetTexture(32300);
  ASSERT_NE(entry->GlTexture, 0u);
  EXPECT_EQ(entry->Width, 16.0f);
  EXPECT_EQ(entry->Height, 8.0f);
  EXPECT_EQ(LevelParameter(entry->GlTexture, GL_TEXTURE_WIDTH), 16);
  bitmaps.UnloadImage(32300, true);
}

}  // namespace
}  // namespace qx::assets
