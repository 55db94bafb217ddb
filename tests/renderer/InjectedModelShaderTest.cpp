// The skinned model programs (plain and pose bank) with the lighting library
// injected link on the real driver with no rejection line, and a skin quad
// drawn through the plain program takes the character look near the hero,
// within its brightness lock, and keeps the classic colour far from him or
// with the character level at 0.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "graphics/MaterialHooks.h"
#include "graphics/TextureNames.h"
#include "graphics/postprocess/MaterialFrame.h"
#include "graphics/postprocess/MaterialUniforms.h"
#include "graphics/postprocess/ShaderInjection.h"
#include "platform/GamePathResolver.h"
#include "renderer/SkinnedModelShader.h"
#include "tests/graphics/GLTestContext.h"
#include "tests/graphics/ShaderTestScene.h"
#include "tests/support/TempGameFolder.h"

namespace qx::client::graphics {
namespace injected_model_shader_test {

// Works on the source texts alone, so no GL context is created here. The searches are for exact
// substrings: a change of spacing or of a varying name in the injected text makes find return npos
// and fails the test.
TEST(InjectedModelShader, TheModelTextsGetTheLibraryAndTheSurfaceVaryings) {
  ResetShaderInjectionForTest();
  const std::string fragment = InjectFragmentShader(kSkinnedMainFragmentSource);
  EXPECT_NE(fragment.find("color.rgb += sDynamicLight(tex.rgb, v_surfaceWorld, sNrm);"), std::string::npos);
  EXPECT_NE(fragment.find("FragColor = sFxApply(color,v_fog_distance);"), std::string::npos);
  const std::string vertex = InjectVertexShader(kSkinnedMainVertexSource);
  EXPECT_NE(vertex.find("v_surfaceLight = bodyLight.rgb;"), std::string::npos);
  // The shadow stages carry no marker.
  EXPECT_EQ(InjectVertexShader(kSkinnedShadowVertexSource), kSkinnedShadowVertexSource);
  // Comparing with the source text itself shows that nothing was added anywhere, not even a
  // declaration or blank line.
  EXPECT_EQ(InjectFragmentShader(kSkinnedShadowFragmentSource), kSkinnedShadowFragmentSource);
}

TEST(InjectedModelShader, PlainAndPoseBankProgramsLinkWithoutRejection) {
  test::GLTestContext gl;
  if (!gl.Ready()) GTEST_FAIL() << "no OpenGL display available";
  test::TempGameFolder folder;
  // The path cache is cleared once the temporary folder exists and again at the end, so that paths
  // looked up for one folder do not serve another test.
  data::ClearPathCache();
  ResetShaderInjectionForTest();
  const GLuint plain = PoseBankShaderLink(kSkinnedMainVertexSource, kSkinnedMainFragmentSource);
  const std::string bank = BuildPoseBankShaderSource(kSkinnedMainVertexSource);
  const GLuint pooled = PoseBankShaderLink(bank.c_str(), kSkinnedMainFragmentSource);
  // Both programs must exist before the queries below, which need a linked program, so a failure
  // here ends the test at once.
  ASSERT_NE(plain, 0u);
  ASSERT_NE(pooled, 0u);
  // GL reports -1 for a uniform that the linker removed as unused. A location of 0 or more
  // therefore proves that the library code reaches the output, not just that the name is declared.
  EXPECT_GE(glGetUniformLocation(plain, "sLightCount"), 0);
  EXPECT_GE(glGetUniformLocation(pooled, "sLightCount"), 0);
  // The character look survives the driver in both programs.
  EXPECT_GE(glGetUniformLocation(plain, "sCharDraw"), 0);
  EXPECT_GE(glGetUniformLocation(pooled, "sCharDraw"), 0);
  EXPECT_FALSE(IsShaderInjectionRejected());
  EXPECT_FALSE(folder.Exists("Data/Engine/PostProcess.log"));
  glDeleteProgram(plain);
  glDeleteProgram(pooled);
  data::ClearPathCache();
}

// One skin quad in clip space (normal towards the camera) through the plain
// model program, bound as a character draw of the frame.
class CharacterLookPixels : public ::testing::Test {
 protected:
  void SetUp() override {
    // A fatal failure in SetUp makes googletest skip the test body, so DrawSkin never runs without
    // a context.
    if (!gl_.Ready()) GTEST_FAIL() << "no OpenGL display available";
    data::ClearPathCache();
    ResetShaderInjectionForTest();
    test::ResetShaderScene();
    // The reader answers 3 channels for every texture number, so the number 5 used in DrawSkin
    // needs no loaded texture behind it. The reader it replaces is kept for TearDown.
    previousChannels_ = SetTextureChannelsReader([](int32_t) { return 3; });
  }
  void TearDown() override {
    SetTextureChannelsReader(previousChannels_);
    // The frame state is shared by the whole process; left active, it would carry this test's
    // camera and character level into the next one.
    GetMaterialFrameState() = MaterialFrameState{};
    ReleasePbrUniformSets();
    data::ClearPathCache();
  }
  // Each call builds its own program, texture and buffers and deletes them before it returns, so
  // the pixels of two calls differ only through the two arguments and the frame counter.
  test::Rgba8 DrawSkin(int characterLevel, float heroX) {
    const GLuint program = PoseBankShaderLink(kSkinnedMainVertexSource, kSkinnedMainFragmentSource);
    EXPECT_NE(program, 0u);
    MaterialFrameState& frame = GetMaterialFrameState();
    // Each draw counts as a new frame, so the later draws of a test do not share a frame number
    // with the first.
    ++frame.frameCounter;
    frame.active = true;
    frame.camera = {0.0f, 0.0f, 5.0f};
    frame.sky = {1.0f, 1.0f, 1.0f};
    frame.ground = {1.0f, 1.0f, 1.0f};
    frame.characterLevel = characterLevel;
    // The quad stays around the origin under the identity bone, so heroX is in effect its distance
    // from the hero along x.
    frame.characterFrame = {heroX, 0.0f, 0.0f, 0.0f};
    float identity[16] = {};
    // Steps of 5 hit elements 0, 5, 10 and 15, the diagonal of a 4x4 matrix.
    for (int i = 0; i < 16; i += 5) identity[i] = 1.0f;
    std::copy(identity, identity + 16, frame.projection.begin());
    std::copy(identity, identity + 16, frame.view.begin());
    glUseProgram(program);
    glUniformMatrix4fv(glGetUniformLocation(program, "uProj"), 1, GL_FALSE, identity);
    glUniformMatrix4fv(glGetUniformLocation(program, "uView"), 1, GL_FALSE, identity);
    glUniformMatrix4fv(glGetUniformLocation(program, "u_Bones[0]"), 1, GL_FALSE, identity);
    // A body light of 0.5 halves the texture: 200, 160, 140 becomes 100, 80, 70, the classic
    // colour the test expects.
    glUniform4f(glGetUniformLocation(program, "u_BodyLight"), 0.5f, 0.5f, 0.5f, 1.0f);
    glUniform1i(glGetUniformLocation(program, "uTexture"), 0);
    ModelMaterialInputs skin;
    // This number only feeds the material inputs. The texture that is sampled is the solid one
    // bound to unit 0 further down.
    skin.texture = 5;
    skin.textured = true;
    skin.opaque = true;
    skin.projection = identity;
    skin.view = identity;
    skin.partKind = 1;
    skin.drawFlags = 1;
    // Comes after the frame state is filled and while the program is in use, since glUniform calls
    // go to the current program.
    ApplyModelMaterialUniforms(program, skin);
    const GLuint texture = test::SolidTexture(200, 160, 140, 255);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, texture);
    // Position, normal, uv (8 floats) and the bone number of each corner.
    const float corners[6][2] = {{-1, -1}, {1, -1}, {1, 1}, {-1, -1}, {1, 1}, {-1, 1}};
    std::vector<float> vertices;
    for (const auto& c : corners) vertices.insert(vertices.end(), {c[0], c[1], 0.0f, 0.0f, 0.0f, 1.0f, 0.5f, 0.5f});
    const std::vector<uint32_t> bones(6, 0u);
    GLuint vao = 0;
    GLuint buffers[2] = {};
    glGenVertexArrays(1, &vao);
    glGenBuffers(2, buffers);
    glBindVertexArray(vao);
    glBindBuffer(GL_ARRAY_BUFFER, buffers[0]);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(float)), vertices.data(),
                 GL_STREAM_DRAW);
    glEnableVertexAttribArray(0);
    // The stride of 32 bytes is the 8 floats of a corner: position at byte 0, normal at 12, uv at
    // 24.
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, 32, nullptr);
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, 32, reinterpret_cast<const void*>(12));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, 32, reinterpret_cast<const void*>(24));
    glBindBuffer(GL_ARRAY_BUFFER, buffers[1]);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(bones.size() * sizeof(uint32_t)), bones.data(),
                 GL_STREAM_DRAW);
    glEnableVertexAttribArray(3);
    glVertexAttribIPointer(3, 1, GL_UNSIGNED_INT, 4, nullptr);
    glClear(GL_COLOR_BUFFER_BIT);
    glDrawArrays(GL_TRIANGLES, 0, 6);
    // Also catches errors raised by the setup above, but not a missing uniform, because GL
    // silently ignores writes to location -1.
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
    const test::Rgba8 pixel = test::PixelAt();
    glBindVertexArray(0);
    glDeleteBuffers(2, buffers);
    glDeleteVertexArrays(1, &vao);
    glDeleteTextures(1, &texture);
    glUseProgram(0);
    glDeleteProgram(program);
    return pixel;
  }
  // Turns the bytes into roughly linear light before weighting them; the weights add up to 1. The
  // classic pixel 100, 80, 70 gives about 0.128, 0.078 and 0.058, and so a luma of about 0.087.
  static float Luma(const test::Rgba8& p) {
    const auto linear = [](int v) { return std::pow(static_cast<float>(v) / 255.0f, 2.2f); };
    return 0.2126f * linear(p[0]) + 0.7152f * linear(p[1]) + 0.0722f * linear(p[2]);
  }

  test::TempGameFolder folder_;
  // Declared after the folder, so the context is created after it and destroyed before it.
  test::GLTestContext gl_{test::kSceneSize, test::kSceneSize};
  TextureChannelsReader previousChannels_ = nullptr;
};

TEST_F(CharacterLookPixels, SkinNearTheHeroTakesTheLookWithinItsLock) {
  const test::Rgba8 classic = DrawSkin(0, 0.0f);
  EXPECT_TRUE(test::Near(classic, 100.0f / 255.0f, 80.0f / 255.0f, 70.0f / 255.0f)) << classic[0];
  const test::Rgba8 look = DrawSkin(3, 0.0f);
  // An unchanged pixel would pass both brightness bounds below, so this check is what proves that
  // the look was applied.
  EXPECT_NE(look, classic) << "the character look changes the pixel";
  // Never below 0.92 of the classic luma nor above skin's ceiling of 1.12.
  EXPECT_GE(Luma(look), 0.92f * Luma(classic) - 0.01f);
  // With a classic luma of about 0.087 the allowed range is about 0.070 to 0.108; the 0.01 on each
  // side leaves room for rounding to bytes.
  EXPECT_LE(Luma(look), 1.12f * Luma(classic) + 0.01f);
  // Beyond 1500 units from the hero the classic colour stays.
  EXPECT_EQ(DrawSkin(3, 5000.0f), classic);
}

}  // namespace injected_model_shader_test
}  // namespace qx::client::graphics
