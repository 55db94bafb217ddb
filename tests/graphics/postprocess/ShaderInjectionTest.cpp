// The injection of the lighting code into the compatibility shader on the
// real driver: edited texts compile and link with no rejection, texts
// without markers stay byte for byte, a refused edit falls back for the
// whole program and latches with one log line, and a selected dynamic light
// brightens the classic colour by at most 30 %.
#include "graphics/postprocess/ShaderInjection.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "graphics/BasicShader.h"
#include "graphics/BlendModes.h"
#include "graphics/GLBatchTypes.h"
#include "graphics/GpuTerrainRenderer.h"
#include "graphics/ProjectionState.h"
#include "graphics/GLStateCache.h"
#include "graphics/TextureNames.h"
#include "graphics/postprocess/MaterialFrame.h"
#include "graphics/postprocess/MaterialRules.h"
#include "graphics/postprocess/MaterialUniforms.h"
#include "platform/GamePathResolver.h"
#include "tests/graphics/GLTestContext.h"
#include "tests/graphics/ShaderTestScene.h"
#include "tests/support/TempGameFolder.h"

namespace qx::client::graphics {
namespace shader_injection_test {

constexpr int32_t kSwordTexture = 7;
constexpr const char* kRejectionTag = "[Vizevovu323] injected shader rejected";

TEST(ShaderInjectionText, TextsWithoutTheirMarkersComeOutUnchanged) {
  ResetShaderInjectionForTest();
  const std::vector<std::string> sources = {
      // A 2D text shader: no marker at all.
      "#version 330 core\nuniform sampler2D uGlyphs;\nin vec2 v_uv;\nout vec4 o;\nvoid main() { o = texture(uGlyphs, v_uv); }\n",
      // The compatibility sampler with another colour line is not that kind.
      "#version 330 core\nuniform sampler2D u_texture;\nin vec4 v_color;\nout vec4 frag_color;\n"
      "void main() { vec4 color = v_color; frag_color = color; }\n",
      // A marker but no main.
      "uniform sampler2D u_texture;\nvec4 color = base * v_color;\n",
  };
  for (const std::string& source : sources) {
    EXPECT_EQ(InjectFragmentShader(source), source);
    EXPECT_EQ(InjectVertexShader(source), source);
  }
  EXPECT_EQ(InjectVertexShader("#version 330 core\nvoid main() { gl_Position = vec4(0.0); }\n"),
            "#version 330 core\nvoid main() { gl_Position = vec4(0.0); }\n");
}

TEST(ShaderInjectionText, TheCompatibilityShaderGetsItsBlocksInOrder) {
  ResetShaderInjectionForTest();
  const std::string text = InjectFragmentShader(kBasicFragmentShaderSource);
  const size_t library = text.find("vec3 sDynamicLight(");
  const size_t normal = text.find("in vec3 v_cineTerrainNormal;");
  const size_t slope = text.find("vec2 sSlope(");
  const size_t effects = text.find("vec4 sFxApply(");
  const size_t main = text.find("void main()");
  ASSERT_NE(library, std::string::npos);
  EXPECT_LT(library, normal);
  EXPECT_LT(normal, slope);
  EXPECT_LT(slope, effects);
  EXPECT_LT(effects, main);
  EXPECT_NE(text.find("frag_color = sFxApply(color,v_fog_distance);"), std::string::npos);
  EXPECT_NE(text.find("color.rgb += sDynamicLight(base.rgb, v_surfaceWorld, sNrm);"), std::string::npos);

  const std::string vertex = InjectVertexShader(kBasicVertexShaderSource);
  EXPECT_NE(vertex.find("layout(location=3) in vec3 a_cineTerrainNormal;"), std::string::npos);
  EXPECT_NE(vertex.find("v_surfaceLight = a_color.rgb;"), std::string::npos);

  // The effects block alone, for the effect shaders.
  const std::string fx = InjectEffectFog("in float v_fog_distance;\nout vec4 frag_color;\nvoid main() { vec4 color = vec4(1.0); frag_color = color; }\n");
  EXPECT_NE(fx.find("frag_color = sFxApply(color,v_fog_distance);"), std::string::npos);
  EXPECT_EQ(InjectEffectFog("void main() { frag_color = color; }"), "void main() { frag_color = color; }");
}

TEST(ShaderInjectionText, ReplaceFirstTouchesOnlyTheFirstOccurrence) {
  struct Case {
    const char* text;
    const char* from;
    const char* to;
    const char* want;
  };
  const Case cases[] = {
      {"a b a", "a", "c", "c b a"},
      {"a b", "", "x", "xa b"},
      {"a b", "z", "x", "a b"},
  };
  for (const Case& c : cases) {
    std::string text = c.text;
    ReplaceFirst(text, c.from, c.to);
    EXPECT_EQ(text, c.want) << c.text << " / " << c.from;
  }
}

class InjectedShaderScene : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!gl_.Ready()) GTEST_FAIL() << "no OpenGL display available";
    data::ClearPathCache();
    ResetShaderInjectionForTest();
    test::ResetShaderScene();
  }
  void TearDown() override {
    SetShaderInjectionExtraForTest(GL_VERTEX_SHADER, "");
    SetShaderInjectionExtraForTest(GL_FRAGMENT_SHADER, "");
    ResetShaderInjectionForTest();
    GetMaterialFrameState() = MaterialFrameState{};
    ReleasePbrUniformSets();
    data::ClearPathCache();
  }
  int Rejections() const {
    if (!folder_.Exists("Data/Engine/PostProcess.log")) return 0;
    const std::string log = folder_.ReadText("Data/Engine/PostProcess.log");
    int count = 0;
    for (size_t at = log.find(kRejectionTag); at != std::string::npos; at = log.find(kRejectionTag, at + 1)) ++count;
    return count;
  }
  static bool Linked(GLuint vertex, GLuint fragment) {
    const GLuint program = glCreateProgram();
    glAttachShader(program, vertex);
    glAttachShader(program, fragment);
    glLinkProgram(program);
    GLint status = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &status);
    glDeleteProgram(program);
    return status == GL_TRUE;
  }
  static std::string SourceOf(GLuint shader) {
    GLint length = 0;
    glGetShaderiv(shader, GL_SHADER_SOURCE_LENGTH, &length);
    std::string text(static_cast<size_t>(length > 0 ? length : 1), '\0');
    GLsizei written = 0;
    glGetShaderSource(shader, static_cast<GLsizei>(text.size()), &written, text.data());
    text.resize(static_cast<size_t>(written));
    return text;
  }
  static bool HasUniform(GLuint program, const char* name) { return glGetUniformLocation(program, name) >= 0; }

  test::TempGameFolder folder_;
  test::GLTestContext gl_{test::kSceneSize, test::kSceneSize};
};

TEST_F(InjectedShaderScene, TheCompatibilityProgramLinksWithTheLibrary) {
  const GLuint program = CompileBasicShader();
  ASSERT_NE(program, 0u);
  EXPECT_TRUE(HasUniform(program, "sLightCount"));
  EXPECT_EQ(Rejections(), 0);
  EXPECT_FALSE(IsShaderInjectionRejected());
  glDeleteProgram(program);
}

TEST_F(InjectedShaderScene, TheGroundProgramLinksWithTheLibraryAndItsEnvironment) {
  GpuTerrainRenderer ground;
  ASSERT_TRUE(ground.EnsureTerrainProgram());
  const GLuint program = ground.TerrainProgram();
  for (const char* name : {"sLightCount", "sTerrainMaterials", "sEnvQuality", "sEnvParams", "sMaterial"}) {
    EXPECT_TRUE(HasUniform(program, name)) << name;
  }
  EXPECT_EQ(Rejections(), 0);
  EXPECT_FALSE(IsShaderInjectionRejected());
  ground.Reset();
}

TEST_F(InjectedShaderScene, ARefusedGroundFragmentTakesItsEditedVertexStageBack) {
  // The vertex stage compiles first with its edit; the fragment edit is
  // refused, so both stages go back and the plain program links.
  SetShaderInjectionExtraForTest(GL_FRAGMENT_SHADER, "this is not glsl;\n");
  GpuTerrainRenderer ground;
  ASSERT_TRUE(ground.EnsureTerrainProgram());
  EXPECT_FALSE(HasUniform(ground.TerrainProgram(), "sTerrainMaterials"));
  EXPECT_TRUE(IsShaderInjectionRejected());
  EXPECT_EQ(Rejections(), 1);
  ground.Reset();
}

TEST_F(InjectedShaderScene, ARefusedEditFallsBackOnceAndLatches) {
  SetShaderInjectionExtraForTest(GL_FRAGMENT_SHADER, "this is not glsl;\n");
  const GLuint program = CompileBasicShader();
  ASSERT_NE(program, 0u) << "the unedited sources link";
  EXPECT_FALSE(HasUniform(program, "sLightCount"));
  EXPECT_TRUE(IsShaderInjectionRejected());
  EXPECT_EQ(Rejections(), 1);
  // Later programs compile unedited with no further line.
  SetShaderInjectionExtraForTest(GL_FRAGMENT_SHADER, "");
  const GLuint later = CompileBasicShader();
  ASSERT_NE(later, 0u);
  EXPECT_FALSE(HasUniform(later, "sLightCount"));
  EXPECT_EQ(Rejections(), 1);
  glDeleteProgram(program);
  glDeleteProgram(later);
}

TEST_F(InjectedShaderScene, ARefusedVertexStageTakesTheEditedFragmentStageBackToo) {
  // The fragment stage compiles first with the library, which reads inputs
  // only the edited vertex stage writes; the vertex edit is refused.
  const GLuint fragment = CompileShaderStage(GL_FRAGMENT_SHADER, kBasicFragmentShaderSource);
  ASSERT_NE(fragment, 0u);
  SetShaderInjectionExtraForTest(GL_VERTEX_SHADER, "this is not glsl;\n");
  const GLuint vertex = CompileShaderStage(GL_VERTEX_SHADER, kBasicVertexShaderSource);
  ASSERT_NE(vertex, 0u);
  EXPECT_EQ(Rejections(), 1);
  // The fragment stage holds its own source again, so the program never
  // reads the surface inputs that the plain vertex stage does not write.
  EXPECT_EQ(SourceOf(fragment), kBasicFragmentShaderSource);
  EXPECT_TRUE(Linked(vertex, fragment));
  glDeleteShader(vertex);
  glDeleteShader(fragment);
}

// A grey opaque quad through the compatibility program, with or without one
// selected light just above its centre.
class DynamicLightPixels : public InjectedShaderScene {
 protected:
  test::Rgba8 DrawGrey(bool withLight, int materialQuality = 0) {
    const GLuint program = CompileBasicShader();
    EXPECT_NE(program, 0u);
    BasicShaderUniforms uniforms;
    GetBasicShaderUniforms(program, uniforms);
    MaterialFrameState& frame = GetMaterialFrameState();
    ++frame.frameCounter;
    frame.active = true;
    frame.camera = {0.0f, 0.0f, 5.0f};
    // The frame's camera is the one the draws use (identity matrices here).
    const ProjectionState& drawn = GetProjectionState();
    std::copy(drawn.projection, drawn.projection + 16, frame.projection.begin());
    std::copy(drawn.view, drawn.view + 16, frame.view.begin());
    frame.lights.count = withLight ? 1 : 0;
    frame.lights.position[0] = {0.0f, 0.0f, 0.5f, 2.0f};
    frame.lights.colour[0] = {3.0f, 3.0f, 3.0f, 0.12f};
    frame.lights.spot[0] = {0.0f, 0.0f, -1.0f, -2.0f};
    frame.lights.classic[0] = {0.5f, 0.5f, 0.5f, 2.0f};
    frame.materialQuality = materialQuality;
    const GLuint white = test::SolidTexture(220, 220, 220, 255);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, white);
    // The texture-table number the draw classifies by.
    GetGLStateCache().lastBoundTexture = kSwordTexture;
    SetBasicShaderUniforms(program, uniforms, kBlendOpaque, true, false, nullptr, 0);
    const std::vector<VertexGPU> quad = test::FullQuad(0.0f, 0.5f, 0.5f, 0.5f, 1.0f);
    GLuint vao = 0;
    GLuint buffer = 0;
    glGenVertexArrays(1, &vao);
    glGenBuffers(1, &buffer);
    glBindVertexArray(vao);
    glBindBuffer(GL_ARRAY_BUFFER, buffer);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(quad.size() * sizeof(VertexGPU)), quad.data(),
                 GL_STREAM_DRAW);
    SetBasicVertexAttributes(36, 0, 12, 20);
    glClear(GL_COLOR_BUFFER_BIT);
    DrawTriangleList(static_cast<GLsizei>(quad.size()));
    DisableBasicVertexAttributes();
    ResetGLBindings();
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
    const test::Rgba8 pixel = test::PixelAt();
    glDeleteBuffers(1, &buffer);
    glDeleteVertexArrays(1, &vao);
    glDeleteTextures(1, &white);
    glDeleteProgram(program);
    return pixel;
  }
};

TEST_F(DynamicLightPixels, ALightBrightensTheClassicColourByAtMostAThird) {
  const float albedo = 220.0f / 255.0f;
  const float classic = 0.5f * albedo;
  EXPECT_TRUE(test::Near(DrawGrey(false), classic, classic, classic));
  // The light's share of the light map is 1 at the centre, so it may add at
  // most 0.3 of the albedo; its strength takes nearly all of that.
  const test::Rgba8 lit = DrawGrey(true);
  const float most = classic + 0.3f * albedo;
  EXPECT_TRUE(test::Near(lit, most, most, most, 6)) << lit[0];
  EXPECT_LE(lit[0], static_cast<int>(most * 255.0f + 1.5f));
}

TEST_F(DynamicLightPixels, AMetalTextureIsShadedByItsCategoryWithinTheBrightnessLock) {
  ResetMaterialsTableForTest();
  LoadMaterialsTable();
  const TextureFileNameReader previous = SetTextureFileNameReader(
      [](int32_t number) -> const char* { return number == kSwordTexture ? "Data/Item/Sword01.jpg" : nullptr; });
  const test::Rgba8 classic = DrawGrey(false, 0);
  const test::Rgba8 metal = DrawGrey(false, 1);
  SetTextureFileNameReader(previous);
  ResetMaterialsTableForTest();
  EXPECT_NE(metal[0], classic[0]) << "the metal shade changes the pixel";
  // Never darker than 0.92 of the classic luma, nor brighter than the
  // category's boost (1.6), in linear light.
  const auto linear = [](int v) { return std::pow(static_cast<float>(v) / 255.0f, 2.2f); };
  EXPECT_GE(linear(metal[0]), 0.92f * linear(classic[0]) - 0.01f);
  EXPECT_LE(linear(metal[0]), 1.6f * linear(classic[0]) + 0.01f);
}

TEST_F(DynamicLightPixels, ADrawUnderAnotherCameraGetsNoLight) {
  const test::Rgba8 lit = DrawGrey(true);
  EXPECT_GT(lit[0], 150) << "the light reaches a draw under the frame's camera";
  GetMaterialFrameState().view[12] = 1.0f;  // the frame's camera moved away
  const GLuint program = CompileBasicShader();
  ASSERT_NE(program, 0u);
  BasicShaderUniforms uniforms;
  GetBasicShaderUniforms(program, uniforms);
  SetBasicShaderUniforms(program, uniforms, kBlendOpaque, true, false, nullptr, 0);
  GLint count = -1;
  glGetUniformiv(program, glGetUniformLocation(program, "sLightCount"), &count);
  EXPECT_EQ(count, 0);
  glDeleteProgram(program);
}

TEST_F(DynamicLightPixels, OutsideASetUpFrameNoLightArrives) {
  const GLuint program = CompileBasicShader();
  ASSERT_NE(program, 0u);
  BasicShaderUniforms uniforms;
  GetBasicShaderUniforms(program, uniforms);
  GetMaterialFrameState().lights.count = 1;
  SetBasicShaderUniforms(program, uniforms, kBlendOpaque, true, false, nullptr, 0);
  GLint count = -1;
  glGetUniformiv(program, glGetUniformLocation(program, "sLightCount"), &count);
  EXPECT_EQ(count, 0);
  glDeleteProgram(program);
}

}  // namespace shader_injection_test
}  // namespace qx::client::graphics
