/*
 * Draws a 256 by 256 cell landscape and its grass with two shader programs over one static grid
 * mesh, with the vertex stages fetching heights, light, layers and blend amounts from data
 * textures. The Build and Upload methods fill those textures and the texture arrays, and note in
 * GpuTerrainTileTables which array layer serves which tile slot. The Ensure methods then make the
 * programs and the mesh, and only after that do DrawTerrain and DrawGrass draw anything. GL names
 * are tied to the context they were made in, so the building methods first call
 * FollowCurrentContext, which drops names from another context. GpuTerrainStateGuard brackets this
 * work, putting back the GL state that the draws change.
 */
#include "graphics/GpuTerrainRenderer.h"

#include <string>
#include <vector>

#include "graphics/BasicShader.h"
#include "graphics/FogState.h"
#include "graphics/MaterialHooks.h"
#include "graphics/TerrainTileImages.h"
#include "graphics/TextureAnisotropy.h"
#include "platform/ClientLogWrite.h"
#include "platform/CurrentGLContext.h"

namespace qx::client::graphics {
namespace {

// A tile lies between neighbouring cells, so 256 cells along an edge give 255 tiles. The far
// corner of tile 254 is cell 255, the last one the data textures hold.
constexpr int kTiles = 255;
constexpr int kCells = 256;

// Shared by both programs: the five data textures and the fog of the pass.
#define QX_TERRAIN_DATA_UNIFORMS                 \
  "uniform sampler2D uHeight;\n"                 \
  "uniform sampler2D uLight;\n"                  \
  "uniform usampler2D uLayers;\n"                \
  "uniform sampler2D uAlpha;\n"                  \
  "uniform usampler2D uFlags;\n"                 \
  "ivec2 cellOf(ivec2 c) { return clamp(c, ivec2(0), ivec2(255)); }\n"

// The result f is the share of the surface colour that survives: 1 is clear, 0 is full fog. uFog 0
// means off, 2 exponential, 3 squared exponential, and other values linear, matching the numbers
// SetFogUniforms sends. With linear fog from 1000 to 3000, a distance of 2000 gives (3000 - 2000)
// / 2000 = 0.5. The 0.0001 floor prevents a division by zero when start and end are equal.
#define QX_FOG_FUNCTION                                                           \
  "uniform int uFog;\n"                                                            \
  "uniform float uFogStart;\n"                                                     \
  "uniform float uFogEnd;\n"                                                       \
  "uniform float uFogDensity;\n"                                                   \
  "uniform vec4 uFogColor;\n"                                                      \
  "vec3 applyFog(vec3 c, float d) {\n"                                             \
  "  if (uFog == 0) return c;\n"                                                   \
  "  float f;\n"                                                                   \
  "  if (uFog == 2) f = exp(-uFogDensity * d);\n"                                  \
  "  else if (uFog == 3) f = exp(-(uFogDensity * d) * (uFogDensity * d));\n"       \
  "  else f = (uFogEnd - d) / max(uFogEnd - uFogStart, 0.0001);\n"                 \
  "  return mix(uFogColor.rgb, c, clamp(f, 0.0, 1.0));\n"                          \
  "}\n"

// A tile's base is layer L.x, or L.y once all four corner alphas reach 0.999. Pass 0 takes bases
// without texture flag 2, pass 1 those with it, and pass 2 blends L.y over partly covered tiles
// using the corner alphas. Unwanted tiles put all their vertices at (2, 2, 2), outside the clip
// volume, so they yield no fragments. The early return still writes the outputs, flat ones
// included. Positions are 100 world units per tile, and fog distance is eye depth rather than true
// distance.
const char* const kTerrainVertex =
    "#version 330 core\n"
    "layout(location = 0) in uvec2 aTile;\n"
    "layout(location = 1) in uvec2 aCorner;\n"
    "uniform mat4 uProj;\n"
    "uniform mat4 uView;\n" QX_TERRAIN_DATA_UNIFORMS
    "uniform vec2 uUvScale[64];\n"
    "uniform int uTexFlags[64];\n"
    "uniform int uLayerOf[64];\n"
    "uniform float uWaterMove;\n"
    "uniform float uWindSpeed;\n"
    "uniform float uWindK;\n"
    "uniform float uWindAmp;\n"
    "uniform int uBattleCastle;\n"
    "uniform int uPass;\n"
    "out vec2 vUv;\n"
    "out vec4 vColor;\n"
    "out float vFogDist;\n"
    "out vec3 vWorld;\n"
    "flat out int vLayer;\n"
    "flat out int vWater;\n"
    "void main() {\n"
    "  ivec2 t = ivec2(aTile);\n"
    "  ivec2 v = t + ivec2(aCorner);\n"
    "  uvec2 L = texelFetch(uLayers, t, 0).rg;\n"
    "  float a0 = texelFetch(uAlpha, t, 0).r;\n"
    "  float a1 = texelFetch(uAlpha, cellOf(t + ivec2(1, 0)), 0).r;\n"
    "  float a2 = texelFetch(uAlpha, cellOf(t + ivec2(1, 1)), 0).r;\n"
    "  float a3 = texelFetch(uAlpha, cellOf(t + ivec2(0, 1)), 0).r;\n"
    "  bool all1 = a0 >= 0.999 && a1 >= 0.999 && a2 >= 0.999 && a3 >= 0.999;\n"
    "  bool anyA = a0 > 0.0 || a1 > 0.0 || a2 > 0.0 || a3 > 0.0;\n"
    "  bool skip = (texelFetch(uFlags, t, 0).r & 1u) != 0u;\n"
    "  int tex = 0;\n"
    "  bool water = false;\n"
    "  float alpha = 1.0;\n"
    "  if (uPass < 2) {\n"
    "    tex = int(all1 ? L.y : L.x);\n"
    "    if (tex >= 64 || (uTexFlags[tex] & 4) == 0) skip = true;\n"
    "    else {\n"
    "      bool tested = (uTexFlags[tex] & 2) != 0;\n"
    "      if ((uPass == 0 && tested) || (uPass == 1 && !tested)) skip = true;\n"
    "      water = !all1 && (uTexFlags[tex] & 1) != 0;\n"
    "    }\n"
    "  } else {\n"
    "    tex = int(L.y);\n"
    "    if (all1 || !anyA || tex >= 64 || int(L.x) >= 64 || (uTexFlags[min(tex, 63)] & 4) == 0) skip = true;\n"
    "    else {\n"
    "      water = (uTexFlags[int(L.x)] & 1) != 0 && tex == 5;\n"
    "      alpha = texelFetch(uAlpha, cellOf(v), 0).r;\n"
    "    }\n"
    "  }\n"
    "  if (skip) {\n"
    "    gl_Position = vec4(2.0, 2.0, 2.0, 1.0);\n"
    "    vUv = vec2(0.0); vColor = vec4(0.0); vFogDist = 0.0; vWorld = vec3(0.0); vLayer = 0; vWater = 0;\n"
    "    return;\n"
    "  }\n"
    "  vec2 fv = vec2(v);\n"
    "  vec2 uv = fv * uUvScale[tex];\n"
    "  if (water) {\n"
    "    uv.x += (tex == 5 && uBattleCastle != 0) ? -uWaterMove : uWaterMove;\n"
    "    uv.y += sin(uWindSpeed + fv.x * uWindK) * uWindAmp * 0.002;\n"
    "  }\n"
    "  ivec2 c = cellOf(v);\n"
    "  vec4 world = vec4(fv * 100.0, texelFetch(uHeight, c, 0).r, 1.0);\n"
    "  vec4 eye = uView * world;\n"
    "  gl_Position = uProj * eye;\n"
    "  vUv = uv;\n"
    "  vColor = vec4(texelFetch(uLight, c, 0).rgb, alpha);\n"
    "  vFogDist = abs(eye.z);\n"
    "  vWorld = world.xyz;\n"
    "  vLayer = uLayerOf[tex];\n"
    "  vWater = water ? 1 : 0;\n"
    "}\n";

// Pass 0 forces alpha to 1, so holes in an opaque tile's image do not matter; the other passes
// drop fragments with zero alpha so that they write no depth. In shadePbr the min with 0.6 means
// land ends up at roughness 0.6, not 0.8, while water keeps 0.25. The sun term fades with
// horizontal distance from the camera: at 2500 units fall is 0.5 and its square leaves a quarter,
// and from 5000 units on only the ambient part remains.
const char* const kTerrainFragment =
    "#version 330 core\n"
    "uniform sampler2DArray uTiles;\n"
    "uniform sampler2DArray uNormals;\n"
    "uniform int uPass;\n"
    "uniform int uPbr;\n"
    "uniform vec3 uCameraPos;\n"
    "uniform vec3 uSunPos;\n" QX_FOG_FUNCTION
    "in vec2 vUv;\n"
    "in vec4 vColor;\n"
    "in float vFogDist;\n"
    "in vec3 vWorld;\n"
    "flat in int vLayer;\n"
    "flat in int vWater;\n"
    "out vec4 fragColor;\n"
    "const float PI = 3.14159265;\n"
    "vec3 shadePbr(vec3 albedo, vec3 light) {\n"
    "  vec3 n = normalize(texture(uNormals, vec3(vUv, float(vLayer))).xyz * 2.0 - 1.0);\n"
    "  float rough = min(vWater != 0 ? 0.25 : 0.8, 0.6);\n"
    "  vec3 V = normalize(uCameraPos - vWorld);\n"
    "  vec3 Ldir = normalize(uSunPos - vWorld);\n"
    "  vec3 H = normalize(V + Ldir);\n"
    "  float NdL = max(dot(n, Ldir), 0.0), NdV = max(dot(n, V), 0.0001), NdH = max(dot(n, H), 0.0);\n"
    "  float a2 = rough * rough * rough * rough;\n"
    "  float dd = NdH * NdH * (a2 - 1.0) + 1.0;\n"
    "  float D = a2 / (PI * dd * dd);\n"
    "  float k = (rough + 1.0) * (rough + 1.0) / 8.0;\n"
    "  float G = (NdV / (NdV * (1.0 - k) + k)) * (NdL / (NdL * (1.0 - k) + k));\n"
    "  float F = 0.04 + 0.96 * pow(1.0 - max(dot(H, V), 0.0), 5.0);\n"
    "  float specular = D * G * F / max(4.0 * NdV * NdL, 0.0001);\n"
    "  vec3 ray = vWorld - uCameraPos;\n"
    "  float d = length(ray.xy);\n"
    "  float fall = clamp(1.0 - d / 5000.0, 0.0, 1.0);\n"
    "  vec3 sun = vec3(1.0, 0.98, 0.95) * fall * fall;\n"
    "  vec3 ambient = ((1.0 - 0.04) * albedo + 0.04) * light * 0.65;\n"
    "  return ambient + sun * specular * 4.0 * NdL;\n"
    "}\n"
    "void main() {\n"
    "  vec4 albedo = texture(uTiles, vec3(vUv, float(vLayer)));\n"
    "  vec3 light = min(vColor.rgb, vec3(1.0));\n"
    "  vec3 colour = uPbr != 0 ? shadePbr(albedo.rgb, light) : albedo.rgb * light;\n"
    "  float a = albedo.a * vColor.a;\n"
    "  if (uPass == 0) a = 1.0;\n"
    "  else if (a <= 0.0) discard;\n"
    "  fragColor = vec4(applyFog(colour, vFogDist), a);\n"
    "}\n";

// Turns a tile's quad into one upright strip: aCorner.x picks the tile's own cell or the diagonal
// one at (+1, +1), and aCorner.y picks bottom or top. Grass is left out where any corner has
// overlay alpha, where flag bit 1 is set, or where the base slot has no grass layer. The variation
// is hashed from tile coordinates, so a strip keeps its look from frame to frame. A table height
// of 64 comes out between 64 * 0.88 = 56.3 and 64 * 1.06 = 67.8. Only the top vertices lean and
// sway, which keeps the roots on the ground.
const char* const kGrassVertex =
    "#version 330 core\n"
    "layout(location = 0) in uvec2 aTile;\n"
    "layout(location = 1) in uvec2 aCorner;\n"
    "uniform mat4 uProj;\n"
    "uniform mat4 uView;\n" QX_TERRAIN_DATA_UNIFORMS
    "uniform int uGrassLayer[64];\n"
    "uniform float uGrassHeight[64];\n"
    "uniform float uRowU[256];\n"
    "uniform float uWindSpeed;\n"
    "uniform float uWindScale;\n"
    "uniform float uWindK;\n"
    "out vec2 vUv;\n"
    "out vec3 vColor;\n"
    "out float vFogDist;\n"
    "flat out int vLayer;\n"
    "uint hash3(uint x, uint y, uint s) {\n"
    "  uint h = (x * 73856093u) ^ (y * 19349663u) ^ (s * 83492791u);\n"
    "  h ^= h >> 13; h *= 1274126177u; h ^= h >> 16; return h;\n"
    "}\n"
    "float rnd(ivec2 t, uint s) { return float(hash3(uint(t.x), uint(t.y), s) & 0xFFFFu) / 65535.0; }\n"
    "float wind(float c) { return sin(uWindSpeed + c * uWindK) * uWindScale; }\n"
    "void main() {\n"
    "  ivec2 t = ivec2(aTile);\n"
    "  int l1 = int(texelFetch(uLayers, t, 0).r);\n"
    "  bool skip = (texelFetch(uFlags, t, 0).r & 1u) != 0u || l1 >= 64;\n"
    "  float a0 = texelFetch(uAlpha, t, 0).r;\n"
    "  float a1 = texelFetch(uAlpha, cellOf(t + ivec2(1, 0)), 0).r;\n"
    "  float a2 = texelFetch(uAlpha, cellOf(t + ivec2(1, 1)), 0).r;\n"
    "  float a3 = texelFetch(uAlpha, cellOf(t + ivec2(0, 1)), 0).r;\n"
    "  if (a0 > 0.0 || a1 > 0.0 || a2 > 0.0 || a3 > 0.0) skip = true;\n"
    "  if (!skip && uGrassLayer[l1] < 0) skip = true;\n"
    "  if (skip) { gl_Position = vec4(2.0, 2.0, 2.0, 1.0); vUv = vec2(0.0); vColor = vec3(0.0); vFogDist = 0.0; vLayer = 0; return; }\n"
    "  float height = uGrassHeight[l1] * (0.88 + rnd(t, 4u) * 0.18);\n"
    "  float u = float(t.x) * 0.25 + uRowU[t.y & 255] + (rnd(t, 6u) - 0.5) * 0.06;\n"
    "  float lean = -48.0 + (rnd(t, 8u) - 0.5) * 18.0;\n"
    "  float w = (wind(float(t.x)) + wind(float(t.x + 1))) * 0.5;\n"
    "  float shade = 0.86 + rnd(t, 10u) * 0.14;\n"
    "  float warm = 0.92 + rnd(t, 12u) * 0.10;\n"
    "  ivec2 corner = ivec2(aCorner);\n"
    "  bool far = corner.x == 1;\n"
    "  bool top = corner.y == 1;\n"
    "  ivec2 base = far ? t + ivec2(1, 1) : t;\n"
    "  ivec2 c = cellOf(base);\n"
    "  vec3 p = vec3(vec2(base) * 100.0, texelFetch(uHeight, c, 0).r);\n"
    "  if (top) p += vec3(lean, w * 0.85, height);\n"
    "  float k = top ? shade + 0.06 : shade * 0.74;\n"
    "  vColor = clamp(texelFetch(uLight, c, 0).rgb * vec3(0.86 * warm, 0.94, 0.68) * k, 0.0, 1.0);\n"
    "  vUv = vec2(u + (far ? 0.25 : 0.0), top ? 0.0 : 1.0);\n"
    "  vec4 eye = uView * vec4(p, 1.0);\n"
    "  gl_Position = uProj * eye;\n"
    "  vFogDist = abs(eye.z);\n"
    "  vLayer = uGrassLayer[l1];\n"
    "}\n";

// The discard matters because DrawGrass leaves depth writes on: without it the clear texels around
// the blades would fill the depth buffer and hide what is drawn behind them later.
const char* const kGrassFragment =
    "#version 330 core\n"
    "uniform sampler2DArray uGrass;\n"
    "uniform float uAlphaRef;\n" QX_FOG_FUNCTION
    "in vec2 vUv;\n"
    "in vec3 vColor;\n"
    "in float vFogDist;\n"
    "flat in int vLayer;\n"
    "out vec4 fragColor;\n"
    "void main() {\n"
    "  vec4 t = texture(uGrass, vec3(vUv, float(vLayer)));\n"
    "  if (t.a <= uAlphaRef) discard;\n"
    "  fragColor = vec4(applyFog(t.rgb * vColor, vFogDist), t.a);\n"
    "}\n";

// Returns 0 after logging the compiler's message, so callers need only test the name.
GLuint CompileStage(GLenum stage, const char* source) {
  std::string log;
  const GLuint shader = CompileShaderStage(stage, source, &log);
  if (shader == 0) ClientLogWrite("[GPUTERRAIN] shader: %s\r\n", log.c_str());
  return shader;
}

// Returns a linked program, or 0 on failure with no shader or program object left behind. The
// caller owns the program.
GLuint BuildProgram(const char* vertexSource, const char* fragmentSource) {
  // The GL entry point is a pointer that may be null when shader support was not loaded; calling
  // through it would crash. This exit writes no log line.
  if (glCreateShader == nullptr) return 0;
  const GLuint vertex = CompileStage(GL_VERTEX_SHADER, vertexSource);
  if (vertex == 0) return 0;
  const GLuint fragment = CompileStage(GL_FRAGMENT_SHADER, fragmentSource);
  if (fragment == 0) {
    glDeleteShader(vertex);
    return 0;
  }
  GLuint program = glCreateProgram();
  glAttachShader(program, vertex);
  glAttachShader(program, fragment);
  glLinkProgram(program);
  // Deleting an attached shader only marks it; GL frees it together with the program. Doing it
  // before the link check covers both outcomes with one pair of calls.
  glDeleteShader(vertex);
  glDeleteShader(fragment);
  GLint linked = GL_FALSE;
  glGetProgramiv(program, GL_LINK_STATUS, &linked);
  if (linked != GL_TRUE) {
    // Zero-filled, so the log line prints an empty text if the driver supplies none.
    char log[1025] = {};
    GLsizei length = 0;
    glGetProgramInfoLog(program, 1024, &length, log);
    ClientLogWrite("[GPUTERRAIN] link: %s\r\n", log);
    glDeleteProgram(program);
    program = 0;
  }
  return program;
}

// Makes a one-level 256 by 256 texture that the shaders read with texelFetch. Nearest filtering is
// required, not a matter of taste: an integer texture with linear filtering counts as incomplete
// and cannot be read reliably. The pixels must cover the full 65536 cells in the given format. The
// texture stays bound on the active unit.
GLuint CreateTerrainDataTexture(GLint internalFormat, GLenum format, GLenum type, const void* pixels) {
  GLuint name = 0;
  glGenTextures(1, &name);
  gl::BindTexture(GL_TEXTURE_2D, name);
  // Rows are taken as tightly packed. Afterwards the value becomes GL's default of 4, not whatever
  // the caller had.
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexImage2D(GL_TEXTURE_2D, 0, internalFormat, kCells, kCells, 0, format, type, pixels);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, 0);
  return name;
}

// Clearing the caller's variable matters because GL may hand the same number out again; a stale
// copy could then delete or bind an unrelated texture.
void DeleteTexture(GLuint& name) {
  if (name != 0) glDeleteTextures(1, &name);
  name = 0;
}

// Width, height and RGBA pixels of a 2D texture; false for a name without a level 0.
bool ReadTexture(GLuint name, int& w, int& h, std::vector<uint8_t>& rgba) {
  // glIsTexture is also false for a name that was generated but never bound, so such a slot is
  // treated as empty.
  if (name == 0 || glIsTexture(name) != GL_TRUE) return false;
  gl::BindTexture(GL_TEXTURE_2D, name);
  glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_WIDTH, &w);
  glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_HEIGHT, &h);
  // GL reports size 0 for a level that has no image. Callers skip the slot, leaving its table
  // entries at their reset values.
  if (w <= 0 || h <= 0) return false;
  rgba.assign(static_cast<size_t>(w) * static_cast<size_t>(h) * 4, 0);
  // An RGBA row is a multiple of 4 bytes at any width, so this alignment adds no padding and the w
  // * h * 4 buffer fits exactly.
  glPixelStorei(GL_PACK_ALIGNMENT, 4);
  glGetTexImage(GL_TEXTURE_2D, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
  return true;
}

// Holds an image in memory until all slots have been read, because the common array edge is known
// only then. The position in the vector becomes the array layer, while slot remembers which tile
// index it came from.
struct SlotImage {
  int slot;
  int w, h;
  std::vector<uint8_t> rgba;
};

// Reserves storage only; the texels are undefined until the caller uploads each layer. The new
// array is left bound, and BuildTerrainGrassArray relies on that for its uploads.
GLuint CreateArray(int edge, int layers) {
  GLuint name = 0;
  glGenTextures(1, &name);
  gl::BindTexture(GL_TEXTURE_2D_ARRAY, name);
  glTexImage3D(GL_TEXTURE_2D_ARRAY, 0, GL_RGBA8, edge, edge, layers, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
  return name;
}

// The program must be current when these run. A name the linked program does not use gives
// location -1, which glUniform ignores, so uniforms that only some fragment shaders declare can be
// set unconditionally.
void SetUniformInt(GLuint program, const char* name, int value) { glUniform1i(glGetUniformLocation(program, name), value); }
void SetUniformFloat(GLuint program, const char* name, float value) {
  glUniform1f(glGetUniformLocation(program, name), value);
}

// Carries the captured fog state into the shader. Any enabled mode other than GL_EXP or GL_EXP2 is
// sent as 1, linear.
void SetFogUniforms(GLuint program) {
  FogState fog;
  CaptureFogState(fog);
  int mode = 0;
  if (fog.enabled) mode = fog.mode == GL_EXP ? 2 : (fog.mode == GL_EXP2 ? 3 : 1);
  SetUniformInt(program, "uFog", mode);
  SetUniformFloat(program, "uFogStart", fog.start);
  SetUniformFloat(program, "uFogEnd", fog.end);
  SetUniformFloat(program, "uFogDensity", fog.density);
  glUniform4fv(glGetUniformLocation(program, "uFogColor"), 1, fog.color);
}

// These unit numbers are the index in dataTextures_ plus 1, and must stay in step with the order
// in BuildTerrainDataTextures and the binding loops of both draws. Light, for example, is entry 1
// and is read from unit 2.
void SetDataSamplers(GLuint program) {
  SetUniformInt(program, "uHeight", 1);
  SetUniformInt(program, "uLight", 2);
  SetUniformInt(program, "uLayers", 3);
  SetUniformInt(program, "uAlpha", 4);
  SetUniformInt(program, "uFlags", 5);
}

}  // namespace

// Zero flags are what disables a slot: the vertex shader needs flag 4 before it draws a tile, so
// the scale of 1 and layer 0 set here are mere placeholders.
void GpuTerrainTileTables::Reset() {
  TileUvScale.fill(1.0f);
  TileFlags.fill(0);
  TileLayerOf.fill(0);
  ResetGrass();
}

// The empty mark is -1 because layer 0 is a real layer; the grass shader skips tiles whose entry
// is negative.
void GpuTerrainTileTables::ResetGrass() {
  GrassLayerOf.fill(-1);
  grassHeight.fill(0.0f);
}

// Created on the first call and shared by all callers afterwards.
GpuTerrainRenderer& GetGpuTerrainRenderer() {
  static GpuTerrainRenderer renderer;
  return renderer;
}

// Replaces all five textures. Per cell the inputs hold one float of height, four bytes of light,
// two layer indices, one byte of alpha and one byte of flags, so light is 256 * 256 * 4 = 262144
// bytes.
void GpuTerrainRenderer::BuildTerrainDataTextures(const float* height, const uint8_t* light, const uint8_t* layers,
                                           const uint8_t* alpha, const uint8_t* flags) {
  // Must precede the deletes: after a context change the stored numbers could name someone else's
  // textures in the new context.
  FollowCurrentContext();
  for (GLuint& name : dataTextures_) DeleteTexture(name);
  dataTextures_[0] = CreateTerrainDataTexture(GL_R32F, GL_RED, GL_FLOAT, height);
  dataTextures_[1] = CreateTerrainDataTexture(GL_RGBA8, GL_RGBA, GL_UNSIGNED_BYTE, light);
  dataTextures_[2] = CreateTerrainDataTexture(GL_RG8UI, GL_RG_INTEGER, GL_UNSIGNED_BYTE, layers);
  dataTextures_[3] = CreateTerrainDataTexture(GL_R8, GL_RED, GL_UNSIGNED_BYTE, alpha);
  dataTextures_[4] = CreateTerrainDataTexture(GL_R8UI, GL_RED_INTEGER, GL_UNSIGNED_BYTE, flags);
}

// Rewrites a rectangle of the light texture, given in cells. The source holds just that rectangle,
// width * 4 bytes per row, not a window into the whole map. It does nothing until
// BuildTerrainDataTextures has run in this context.
void GpuTerrainRenderer::UpdateLight(int x, int y, int width, int height, const uint8_t* rgba) {
  FollowCurrentContext();
  if (dataTextures_[1] == 0 || width <= 0 || height <= 0) return;
  gl::BindTexture(GL_TEXTURE_2D, dataTextures_[1]);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, width, height, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
}

// Packs the readable tile textures into one colour array and one matching normal array and returns
// the layer count. Layers are dense: if only slots 0, 5 and 9 can be read, they become layers 0, 1
// and 2, and TileLayerOf[5] is 1. This reads textures back from GL, so it belongs in loading
// rather than in a frame.
int GpuTerrainRenderer::BuildTerrainTileArrays(const std::array<uint32_t, kTerrainTileSlots>& names, int alphaTestedSlot,
                                        GpuTerrainTileTables& tables) {
  FollowCurrentContext();
  DeleteTexture(tileArray_);
  DeleteTexture(normalArray_);
  // Only the tile half is cleared here. Calling Reset would also wipe the grass entries that
  // BuildTerrainGrassArray filled.
  tables.TileUvScale.fill(1.0f);
  tables.TileFlags.fill(0);
  tables.TileLayerOf.fill(0);
  std::vector<SlotImage> images;
  // The starting edge; GrowArrayEdge then takes in the size of each image, since all layers of an
  // array must share one size.
  int edge = 64;
  for (int t = 0; t < kTerrainTileSlots; ++t) {
    SlotImage image{t, 0, 0, {}};
    if (!ReadTexture(names[static_cast<size_t>(t)], image.w, image.h, image.rgba)) continue;
    // Taken from the original size, because resampling to the common edge loses it. A 256-texel
    // image gets 64 / 256 = 0.25 per tile and so repeats every four tiles; a 64-texel one repeats
    // on each tile.
    tables.TileUvScale[static_cast<size_t>(2 * t)] = 64.0f / static_cast<float>(image.w);
    tables.TileUvScale[static_cast<size_t>(2 * t + 1)] = 64.0f / static_cast<float>(image.h);
    edge = GrowArrayEdge(edge, image.w, image.h);
    images.push_back(std::move(image));
  }
  // The old arrays are already gone and the flags are zero, so DrawTerrain returns early until a
  // later build succeeds.
  if (images.empty()) return 0;
  const auto count = static_cast<int>(images.size());
  tileArray_ = CreateArray(edge, count);
  normalArray_ = CreateArray(edge, count);
  for (int layer = 0; layer < count; ++layer) {
    const SlotImage& image = images[static_cast<size_t>(layer)];
    // Slot 5 is also written into the vertex shader as tex == 5, so moving water to another slot
    // means changing both places.
    const bool water = image.slot == 5;
    const std::vector<uint8_t> albedo = ResampleNearest(image.rgba.data(), image.w, image.h, edge);
    const std::vector<uint8_t> normals = DeriveTileNormalMap(albedo, edge, water);
    // Both arrays use the same binding point, so each upload has to bind its own array first.
    gl::BindTexture(GL_TEXTURE_2D_ARRAY, tileArray_);
    glTexSubImage3D(GL_TEXTURE_2D_ARRAY, 0, 0, 0, layer, edge, edge, 1, GL_RGBA, GL_UNSIGNED_BYTE, albedo.data());
    gl::BindTexture(GL_TEXTURE_2D_ARRAY, normalArray_);
    glTexSubImage3D(GL_TEXTURE_2D_ARRAY, 0, 0, 0, layer, edge, edge, 1, GL_RGBA, GL_UNSIGNED_BYTE, normals.data());
    const auto slot = static_cast<size_t>(image.slot);
    tables.TileLayerOf[slot] = layer;
    // The alpha-tested flag moves a slot from pass 0 to pass 1 in the vertex shader. An
    // alphaTestedSlot outside the slot range simply matches nothing.
    tables.TileFlags[slot] = kTileFlagLoaded | (water ? kTileFlagWater : 0) |
                         (image.slot == alphaTestedSlot ? kTileFlagAlphaTested : 0);
  }
  // Runs after the layer loop because glGenerateMipmap builds the smaller levels from level 0 as
  // it is at that moment. Repeat wrapping is needed since texture coordinates keep growing across
  // the map.
  const auto finish = [](GLuint name, GLint minFilter, GLint magFilter) {
    gl::BindTexture(GL_TEXTURE_2D_ARRAY, name);
    glGenerateMipmap(GL_TEXTURE_2D_ARRAY);
    glTexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_MIN_FILTER, minFilter);
    glTexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_MAG_FILTER, magFilter);
    glTexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_WRAP_S, GL_REPEAT);
    glTexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_WRAP_T, GL_REPEAT);
  };
  // Colour starts with hard texels, though DrawTerrain sets these filters again by anisotropy.
  // Normals stay linear so that the lighting changes smoothly.
  finish(tileArray_, GL_NEAREST_MIPMAP_NEAREST, GL_NEAREST);
  finish(normalArray_, GL_LINEAR_MIPMAP_LINEAR, GL_LINEAR);
  return count;
}

// The grass counterpart of the tile build, with the same dense layers but no mipmaps or normals.
// It returns 0 and leaves no array when none of the names can be read, which makes DrawGrass do
// nothing.
int GpuTerrainRenderer::BuildTerrainGrassArray(const std::array<uint32_t, kTerrainTileSlots>& names,
                                        GpuTerrainTileTables& tables) {
  FollowCurrentContext();
  DeleteTexture(grassArray_);
  tables.ResetGrass();
  std::vector<SlotImage> images;
  int edge = 32;
  for (int t = 0; t < kTerrainTileSlots; ++t) {
    SlotImage image{t, 0, 0, {}};
    if (!ReadTexture(names[static_cast<size_t>(t)], image.w, image.h, image.rgba)) continue;
    edge = GrowArrayEdge(edge, image.w, image.h);
    images.push_back(std::move(image));
  }
  if (images.empty()) return 0;
  const auto count = static_cast<int>(images.size());
  grassArray_ = CreateArray(edge, count);
  for (int layer = 0; layer < count; ++layer) {
    const SlotImage& image = images[static_cast<size_t>(layer)];
    const std::vector<uint8_t> pixels = ResampleNearest(image.rgba.data(), image.w, image.h, edge);
    // No bind is needed in this loop: the array has stayed bound since CreateArray.
    glTexSubImage3D(GL_TEXTURE_2D_ARRAY, 0, 0, 0, layer, edge, edge, 1, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    tables.GrassLayerOf[static_cast<size_t>(image.slot)] = layer;
    // World height is twice the original image height, so a 32-texel image gives 64 units before
    // the shader's variation.
    tables.grassHeight[static_cast<size_t>(image.slot)] = static_cast<float>(image.h) * 2.0f;
  }
  glTexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_MAX_LEVEL, 0);
  // The strip continues sideways from tile to tile, so U repeats. V is clamped so that linear
  // filtering does not mix the root row into the blade tips.
  glTexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_WRAP_S, GL_REPEAT);
  glTexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  return count;
}

// The first call in a context allocates the texture; later calls overwrite its texels in place and
// keep the name and its parameters. The input is a full 256 by 256 RGBA image.
void GpuTerrainRenderer::UploadEnvironment(const uint8_t* rgba) {
  FollowCurrentContext();
  if (envMap_ == 0) {
    glGenTextures(1, &envMap_);
    gl::BindTexture(GL_TEXTURE_2D, envMap_);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, kCells, kCells, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, 0);
    return;
  }
  gl::BindTexture(GL_TEXTURE_2D, envMap_);
  glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, kCells, kCells, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
}

// Builds the program once per context. A failure is remembered, so calling this each frame does
// not recompile and log again; Reset or a context change allows another try. An override fragment
// shader has to accept the outputs of kTerrainVertex or the link fails.
bool GpuTerrainRenderer::EnsureTerrainProgram() {
  FollowCurrentContext();
  if (terrainProgram_ != 0) return true;
  if (terrainFailed_) return false;
  terrainProgram_ = BuildProgram(kTerrainVertex, fragmentOverride_ != nullptr ? fragmentOverride_ : kTerrainFragment);
  if (terrainProgram_ == 0) {
    terrainFailed_ = true;
    return false;
  }
  // Uniform locations belong to one linked program, so this follows each successful build.
  CachePbrUniforms(terrainProgram_);
  return true;
}

bool GpuTerrainRenderer::EnsureGrassProgram() {
  FollowCurrentContext();
  if (grassProgram_ != 0) return true;
  if (grassFailed_) return false;
  grassProgram_ = BuildProgram(kGrassVertex, kGrassFragment);
  grassFailed_ = grassProgram_ == 0;
  return !grassFailed_;
}

// Builds a quad per tile, 255 * 255 = 65025 in all, with 260100 vertices and 390150 indices.
// Vertices hold only the tile and a corner, so height or light changes never touch this buffer.
// Corners are not shared between tiles, because texture, layer and alpha are chosen per tile.
void GpuTerrainRenderer::EnsureMesh() {
  FollowCurrentContext();
  if (vao_ != 0) return;
  std::vector<uint16_t> vertices;
  vertices.reserve(static_cast<size_t>(kTiles) * kTiles * 16);
  std::vector<uint32_t> indices;
  indices.reserve(static_cast<size_t>(kTiles) * kTiles * 6);
  // The order runs around the tile in one direction, giving both triangles the same winding. Pass
  // 0 culls by that winding, so reordering the corners could make the ground vanish.
  static constexpr uint16_t kCorners[4][2] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
  for (int y = 0; y < kTiles; ++y) {
    for (int x = 0; x < kTiles; ++x) {
      // Four numbers make a vertex, so this is the index of the tile's first one. For the second
      // tile 16 / 4 = 4, giving triangles 4, 5, 6 and 4, 6, 7. The total exceeds 65535, hence
      // 32-bit indices.
      const auto b = static_cast<uint32_t>(vertices.size() / 4);
      for (const auto& c : kCorners) {
        vertices.insert(vertices.end(), {static_cast<uint16_t>(x), static_cast<uint16_t>(y), c[0], c[1]});
      }
      indices.insert(indices.end(), {b, b + 1, b + 2, b, b + 2, b + 3});
    }
  }
  glGenVertexArrays(1, &vao_);
  // Bound before the buffers because the vertex array records the attribute setup and the index
  // buffer; the draws then bind only this object.
  gl::BindVertexArray(vao_);
  glGenBuffers(1, &vertexBuffer_);
  gl::BindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
  gl::BufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(uint16_t)), vertices.data(),
                 GL_STATIC_DRAW);
  glEnableVertexAttribArray(0);
  // The integer variant is required for the uvec2 inputs; glVertexAttribPointer would convert the
  // values to float. A vertex is 8 bytes, with the corner at offset 4.
  glVertexAttribIPointer(0, 2, GL_UNSIGNED_SHORT, 8, nullptr);
  glEnableVertexAttribArray(1);
  glVertexAttribIPointer(1, 2, GL_UNSIGNED_SHORT, 8, reinterpret_cast<const void*>(static_cast<uintptr_t>(4)));
  glGenBuffers(1, &indexBuffer_);
  gl::BindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_);
  gl::BufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(uint32_t)), indices.data(),
                 GL_STATIC_DRAW);
  indexCount_ = static_cast<GLsizei>(indices.size());
}

// Needs the program, tile array and mesh to exist already, and silently draws nothing otherwise.
// It does not check the context itself. Program, texture, blend, depth and cull state are left
// changed, so callers who care hold a GpuTerrainStateGuard around it.
void GpuTerrainRenderer::DrawTerrain(const GpuTerrainFrame& frame, const GpuTerrainTileTables& tables) {
  if (terrainProgram_ == 0 || tileArray_ == 0 || vao_ == 0) return;
  const GLuint p = terrainProgram_;
  gl::UseProgram(p);
  for (int unit = 0; unit < 5; ++unit) {
    glActiveTexture(static_cast<GLenum>(GL_TEXTURE1 + unit));
    gl::BindTexture(GL_TEXTURE_2D, dataTextures_[unit]);
  }
  glActiveTexture(GL_TEXTURE6);
  gl::BindTexture(GL_TEXTURE_2D_ARRAY, tileArray_);
  // Anisotropy above 1 also switches the tiles from hard texels to trilinear filtering; at 1 or
  // below they keep nearest sampling.
  const bool linear = frame.anisotropy > 1.0f;
  glTexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_MIN_FILTER, linear ? GL_LINEAR_MIPMAP_LINEAR : GL_NEAREST_MIPMAP_NEAREST);
  glTexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_MAG_FILTER, linear ? GL_LINEAR : GL_NEAREST);
  if (linear && HasAnisotropicFiltering()) {
    glTexParameterf(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_MAX_ANISOTROPY_EXT, frame.anisotropy);
  }
  glActiveTexture(GL_TEXTURE7);
  gl::BindTexture(GL_TEXTURE_2D_ARRAY, normalArray_);
  glActiveTexture(GL_TEXTURE9);
  gl::BindTexture(GL_TEXTURE_2D, frame.envReady ? envMap_ : 0);
  // Back to unit 0, so that a later texture bind does not displace the map on unit 9.
  glActiveTexture(GL_TEXTURE0);

  // The frame's dynamic lights and the tiles' surface and category codes.
  ApplyTerrainMaterialUniforms(p, frame.projection, frame.view);
  glUniformMatrix4fv(glGetUniformLocation(p, "uProj"), 1, GL_FALSE, frame.projection);
  glUniformMatrix4fv(glGetUniformLocation(p, "uView"), 1, GL_FALSE, frame.view);
  SetDataSamplers(p);
  SetUniformInt(p, "uTiles", 6);
  SetUniformInt(p, "uNormals", 7);
  SetUniformInt(p, "sEnvMap", 9);
  SetUniformInt(p, "sEnvReady", frame.envReady ? 1 : 0);
  // The count is in vec2 elements, while the table stores the two scales of a slot side by side as
  // separate floats.
  glUniform2fv(glGetUniformLocation(p, "uUvScale"), kTerrainTileSlots, tables.TileUvScale.data());
  glUniform1iv(glGetUniformLocation(p, "uTexFlags"), kTerrainTileSlots, tables.TileFlags.data());
  glUniform1iv(glGetUniformLocation(p, "uLayerOf"), kTerrainTileSlots, tables.TileLayerOf.data());
  SetUniformFloat(p, "uWaterMove", frame.waterMove);
  SetUniformFloat(p, "uWindSpeed", frame.windSpeed);
  SetUniformFloat(p, "uWindK", frame.windK);
  SetUniformFloat(p, "uWindAmp", frame.windAmp);
  SetUniformInt(p, "uBattleCastle", frame.battleCastle ? 1 : 0);
  SetUniformInt(p, "uPbr", frame.pbr ? 1 : 0);
  glUniform3fv(glGetUniformLocation(p, "uCameraPos"), 1, frame.cameraPos);
  glUniform3fv(glGetUniformLocation(p, "uCameraForward"), 1, frame.cameraForward);
  glUniform3fv(glGetUniformLocation(p, "uSunPos"), 1, frame.sunPos);
  SetFogUniforms(p);

  gl::BindVertexArray(vao_);
  glEnable(GL_DEPTH_TEST);
  // Pass 2 redraws the same triangles as the base, so its depths are equal. With GL_LESS the
  // overlays would be rejected.
  glDepthFunc(GL_LEQUAL);
  glDepthMask(GL_TRUE);
  glDisable(GL_ALPHA_TEST);
  // The full mesh is drawn three times and the vertex shader picks the tiles. Take opaque slot 2
  // under slot 7, both loaded, with corner alphas 0, 0.5, 1 and 1: pass 0 draws slot 2, pass 1
  // skips the tile, and pass 2 blends slot 7 over it. Overlays must come last, as they blend with
  // the base already in the framebuffer.
  for (int pass = 0; pass < 3; ++pass) {
    SetUniformInt(p, "uPass", pass);
    if (pass == 0) {
      glDisable(GL_BLEND);
      glEnable(GL_CULL_FACE);
    } else {
      glEnable(GL_BLEND);
      glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
      glDisable(GL_CULL_FACE);
    }
    gl::DrawElements(GL_TRIANGLES, indexCount_, GL_UNSIGNED_INT, nullptr);
  }
}

// Reuses the terrain mesh, so EnsureMesh must have run, and the data textures must be filled for
// the vertex stage. As in DrawTerrain, a missing object means nothing is drawn.
void GpuTerrainRenderer::DrawGrass(const GpuGrassFrame& frame, const GpuTerrainTileTables& tables) {
  if (grassProgram_ == 0 || grassArray_ == 0 || vao_ == 0) return;
  const GLuint p = grassProgram_;
  gl::UseProgram(p);
  for (int unit = 0; unit < 5; ++unit) {
    glActiveTexture(static_cast<GLenum>(GL_TEXTURE1 + unit));
    gl::BindTexture(GL_TEXTURE_2D, dataTextures_[unit]);
  }
  glActiveTexture(GL_TEXTURE6);
  gl::BindTexture(GL_TEXTURE_2D_ARRAY, grassArray_);
  glActiveTexture(GL_TEXTURE0);
  glUniformMatrix4fv(glGetUniformLocation(p, "uProj"), 1, GL_FALSE, frame.projection);
  glUniformMatrix4fv(glGetUniformLocation(p, "uView"), 1, GL_FALSE, frame.view);
  SetDataSamplers(p);
  SetUniformInt(p, "uGrass", 6);
  glUniform1iv(glGetUniformLocation(p, "uGrassLayer"), kTerrainTileSlots, tables.GrassLayerOf.data());
  glUniform1fv(glGetUniformLocation(p, "uGrassHeight"), kTerrainTileSlots, tables.grassHeight.data());
  // Expects 256 floats, one per tile row. With null the program keeps the offsets from the last
  // upload, which are zero right after linking.
  if (frame.rowOffsets != nullptr) glUniform1fv(glGetUniformLocation(p, "uRowU"), 256, frame.rowOffsets);
  SetUniformFloat(p, "uWindSpeed", frame.windSpeed);
  SetUniformFloat(p, "uWindScale", frame.windScale);
  SetUniformFloat(p, "uWindK", frame.windK);
  SetUniformFloat(p, "uAlphaRef", 0.12f);
  SetFogUniforms(p);
  gl::BindVertexArray(vao_);
  glEnable(GL_BLEND);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  // Strips are flat and seen from both sides, so culling would hide them from half of the view
  // directions.
  glDisable(GL_CULL_FACE);
  glDepthMask(GL_TRUE);
  gl::DrawElements(GL_TRIANGLES, indexCount_, GL_UNSIGNED_INT, nullptr);
}

bool GpuTerrainRenderer::InCurrentContext() const { return context_ == platform::CurrentGLContextId(); }

// On a context change the old names are forgotten rather than deleted, since deleting them here
// would hit objects of the new context. While the context stays the same this costs one
// comparison.
void GpuTerrainRenderer::FollowCurrentContext() {
  const uint64_t current = platform::CurrentGLContextId();
  if (current == context_) return;
  ForgetObjects();
  context_ = current;
}

// Makes no GL calls, so it works whatever context is current. Clearing the failure marks lets the
// programs be tried again; the fragment override is kept.
void GpuTerrainRenderer::ForgetObjects() {
  for (GLuint& name : dataTextures_) name = 0;
  tileArray_ = normalArray_ = grassArray_ = envMap_ = 0;
  terrainProgram_ = grassProgram_ = 0;
  terrainFailed_ = grassFailed_ = false;
  vao_ = vertexBuffer_ = indexBuffer_ = 0;
  indexCount_ = 0;
}

// Deletes the objects only if their own context is current; otherwise the names are just dropped.
// The renderer can be used again afterwards, once the textures, programs and mesh are rebuilt.
void GpuTerrainRenderer::Reset() {
  if (InCurrentContext()) {
    for (GLuint& name : dataTextures_) DeleteTexture(name);
    DeleteTexture(tileArray_);
    DeleteTexture(normalArray_);
    DeleteTexture(grassArray_);
    DeleteTexture(envMap_);
    if (terrainProgram_ != 0) glDeleteProgram(terrainProgram_);
    if (grassProgram_ != 0) glDeleteProgram(grassProgram_);
    if (vao_ != 0) glDeleteVertexArrays(1, &vao_);
    if (vertexBuffer_ != 0) glDeleteBuffers(1, &vertexBuffer_);
    if (indexBuffer_ != 0) glDeleteBuffers(1, &indexBuffer_);
  }
  ForgetObjects();
  context_ = 0;
}

// Saves the state on construction for the destructor to put back, so its scope should enclose the
// uploads and draws. Units 0 to 9 are covered because DrawTerrain binds up to unit 9. The queries
// can stall some drivers, so one guard around several calls is cheaper than one for each.
GpuTerrainStateGuard::GpuTerrainStateGuard() {
  glGetIntegerv(GL_CURRENT_PROGRAM, &program_);
  glGetIntegerv(GL_VERTEX_ARRAY_BINDING, &vertexArray_);
  glGetIntegerv(GL_ARRAY_BUFFER_BINDING, &arrayBuffer_);
  glGetIntegerv(GL_ACTIVE_TEXTURE, &activeTexture_);
  for (int unit = 0; unit < 10; ++unit) {
    glActiveTexture(static_cast<GLenum>(GL_TEXTURE0 + unit));
    glGetIntegerv(GL_TEXTURE_BINDING_2D, &textures2D_[unit]);
    glGetIntegerv(GL_TEXTURE_BINDING_2D_ARRAY, &texturesArray_[unit]);
  }
  // The loop moved the active unit; this returns it, so that creating the guard changes nothing by
  // itself.
  glActiveTexture(static_cast<GLenum>(activeTexture_));
  glGetIntegerv(GL_BLEND_SRC_RGB, &blendSrcRgb_);
  glGetIntegerv(GL_BLEND_DST_RGB, &blendDstRgb_);
  glGetIntegerv(GL_BLEND_SRC_ALPHA, &blendSrcAlpha_);
  glGetIntegerv(GL_BLEND_DST_ALPHA, &blendDstAlpha_);
  glGetIntegerv(GL_DEPTH_FUNC, &depthFunc_);
  blend_ = glIsEnabled(GL_BLEND);
  cull_ = glIsEnabled(GL_CULL_FACE);
  depthTest_ = glIsEnabled(GL_DEPTH_TEST);
  alphaTest_ = glIsEnabled(GL_ALPHA_TEST);
  glGetBooleanv(GL_DEPTH_WRITEMASK, &depthMask_);
  glGetIntegerv(GL_UNPACK_ALIGNMENT, &unpackAlignment_);
}

// Must run with the same context current as the constructor, because the saved names mean nothing
// in another one.
GpuTerrainStateGuard::~GpuTerrainStateGuard() {
  const auto set = [](GLenum cap, GLboolean on) {
    if (on == GL_TRUE) glEnable(cap); else glDisable(cap);
  };
  gl::UseProgram(static_cast<GLuint>(program_));
  // The index buffer has no saved field of its own: its binding is part of the vertex array and
  // returns with it.
  gl::BindVertexArray(static_cast<GLuint>(vertexArray_));
  gl::BindBuffer(GL_ARRAY_BUFFER, static_cast<GLuint>(arrayBuffer_));
  for (int unit = 0; unit < 10; ++unit) {
    glActiveTexture(static_cast<GLenum>(GL_TEXTURE0 + unit));
    gl::BindTexture(GL_TEXTURE_2D_ARRAY, static_cast<GLuint>(texturesArray_[unit]));
    gl::BindTexture(GL_TEXTURE_2D, static_cast<GLuint>(textures2D_[unit]));
  }
  glActiveTexture(static_cast<GLenum>(activeTexture_));
  // The draws call glBlendFunc, which overwrites the colour and alpha factors together. Restoring
  // them separately preserves callers that use different factors for the two.
  glBlendFuncSeparate(static_cast<GLenum>(blendSrcRgb_), static_cast<GLenum>(blendDstRgb_),
                      static_cast<GLenum>(blendSrcAlpha_), static_cast<GLenum>(blendDstAlpha_));
  glDepthFunc(static_cast<GLenum>(depthFunc_));
  set(GL_BLEND, blend_);
  set(GL_CULL_FACE, cull_);
  set(GL_DEPTH_TEST, depthTest_);
  set(GL_ALPHA_TEST, alphaTest_);
  glDepthMask(depthMask_);
  // The upload methods leave this at 4, so a caller using another alignment gets its value back
  // only here.
  glPixelStorei(GL_UNPACK_ALIGNMENT, unpackAlignment_);
}

}  // namespace qx::client::graphics
