// The skinned model programs (plain and pose bank) with the lighting library
// injected link on the real driver with no rejection line.
#include <gtest/gtest.h>

#include <string>

#include "graphics/postprocess/ShaderInjection.h"
#include "platform/GamePathResolver.h"
#include "renderer/SkinnedModelShader.h"
#include "tests/graphics/GLTestContext.h"
#include "tests/support/TempGameFolder.h"

namespace qx::client::graphics {
namespace injected_model_shader_test {

TEST(InjectedModelShader, TheModelTextsGetTheLibraryAndTheSurfaceVaryings) {
  ResetShaderInjectionForTest();
  const std::string fragment = InjectFragmentShader(kSkinnedMainFragmentSource);
  EXPECT_NE(fragment.find("color.rgb += sDynamicLight(tex.rgb, v_surfaceWorld, sNrm);"), std::string::npos);
  EXPECT_NE(fragment.find("FragColor = sFxApply(color,v_fog_distance);"), std::string::npos);
  const std::string vertex = InjectVertexShader(kSkinnedMainVertexSource);
  EXPECT_NE(vertex.find("v_surfaceLight = bodyLight.rgb;"), std::string::npos);
  // The shadow stages carry no marker.
  EXPECT_EQ(InjectVertexShader(kSkinnedShadowVertexSource), kSkinnedShadowVertexSource);
  EXPECT_EQ(InjectFragmentShader(kSkinnedShadowFragmentSource), kSkinnedShadowFragmentSource);
}

TEST(InjectedModelShader, PlainAndPoseBankProgramsLinkWithoutRejection) {
  test::GLTestContext gl;
  if (!gl.Ready()) GTEST_SKIP() << "no OpenGL display available";
  test::TempGameFolder folder;
  data::ClearPathCache();
  ResetShaderInjectionForTest();
  const GLuint plain = PoseBankShaderLink(kSkinnedMainVertexSource, kSkinnedMainFragmentSource);
  const std::string bank = BuildPoseBankShaderSource(kSkinnedMainVertexSource);
  const GLuint pooled = PoseBankShaderLink(bank.c_str(), kSkinnedMainFragmentSource);
  ASSERT_NE(plain, 0u);
  ASSERT_NE(pooled, 0u);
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

}  // namespace injected_model_shader_test
}  // namespace qx::client::graphics
