/*
 * Draws the water patch with one shader program in two passes over the same triangles: a blended
 * base and an additive highlight. Draw creates the GL objects on its first call through Create,
 * uploads the caller's heights into a float texture, sets the uniforms and issues both passes. The
 * vertex shader derives each position from the vertex index and that texture, and the fragment
 * shader derives the normals from it too. A failed creation is remembered, and later calls then
 * return false at once, so the caller can draw another way.
 */
#include "renderer/WaterSurfaceGpu.h"

#include <cstring>
#include <string>
#include <vector>

#include "assets/BitmapIdsGraphics.h"
#include "assets/GlobalBitmap.h"
#include "graphics/BasicShader.h"
#include "graphics/FogState.h"
#include "graphics/GLStateSnapshot.h"
#include "graphics/ProjectionState.h"
#include "renderer/WaterSurface.h"
#include "platform/ClientLogWrite.h"

namespace qx::client::graphics {

namespace {

constexpr int kGrid = WaterSurface::kPatchSize;

// In an indexed draw gl_VertexID is the index value, so index 113 on a grid of 112 is column 1,
// row 1. The factor 50.0 repeats WaterSurface::kCellSize and must change with it. Fog uses the
// depth along the view axis and not the true distance.
const char* const kVertexSource = R"(#version 330 core
uniform mat4 uProj;
uniform mat4 uView;
uniform sampler2D uWave;
uniform ivec2 uOrigin;
uniform int uGrid;
out vec3 vWorld;
out float vFogDist;
void main() {
  ivec2 off = ivec2(gl_VertexID % uGrid, gl_VertexID / uGrid);
  float h = texelFetch(uWave, off, 0).r;
  vec3 world = vec3(vec2(off + uOrigin) * 50.0, h);
  vec4 viewPos = uView * vec4(world, 1.0);
  gl_Position = uProj * viewPos;
  vWorld = world;
  vFogDist = abs(viewPos.z);
}
)";

// The added 0.5 aims each lookup at a texel centre. The normal comes from the height difference
// across two cells, hence the z of 100.0, twice the cell size: a difference of 100 along x alone
// tilts it by 45 degrees. The tints, the alpha of 0.45 and the rim formula repeat
// RenderClassicPath. Fog is mixed into the base only, and the alpha cut applies to pass 0 only.
const char* const kFragmentSource = R"(#version 330 core
uniform sampler2D uWave;
uniform sampler2D uTile0;
uniform sampler2D uTile1;
uniform ivec2 uOrigin;
uniform int uGrid;
uniform vec3 uLightVector;
uniform int uFog;
uniform vec4 uFogColor;
uniform float uFogStart;
uniform float uFogEnd;
uniform float uFogDensity;
uniform int uPass;
uniform float uAlphaRef;
in vec3 vWorld;
in float vFogDist;
out vec4 fragColor;
void main() {
  float texel = 1.0 / float(uGrid);
  vec2 uvw = (vWorld.xy / 50.0 - vec2(uOrigin) + 0.5) / float(uGrid);
  float hL = texture(uWave, uvw - vec2(texel, 0.0)).r;
  float hR = texture(uWave, uvw + vec2(texel, 0.0)).r;
  float hD = texture(uWave, uvw - vec2(0.0, texel)).r;
  float hU = texture(uWave, uvw + vec2(0.0, texel)).r;
  vec3 n = normalize(vec3(hL - hR, hD - hU, 100.0));
  vec2 uv = vec2(n.y * 0.5 + 0.5, n.z * 0.5 + 0.1);
  vec4 water = texture(uTile0, uv);
  if (uPass == 0 && water.a <= uAlphaRef) discard;
  vec3 base = vec3(0.2, 0.5, 0.65) * water.rgb;
  if (uFog != 0) {
    float f;
    if (uFog == 2) {
      f = clamp(exp(-uFogDensity * vFogDist), 0.0, 1.0);
    } else if (uFog == 3) {
      float e = uFogDensity * vFogDist;
      f = clamp(exp(-(e * e)), 0.0, 1.0);
    } else {
      f = clamp((uFogEnd - vFogDist) / max(uFogEnd - uFogStart, 0.0001), 0.0, 1.0);
    }
    base = mix(uFogColor.rgb, base, f);
  }
  float rim = 1.0 - dot(n, uLightVector);
  vec3 add = clamp(vec3(rim, 2.5 * rim, 3.0 * rim), 0.0, 1.0) * max(texture(uTile1, uv).rgb, vec3(0.0));
  if (uPass == 0) {
    fragColor = vec4(base, water.a * 0.45);
  } else {
    fragColor = vec4(add, 1.0);
  }
}
)";

GLuint Compile(GLenum stage, const char* source) {
  std::string log;
  const GLuint shader = CompileShaderStage(stage, source, &log, false);
  if (shader == 0) ClientLogWrite("[CVWATER] shader: %s\r\n", log.c_str());
  return shader;
}

// The numbers must agree with the branches on uFog in the fragment shader. A mode other than the
// two exponential ones counts as linear, 1.
GLint FogModeUniform(const FogState& fog) {
  if (!fog.enabled) return 0;
  if (fog.mode == GL_EXP) return 2;
  if (fog.mode == GL_EXP2) return 3;
  return 1;
}

}  // namespace

WaterSurfaceGpuPath::~WaterSurfaceGpuPath() {
  // GL objects live until the process ends, with the context.
}

// Runs at most once per object, from Draw, and relies on the caller to restore the bindings it
// changes.
bool WaterSurfaceGpuPath::Create() {
  if (glCreateShader == nullptr || glGenVertexArrays == nullptr) return false;
  const GLuint vertex = Compile(GL_VERTEX_SHADER, kVertexSource);
  const GLuint fragment = vertex != 0 ? Compile(GL_FRAGMENT_SHADER, kFragmentSource) : 0;
  if (vertex == 0 || fragment == 0) {
    if (vertex != 0) glDeleteShader(vertex);
    return false;
  }
  program_ = glCreateProgram();
  glAttachShader(program_, vertex);
  glAttachShader(program_, fragment);
  glLinkProgram(program_);
  // Deleting the shaders now only marks them; GL keeps them while they are attached and frees them
  // with the program.
  glDeleteShader(vertex);
  glDeleteShader(fragment);
  GLint linked = GL_FALSE;
  glGetProgramiv(program_, GL_LINK_STATUS, &linked);
  if (linked != GL_TRUE) {
    glDeleteProgram(program_);
    program_ = 0;
    return false;
  }

  std::vector<int32_t> indices;
  BuildWaterPatchIndices(indices);
  indexCount_ = static_cast<GLsizei>(indices.size());
  glGenVertexArrays(1, &vertexArray_);
  gl::BindVertexArray(vertexArray_);
  glGenBuffers(1, &elementBuffer_);
  // The element buffer binding is stored in the vertex array, so the array must be bound before
  // the buffer, and Draw needs to bind only the array. No vertex attributes are set up, since the
  // shader reads gl_VertexID alone.
  gl::BindBuffer(GL_ELEMENT_ARRAY_BUFFER, elementBuffer_);
  gl::BufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(int32_t)), indices.data(),
                 GL_STATIC_DRAW);
  gl::BindVertexArray(0);

  glGenTextures(1, &heightTexture_);
  gl::BindTexture(GL_TEXTURE_2D, heightTexture_);
  // Allocates storage without data; Draw fills it each time. The 32-bit float format keeps heights
  // such as 350 unclamped, and the linear minifying filter is needed because the default one
  // expects mipmaps, which this texture lacks.
  glTexImage2D(GL_TEXTURE_2D, 0, GL_R32F, kGrid, kGrid, 0, GL_RED, GL_FLOAT, nullptr);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  return glGetError() == GL_NO_ERROR;
}

bool WaterSurfaceGpuPath::Draw(const float* heights, int originX, int originY, const float lightVector[3]) {
  if (failed_) return false;
  // Taken before Create, so that the bindings made there are undone as well, on success and on
  // failure.
  GLStateSnapshot snapshot;
  if (!created_) {
    // Clears errors left by earlier GL calls; otherwise the glGetError check at the end of Create
    // would take them for its own and disable this path for good.
    while (glGetError() != GL_NO_ERROR) {
    }
    // Set before the attempt, so that creation is not tried a second time even if it fails.
    created_ = true;
    if (!Create()) {
      failed_ = true;
      snapshot.Restore();
      return false;
    }
  }
  assets::CGlobalBitmap& textures = assets::CGlobalBitmap::GetInstance();
  // Both tiles must be present at this point; WaterSurface::Render tests them before it chooses
  // this path.
  const GLuint tile0 = textures.GetTexture(assets::BITMAP_MAPTILE)->GlTexture;
  const GLuint tile1 = textures.GetTexture(assets::BITMAP_MAPTILE + 1)->GlTexture;

  // Heights go to unit 2, the highlight tile to unit 1 and the base tile to unit 0, the numbers
  // given to the sampler uniforms below.
  glActiveTexture(GL_TEXTURE2);
  gl::BindTexture(GL_TEXTURE_2D, heightTexture_);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
  glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, kGrid, kGrid, GL_RED, GL_FLOAT, heights);
  glActiveTexture(GL_TEXTURE1);
  gl::BindTexture(GL_TEXTURE_2D, tile1);
  glActiveTexture(GL_TEXTURE0);
  gl::BindTexture(GL_TEXTURE_2D, tile0);

  gl::UseProgram(program_);
  const ProjectionState& projection = GetProjectionState();
  glUniformMatrix4fv(glGetUniformLocation(program_, "uProj"), 1, GL_FALSE, projection.projection);
  glUniformMatrix4fv(glGetUniformLocation(program_, "uView"), 1, GL_FALSE, projection.view);
  glUniform1i(glGetUniformLocation(program_, "uWave"), 2);
  glUniform1i(glGetUniformLocation(program_, "uTile0"), 0);
  glUniform1i(glGetUniformLocation(program_, "uTile1"), 1);
  glUniform2i(glGetUniformLocation(program_, "uOrigin"), originX, originY);
  glUniform1i(glGetUniformLocation(program_, "uGrid"), kGrid);
  glUniform3fv(glGetUniformLocation(program_, "uLightVector"), 1, lightVector);
  FogState fog;
  CaptureFogState(fog);
  glUniform1i(glGetUniformLocation(program_, "uFog"), FogModeUniform(fog));
  glUniform4fv(glGetUniformLocation(program_, "uFogColor"), 1, fog.color);
  glUniform1f(glGetUniformLocation(program_, "uFogStart"), fog.start);
  glUniform1f(glGetUniformLocation(program_, "uFogEnd"), fog.end);
  glUniform1f(glGetUniformLocation(program_, "uFogDensity"), fog.density);
  // Passed unscaled, because the shader compares it with the texel's alpha before the factor 0.45
  // is applied.
  GLfloat alphaRef = 0.0f;
  glGetFloatv(GL_ALPHA_TEST_REF, &alphaRef);
  glUniform1f(glGetUniformLocation(program_, "uAlphaRef"), alphaRef);

  glEnable(GL_BLEND);
  glBlendEquation(GL_FUNC_ADD);
  // Culling is off, so the surface shows from above and below. The fixed alpha test is off because
  // the shader discards by itself.
  glDisable(GL_CULL_FACE);
  glDisable(GL_ALPHA_TEST);
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LEQUAL);
  gl::BindVertexArray(vertexArray_);

  const GLint pass = glGetUniformLocation(program_, "uPass");
  glUniform1i(pass, 0);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  // Depth is tested but not written, so the scene hides the water behind it while the water does
  // not block what is drawn later.
  glDepthMask(GL_FALSE);
  gl::DrawElements(GL_TRIANGLES, indexCount_, GL_UNSIGNED_INT, nullptr);
  glUniform1i(pass, 1);
  // The second pass adds its colour to what the first left in the framebuffer, so the base has to
  // be drawn before it.
  glBlendFunc(GL_ONE, GL_ONE);
  glDepthMask(GL_FALSE);
  gl::DrawElements(GL_TRIANGLES, indexCount_, GL_UNSIGNED_INT, nullptr);

  snapshot.Restore();
  return true;
}

}  // namespace qx::client::graphics
