/*
 * Checks the two ways a texture gets into GL: raw pixels through CreateTextureFromPixels, and DDS
 * files through LoadTextureFileGli. The results are read back from GL itself, down to the stored
 * bytes. The file tests write their DDS input into a temporary game folder and open the client log
 * there, so a refused file can be judged by its logged reason. The parameter helpers leave texture
 * 0 bound, which is why tests bind again before reading an image.
 */
#include "graphics/TextureUpload.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "graphics/TextureAnisotropy.h"
#include "platform/ClientLogFile.h"
#include "tests/graphics/GLTestContext.h"
#include "tools/writers/DdsWriter.h"
#include "tests/support/TempGameFolder.h"
#include "tests/support/TestCaseName.h"

namespace qx::client::graphics {
namespace {

GLint TexParameter(GLuint texture, GLenum name) {
  GLint value = 0;
  glBindTexture(GL_TEXTURE_2D, texture);
  glGetTexParameteriv(GL_TEXTURE_2D, name, &value);
  glBindTexture(GL_TEXTURE_2D, 0);
  return value;
}

GLint LevelParameter(GLuint texture, int level, GLenum name) {
  GLint value = 0;
  glBindTexture(GL_TEXTURE_2D, texture);
  glGetTexLevelParameteriv(GL_TEXTURE_2D, level, name, &value);
  glBindTexture(GL_TEXTURE_2D, 0);
  return value;
}

// sampled is the filter expected for both minifying and magnifying, once the mipmap part of the
// requested one is dropped: GL_NEAREST_MIPMAP_LINEAR becomes GL_NEAREST. A filter that names
// mipmaps is also expected to be tracked.
struct FilterCase {
  std::string name;
  GLenum filter;
  GLint sampled;
  bool tracked;
};

class PixelUploadTest : public ::testing::TestWithParam<FilterCase> {
 protected:
  void SetUp() override { ResetTextureAnisotropyState(); }
  void TearDown() override { ResetTextureAnisotropyState(); }
};

TEST_P(PixelUploadTest, SamplesTheBaseLevelAndTracksMipmappingFilters) {
  QX_REQUIRE_GL(gl);
  const FilterCase& c = GetParam();
  const std::vector<uint8_t> pixels = {10, 20, 30, 40, 50, 60, 70, 80, 90, 100, 110, 120};
  // A 2x2 RGB image has rows of 6 bytes. With an unpack alignment of 4, GL would step 8 bytes per
  // row, so the second row would start at the wrong byte and run past the 12 given.
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  GLuint name = 0;
  CreateTextureFromPixels(name, 3, 2, 2, pixels.data(), c.filter, GL_CLAMP_TO_EDGE);
  ASSERT_NE(name, 0u);
  EXPECT_EQ(TexParameter(name, GL_TEXTURE_MIN_FILTER), c.sampled);
  EXPECT_EQ(TexParameter(name, GL_TEXTURE_MAG_FILTER), c.sampled);
  EXPECT_EQ(TexParameter(name, GL_TEXTURE_WRAP_S), GL_CLAMP_TO_EDGE);
  EXPECT_EQ(TexParameter(name, GL_TEXTURE_WRAP_T), GL_CLAMP_TO_EDGE);
  EXPECT_EQ(FindTrackedTexture(name) != nullptr, c.tracked);
  GLint binding = -1;
  glGetIntegerv(GL_TEXTURE_BINDING_2D, &binding);
  EXPECT_EQ(binding, 0) << "the texture is unbound afterwards";

  std::vector<uint8_t> back(12, 0);
  glBindTexture(GL_TEXTURE_2D, name);
  // The same row size matters on the way back: with an alignment of 4, GL would write up to byte
  // 14 of this 12-byte buffer.
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glGetTexImage(GL_TEXTURE_2D, 0, GL_RGB, GL_UNSIGNED_BYTE, back.data());
  EXPECT_EQ(back, pixels) << "rows uploaded as given";
  EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
  DeleteTrackedTexture(&name);
}

INSTANTIATE_TEST_SUITE_P(Filters, PixelUploadTest,
                         ::testing::ValuesIn(std::vector<FilterCase>{
                             {"LinearMipmapLinearSamplesLinear", GL_LINEAR_MIPMAP_LINEAR, GL_LINEAR, true},
                             {"LinearMipmapNearestSamplesLinear", GL_LINEAR_MIPMAP_NEAREST, GL_LINEAR, true},
                             {"NearestMipmapNearestSamplesNearest", GL_NEAREST_MIPMAP_NEAREST, GL_NEAREST, true},
                             {"NearestMipmapLinearSamplesNearest", GL_NEAREST_MIPMAP_LINEAR, GL_NEAREST, true},
                             {"PlainLinearIsNotTracked", GL_LINEAR, GL_LINEAR, false},
                             {"PlainNearestIsNotTracked", GL_NEAREST, GL_NEAREST, false},
                         }),
                         qx::test::CaseName());

TEST(PixelUploadBorderTest, ClampToBorderGivesATransparentBlackBorder) {
  QX_REQUIRE_GL(gl);
  const std::vector<uint8_t> pixels(4 * 4 * 4, 255);
  GLuint name = 0;
  CreateTextureFromPixels(name, 4, 4, 4, pixels.data(), GL_LINEAR, GL_CLAMP_TO_BORDER);
  GLfloat border[4] = {1.0f, 1.0f, 1.0f, 1.0f};
  glBindTexture(GL_TEXTURE_2D, name);
  // Has to come before TexParameter, which leaves texture 0 bound.
  glGetTexParameterfv(GL_TEXTURE_2D, GL_TEXTURE_BORDER_COLOR, border);
  EXPECT_EQ(TexParameter(name, GL_TEXTURE_WRAP_S), GL_CLAMP_TO_BORDER);
  for (float channel : border) EXPECT_FLOAT_EQ(channel, 0.0f);
  glDeleteTextures(1, &name);
}

struct CompressedCase {
  std::string name;
  qx::test::DdsSpec spec;
  GLenum internalFormat;
};

// Leaves levels unset; a test that needs particular block contents fills it in afterwards.
// blockBytes is the size of one 4x4 block, 8 for DXT1 and 16 for the other formats used here.
qx::test::DdsSpec UploadSpec(const char* fourCC, uint32_t dxgi, uint32_t width, uint32_t height, uint32_t mips,
                       uint32_t blockBytes) {
  qx::test::DdsSpec spec;
  spec.fourCC = fourCC;
  spec.dxgiFormat = dxgi;
  spec.width = width;
  spec.height = height;
  spec.mipCount = mips;
  spec.blockBytes = blockBytes;
  return spec;
}

class CompressedFileTest : public ::testing::TestWithParam<CompressedCase> {
 protected:
  void SetUp() override { ClientLogOpen(folder_.PathOf("QxError.log").c_str()); }
  // The log lives inside folder_, so it is closed here, before the folder member is destroyed.
  void TearDown() override { ClientLogClose(); }
  qx::test::TempGameFolder folder_;
};

TEST_P(CompressedFileTest, UploadsEveryStoredLevelAsItIs) {
  QX_REQUIRE_GL(gl);
  const CompressedCase& c = GetParam();
  folder_.WriteFile("Data/Texture/t.dds", qx::test::WriteDds(c.spec));
  GLuint name = 0;
  int width = 0;
  int height = 0;
  // The path differs from the written one in case and separators, so the load succeeds only if the
  // file is found regardless of both.
  ASSERT_TRUE(LoadTextureFileGli("Data\\Texture\\T.DDS", name, &width, &height));
  ASSERT_NE(name, 0u);
  EXPECT_EQ(width, static_cast<int>(c.spec.width));
  EXPECT_EQ(height, static_cast<int>(c.spec.height));
  EXPECT_EQ(TexParameter(name, GL_TEXTURE_BASE_LEVEL), 0);
  // GL's default maximum level is far above the stored count, which would leave the texture
  // incomplete for mipmapped sampling. Five levels give 4, a single level gives 0.
  EXPECT_EQ(TexParameter(name, GL_TEXTURE_MAX_LEVEL), static_cast<GLint>(c.spec.mipCount) - 1);
  EXPECT_EQ(TexParameter(name, GL_TEXTURE_MIN_FILTER), GL_LINEAR) << "the stored levels are not sampled";
  EXPECT_EQ(TexParameter(name, GL_TEXTURE_MAG_FILTER), GL_LINEAR);
  EXPECT_EQ(TexParameter(name, GL_TEXTURE_WRAP_S), GL_CLAMP_TO_EDGE);
  EXPECT_EQ(TexParameter(name, GL_TEXTURE_WRAP_T), GL_CLAMP_TO_EDGE);
  for (uint32_t level = 0; level < c.spec.mipCount; ++level) {
    SCOPED_TRACE("level " + std::to_string(level));
    EXPECT_EQ(LevelParameter(name, static_cast<int>(level), GL_TEXTURE_INTERNAL_FORMAT),
              static_cast<GLint>(c.internalFormat));
    // Sizes count whole blocks, so small levels stop shrinking: a 16x16 DXT1 chain takes 128, 32,
    // 8, 8 and 8 bytes.
    const uint32_t size = qx::test::DdsLevelSize(c.spec.width, c.spec.height, level, c.spec.blockBytes);
    // Asserted because GL writes its own size into a buffer made from this one; a larger level
    // would overrun it.
    ASSERT_EQ(LevelParameter(name, static_cast<int>(level), GL_TEXTURE_COMPRESSED_IMAGE_SIZE),
              static_cast<GLint>(size));
    std::vector<uint8_t> stored(size, 0);
    glBindTexture(GL_TEXTURE_2D, name);
    glGetCompressedTexImage(GL_TEXTURE_2D, static_cast<GLint>(level), stored.data());
    EXPECT_EQ(stored, qx::test::PatternLevel(level, size)) << "the level bytes reach GL unchanged";
  }
  EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
  glDeleteTextures(1, &name);
}

INSTANTIATE_TEST_SUITE_P(
    Formats, CompressedFileTest,
    ::testing::ValuesIn(std::vector<CompressedCase>{
        {"Dxt1WithFullMipChain", UploadSpec("DXT1", 0, 16, 16, 5, 8), GL_COMPRESSED_RGBA_S3TC_DXT1_EXT},
        {"Dxt5SingleLevel", UploadSpec("DXT5", 0, 8, 8, 1, 16), GL_COMPRESSED_RGBA_S3TC_DXT5_EXT},
        {"Bc7ThroughDx10WithMips", UploadSpec("DX10", 98, 16, 8, 3, 16), GL_COMPRESSED_RGBA_BPTC_UNORM},
        {"Bc5ThroughAti2", UploadSpec("ATI2", 0, 8, 8, 2, 16), GL_COMPRESSED_RG_RGTC2},
    }),
    qx::test::CaseName());

class TextureFileTest : public ::testing::Test {
 protected:
  void SetUp() override { ClientLogOpen(folder_.PathOf("QxError.log").c_str()); }
  void TearDown() override { ClientLogClose(); }
  // The log is still open when a test calls this, so a message has to have reached the file by the
  // time the load returns.
  std::string Log() const { return folder_.ReadText("QxError.log"); }
  qx::test::TempGameFolder folder_;
};

TEST_F(TextureFileTest, SolidRedBlockDecodesToRed) {
  QX_REQUIRE_GL(gl);
  qx::test::DdsSpec spec = UploadSpec("DXT1", 0, 4, 4, 1, 8);
  // One 4x4 block is the whole image. 0xF800 in 5-6-5 colour has the five red bits set and no
  // others, which expands to 255, 0, 0.
  spec.levels = {qx::test::SolidBc1Block(0xF800)};
  folder_.WriteFile("red.dds", qx::test::WriteDds(spec));
  GLuint name = 0;
  ASSERT_TRUE(LoadTextureFileGli("red.dds", name));
  std::vector<uint8_t> pixels(4 * 4 * 4, 0);
  glBindTexture(GL_TEXTURE_2D, name);
  glGetTexImage(GL_TEXTURE_2D, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
  for (size_t i = 0; i < pixels.size(); i += 4) {
    EXPECT_EQ(pixels[i], 255);
    EXPECT_EQ(pixels[i + 1], 0);
    EXPECT_EQ(pixels[i + 2], 0);
    EXPECT_EQ(pixels[i + 3], 255);
  }
  glDeleteTextures(1, &name);
}

TEST_F(TextureFileTest, MissingFileCreatesNothing) {
  QX_REQUIRE_GL(gl);
  GLuint name = 0;
  // Not a width a texture can have, so it shows that a failed load leaves the output alone.
  int width = -1;
  EXPECT_FALSE(LoadTextureFileGli("Data\\missing.dds", name, &width));
  EXPECT_EQ(name, 0u);
  EXPECT_EQ(width, -1);
}

TEST_F(TextureFileTest, TruncatedFileIsRefusedWithAReason) {
  QX_REQUIRE_GL(gl);
  std::vector<uint8_t> file = qx::test::WriteDds(UploadSpec("DXT1", 0, 8, 8, 4, 8));
  // An 8x8 DXT1 file with four levels holds 32, 8, 8 and 8 bytes of level data. Dropping 3 leaves
  // the last with 5 of its 8, and the whole file is refused although the first three levels are
  // complete.
  file.resize(file.size() - 3);
  folder_.WriteFile("cut.dds", file);
  GLuint name = 0;
  EXPECT_FALSE(LoadTextureFileGli("cut.dds", name));
  EXPECT_EQ(name, 0u);
  EXPECT_NE(Log().find("[DDS] cut.dds: the level data is cut off\r\n"), std::string::npos);
}

}  // namespace
}  // namespace qx::client::graphics
