/*
 * Checks anisotropic filtering in two stages: the level arithmetic, which needs no GL context,
 * then the effect of a level change on real textures. The GL tests create a texture, call
 * SetTextureAnisotropy and read the filters, anisotropy and mip sizes back from GL. Tracking state
 * outlives a single test, so the fixture resets it before and after. The query helpers leave
 * texture 0 bound on the active unit, so a test that needs a binding afterwards has to bind again.
 */
#include "graphics/TextureAnisotropy.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "graphics/TextureUpload.h"
#include "tests/graphics/GLTestContext.h"
#include "tests/support/TestCaseName.h"

namespace qx::client::graphics {
namespace {

// One request with the result of both steps: clamped is what the request becomes by itself,
// effective is that value after the driver's limit. A request of 16 on a driver that stops at 8
// stays 16 in clamped and gives 8.0 in effective.
struct LevelCase {
  std::string name;
  int requested;
  bool hasExtension;
  float driverMaximum;
  int clamped;
  float effective;
};

class AnisotropyLevelTest : public ::testing::TestWithParam<LevelCase> {};

TEST_P(AnisotropyLevelTest, ClampsTheRequestAndCapsItAtTheDriver) {
  const LevelCase& c = GetParam();
  EXPECT_EQ(ClampAnisotropyRequest(c.requested), c.clamped);
  // The clamped value goes in, not the raw request, so the second function sees only levels from 1
  // to 16 here. A driver maximum of 0.5 still yields 1.0, and without the extension a level of 16
  // yields 1.0 although the maximum says 16.
  EXPECT_FLOAT_EQ(EffectiveAnisotropyLevel(ClampAnisotropyRequest(c.requested), c.hasExtension, c.driverMaximum),
                  c.effective);
}

INSTANTIATE_TEST_SUITE_P(Requests, AnisotropyLevelTest,
                         ::testing::ValuesIn(std::vector<LevelCase>{
                             {"ZeroIsOne", 0, true, 16.0f, 1, 1.0f},
                             {"OneIsOne", 1, true, 16.0f, 1, 1.0f},
                             {"NegativeIsOne", -5, true, 16.0f, 1, 1.0f},
                             {"TwoIsTheFirstRealLevel", 2, true, 16.0f, 2, 2.0f},
                             {"SeventeenIsSixteen", 17, true, 16.0f, 16, 16.0f},
                             {"DriverMaximumEightCapsSixteen", 16, true, 8.0f, 16, 8.0f},
                             {"NoExtensionIsAlwaysOne", 16, false, 16.0f, 16, 1.0f},
                             {"BrokenDriverMaximumStillOne", 4, true, 0.5f, 4, 1.0f},
                         }),
                         qx::test::CaseName());

GLint MinFilter(GLuint texture) {
  GLint value = 0;
  glBindTexture(GL_TEXTURE_2D, texture);
  glGetTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, &value);
  glBindTexture(GL_TEXTURE_2D, 0);
  return value;
}

GLint MagFilter(GLuint texture) {
  GLint value = 0;
  glBindTexture(GL_TEXTURE_2D, texture);
  glGetTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, &value);
  glBindTexture(GL_TEXTURE_2D, 0);
  return value;
}

GLfloat Anisotropy(GLuint texture) {
  GLfloat value = 0.0f;
  glBindTexture(GL_TEXTURE_2D, texture);
  glGetTexParameterfv(GL_TEXTURE_2D, GL_TEXTURE_MAX_ANISOTROPY_EXT, &value);
  glBindTexture(GL_TEXTURE_2D, 0);
  return value;
}

// Width of a stored mip level; 0 when the level does not exist.
GLint LevelWidth(GLuint texture, int level) {
  GLint value = 0;
  glBindTexture(GL_TEXTURE_2D, texture);
  glGetTexLevelParameteriv(GL_TEXTURE_2D, level, GL_TEXTURE_WIDTH, &value);
  glBindTexture(GL_TEXTURE_2D, 0);
  return value;
}

// Makes an 8x8 texture with four bytes a pixel, so its level 1 is 4 wide once mipmaps exist. The
// pixel values play no part in the checks; the filter decides whether the texture is tracked.
GLuint MakeFilteredTexture(GLenum filter) {
  const std::vector<uint8_t> pixels(8 * 8 * 4, 200);
  GLuint name = 0;
  CreateTextureFromPixels(name, 4, 8, 8, pixels.data(), filter, GL_REPEAT);
  return name;
}

class AnisotropyGLTest : public ::testing::Test {
 protected:
  void SetUp() override { ResetTextureAnisotropyState(); }
  void TearDown() override { ResetTextureAnisotropyState(); }
};

TEST_F(AnisotropyGLTest, RaisingTheLevelBuildsMipmapsAndSwitchesToTrilinear) {
  QX_REQUIRE_GL(gl);
  if (!HasAnisotropicFiltering()) GTEST_FAIL() << "driver without anisotropic filtering";
  const GLuint texture = MakeFilteredTexture(GL_LINEAR_MIPMAP_LINEAR);
  EXPECT_EQ(MinFilter(texture), GL_LINEAR) << "sampled from its base level until the level is raised";
  EXPECT_EQ(LevelWidth(texture, 1), 0) << "no mipmaps built at creation";

  SetTextureAnisotropy(4);
  EXPECT_EQ(MinFilter(texture), GL_LINEAR_MIPMAP_LINEAR);
  EXPECT_EQ(MagFilter(texture), GL_LINEAR);
  EXPECT_FLOAT_EQ(Anisotropy(texture), GetEffectiveAnisotropy(4));
  // The comparison above would also hold if both sides were capped alike, so this pins the number.
  // It needs a driver maximum of at least 4.
  EXPECT_FLOAT_EQ(GetEffectiveAnisotropy(4), 4.0f);
  EXPECT_EQ(LevelWidth(texture, 1), 4) << "mipmaps generated";
  ASSERT_NE(FindTrackedTexture(texture), nullptr);
  EXPECT_EQ(FindTrackedTexture(texture)->appliedLevel, 4);

  SetTextureAnisotropy(1);
  EXPECT_EQ(MinFilter(texture), GL_LINEAR) << "level 1 gives the base filter back";
  EXPECT_FLOAT_EQ(Anisotropy(texture), 1.0f);
  EXPECT_EQ(LevelWidth(texture, 1), 4) << "the mipmaps stay";
  EXPECT_TRUE(FindTrackedTexture(texture)->mipmapsGenerated);
  EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}

TEST_F(AnisotropyGLTest, NearestMipmapFiltersFallBackToNearest) {
  QX_REQUIRE_GL(gl);
  const GLuint texture = MakeFilteredTexture(GL_NEAREST_MIPMAP_LINEAR);
  EXPECT_EQ(MinFilter(texture), GL_NEAREST);
  EXPECT_EQ(MagFilter(texture), GL_NEAREST);
  SetTextureAnisotropy(8);
  // A level of 0 clamps to 1, which gives back the base filter. That is nearest here, so the base
  // cannot be assumed to be linear.
  SetTextureAnisotropy(0);
  EXPECT_EQ(MinFilter(texture), GL_NEAREST);
  EXPECT_EQ(MagFilter(texture), GL_NEAREST);
}

TEST_F(AnisotropyGLTest, RepeatedLevelDoesNoWorkUntilANewTextureIsTracked) {
  QX_REQUIRE_GL(gl);
  if (!HasAnisotropicFiltering()) GTEST_FAIL() << "driver without anisotropic filtering";
  const GLuint first = MakeFilteredTexture(GL_LINEAR_MIPMAP_NEAREST);
  SetTextureAnisotropy(2);
  // A change behind the set's back shows whether the next call touches the texture.
  glBindTexture(GL_TEXTURE_2D, first);
  // GL_NEAREST is a value that applying level 2 would not leave on this texture, so it survives
  // only if the next call skips it.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
  SetTextureAnisotropy(2);
  EXPECT_EQ(MinFilter(first), GL_NEAREST) << "same level, no new texture: nothing applied";

  const GLuint second = MakeFilteredTexture(GL_LINEAR_MIPMAP_NEAREST);
  SetTextureAnisotropy(2);
  EXPECT_EQ(MinFilter(second), GL_LINEAR_MIPMAP_LINEAR) << "the new texture gets the level";
  EXPECT_EQ(MinFilter(first), GL_NEAREST) << "a texture that has the level is left alone";
}

TEST_F(AnisotropyGLTest, RestoresTheActiveUnitAndItsBinding) {
  QX_REQUIRE_GL(gl);
  // Gives the level change a texture to work on; with nothing tracked, the bindings would have no
  // reason to move.
  MakeFilteredTexture(GL_LINEAR_MIPMAP_LINEAR);
  GLuint bound = 0;
  glGenTextures(1, &bound);
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, bound);
  glActiveTexture(GL_TEXTURE3);
  SetTextureAnisotropy(4);
  GLint active = 0;
  glGetIntegerv(GL_ACTIVE_TEXTURE, &active);
  EXPECT_EQ(active, GL_TEXTURE3);
  // The binding query reads the active unit, so unit 0 has to be selected first.
  glActiveTexture(GL_TEXTURE0);
  GLint binding = 0;
  glGetIntegerv(GL_TEXTURE_BINDING_2D, &binding);
  EXPECT_EQ(static_cast<GLuint>(binding), bound);
}

TEST_F(AnisotropyGLTest, DeletingForgetsTrackedAndUntrackedTextures) {
  QX_REQUIRE_GL(gl);
  GLuint tracked = MakeFilteredTexture(GL_LINEAR_MIPMAP_LINEAR);
  GLuint plain = MakeFilteredTexture(GL_LINEAR);
  EXPECT_NE(FindTrackedTexture(tracked), nullptr);
  EXPECT_EQ(FindTrackedTexture(plain), nullptr) << "a filter without mipmapping is not tracked";
  // The delete call takes a pointer and may change the variable, so the names are kept for the
  // checks after it.
  const GLuint trackedName = tracked;
  const GLuint plainName = plain;
  DeleteTrackedTexture(&tracked);
  DeleteTrackedTexture(&plain);
  DeleteTrackedTexture(nullptr);
  EXPECT_EQ(FindTrackedTexture(trackedName), nullptr);
  EXPECT_EQ(glIsTexture(trackedName), GL_FALSE);
  EXPECT_EQ(glIsTexture(plainName), GL_FALSE) << "an untracked name is still deleted";
}

}  // namespace
}  // namespace qx::client::graphics
