/*
 * Builds the skinned model programs and feeds them per draw, and also uploads queued models and
 * classifies their material. InitPrograms links a full lit program, a plain one without texture
 * generation and fog, and a shadow program, each preferably in a form that can fetch bones from a
 * buffer texture. A draw then calls UseProgram, SetMatrices and SetDrawState in that order, since
 * the later calls write to the current mode's uniforms and the material reads the cached matrices.
 * Cached values suppress repeated uniform calls, so uniforms changed elsewhere would go unnoticed.
 */
#include "renderer/SkinnedModelShader.h"

#include <cmath>
#include <cstdio>
#include <cstring>

#include <functional>

#include "app/DebugConsole.h"
#include "app/SceneId.h"
#include "assets/BMD.h"
#include "assets/ModelManager.h"
#include "graphics/BlendModes.h"
#include "graphics/GL.h"
#include "graphics/GLStateCache.h"
#include "graphics/MaterialHooks.h"
#include "renderer/ModelDrawCommand.h"
#include "renderer/ModelGpuBuffers.h"
#include "graphics/ProjectionState.h"
#include "platform/ClientLogWrite.h"

namespace qx::client::graphics {

// ---- Shader texts ------------------------------------------------------------

const char* const kSkinnedMainVertexSource = R"(
#version 330
layout(location = 0) in vec3 aPos;
layout(location = 1) in vec3 aNorm;
layout(location = 2) in vec2 aTex;
layout(location = 3) in uint aBone;
layout(location = 4) in vec3 aInstanceBodyOrigin;
layout(location = 5) in vec4 aInstanceBodyLight;
layout(location = 6) in vec4 aInstanceLightPosition;
uniform mat4 uProj;
uniform mat4 uView;
uniform mat4 u_Bones[200];
uniform vec3 u_BodyOrigin;
uniform bool u_UseInstanceBodyOrigin;
uniform bool u_UseInstanceLight;
uniform vec4 u_BodyLight;
uniform vec4 u_LightPosition;
uniform bool u_enableLight;
out vec4 v_color;
out vec3 v_normal;
out vec2 v_uv;
out float v_fog_distance;
void main() {
  int idx = int(aBone) / 3;
  mat4 bone = u_Bones[idx];
  vec4 worldPos = bone * vec4(aPos, 1.0);
  worldPos.xyz += u_UseInstanceBodyOrigin ? aInstanceBodyOrigin : u_BodyOrigin;
  vec4 viewPos = uView * worldPos;
  gl_Position = uProj * viewPos;
  vec3 normal = normalize(mat3(bone) * aNorm);
  v_normal = normal;
  vec4 bodyLight = u_UseInstanceLight ? aInstanceBodyLight : u_BodyLight;
  vec4 lightPosition = u_UseInstanceLight ? aInstanceLightPosition : u_LightPosition;
  vec4 color = bodyLight;
  if (u_enableLight) {
    float luminosity = max(dot(v_normal, lightPosition.xyz) * 0.8 + 0.4, 0.2);
    color = vec4(bodyLight.rgb * luminosity, bodyLight.a);
  }
  vec4 final_color = color;
  v_color = min(final_color, 1.0);
  v_uv = aTex;
  v_fog_distance = abs(viewPos.z);
}
)";

// A chromeMode of 100 or more adds clamping to the mode below it: 103 generates coordinates as
// mode 3 and discards fragments outside 0..1. Linear fog from 1000 to 3000 gives factor 0.5 at
// distance 2000, an even mix with the fog colour. PLAIN_SURFACE cuts out the generation, the
// clamping and the fog, leaving texture times vertex colour.
const char* const kSkinnedMainFragmentSource = R"(
#version 330 core
in vec4 v_color;
in vec3 v_normal;
in vec2 v_uv;
in float v_fog_distance;
uniform sampler2D uTexture;
uniform int u_chromeMode;
uniform float u_wave1;
uniform float u_wave2;
uniform vec3 u_chromeL;
uniform vec2 u_BlendMeshTexCoord;
uniform int u_fog_enabled;
uniform int u_fog_mode;
uniform vec4 u_fog_color;
uniform float u_fog_density;
uniform float u_fog_start;
uniform float u_fog_end;
out vec4 FragColor;
void main() {
  vec2 uv = v_uv;
#ifndef PLAIN_SURFACE
  int chromeMode = u_chromeMode;
  bool clampUv = false;
  if (chromeMode >= 100) { clampUv = true; chromeMode -= 100; }
  vec3 n = v_normal;
  float w1 = u_wave1;
  float w2 = u_wave2;
  vec3 L = u_chromeL;
  float d = dot(n, L);
  if (chromeMode == 1) uv = vec2(n.z * 0.5 + w1, n.y * 0.5 + w1 * 2.0);
  else if (chromeMode == 2) uv = vec2((n.z + n.x) * 0.8 + w2 * 2.0, (n.y + n.x) * 1.0 + w2 * 3.0);
  else if (chromeMode == 3) uv = vec2(d, 1.0 - d);
  else if (chromeMode == 4) uv = vec2(d + (n.y * 0.5 + L.y * 3.0), (1.0 - d) - (n.z * 0.5 + w1 * 3.0));
  else if (chromeMode == 5) uv = vec2(d + (n.y * 3.0 + L.y * 5.0), 1.0 - d - (n.z * 2.5 + w1));
  else if (chromeMode == 6) uv = vec2((n.z + n.x) * 0.8 + w2 * 2.0);
  else if (chromeMode == 7) uv = vec2((n.z + n.x) * 0.8 + w1);
  else if (chromeMode == 8) uv = vec2(n.x, n.y);
  else if (chromeMode == 9) uv = vec2((n.z + n.x) * 0.8 + w1 * 2.0, (n.y + n.x) * 1.0 + w1 * 3.0);
  else if (chromeMode == 10) uv = vec2(n.x * v_uv.x, n.y * v_uv.y);
  else if (chromeMode != 0) uv = vec2(n.z * 0.5 + 0.2, n.y * 0.5 + 0.5);
#endif
  uv += u_BlendMeshTexCoord;
#ifndef PLAIN_SURFACE
  if (clampUv && (uv.x < 0.0 || uv.x > 1.0 || uv.y < 0.0 || uv.y > 1.0)) discard;
#endif
  vec4 tex = texture(uTexture, uv);
  vec4 color = tex * v_color;
#ifndef PLAIN_SURFACE
  if (u_fog_enabled != 0) {
    float factor;
    if (u_fog_mode == 0) factor = clamp((u_fog_end - v_fog_distance) / max(u_fog_end - u_fog_start, 0.0001), 0.0, 1.0);
    else if (u_fog_mode == 1) factor = clamp(exp(-u_fog_density * v_fog_distance), 0.0, 1.0);
    else factor = clamp(exp(-pow(u_fog_density * v_fog_distance, 2.0)), 0.0, 1.0);
    color.rgb = mix(u_fog_color.rgb, color.rgb, factor);
  }
#endif
  FragColor = color;
}
)";

// Flattens the model onto a plane 0.5 above its body origin and shifts x with height. A vertex at
// (0, 0, 100) relative to the origin moves by 100 * 2000 / -3900, about -51.3 in x, while y is
// kept. The origin is taken off before this and added back after, so the shape does not depend on
// where the model stands.
const char* const kSkinnedShadowVertexSource = R"(
#version 330
layout(location = 0) in vec3 aPos;
layout(location = 1) in vec3 aNorm;
layout(location = 2) in vec2 aTex;
layout(location = 3) in uint aBone;
layout(location = 4) in vec3 aInstanceBodyOrigin;
uniform mat4 uProj;
uniform mat4 uView;
uniform mat4 u_Bones[200];
uniform vec3 u_BodyOrigin;
uniform bool u_UseInstanceBodyOrigin;
void main() {
  int idx = int(aBone) / 3;
  mat4 bone = u_Bones[idx];
  vec4 worldPos = bone * vec4(aPos, 1.0);
  vec3 o = u_UseInstanceBodyOrigin ? aInstanceBodyOrigin : u_BodyOrigin;
  vec3 p = worldPos.xyz - o;
  p.x += p.z * (p.x + 2000.0) / (p.z - 4000.0);
  p.z = 0.5;
  worldPos.xyz = p + o;
  gl_Position = uProj * uView * worldPos;
}
)";

// Draws black with only the alpha of the body light, which is why SetDrawState sends zero for the
// other three components.
const char* const kSkinnedShadowFragmentSource = R"(
#version 330 core
uniform vec4 u_BodyLight;
out vec4 FragColor;
void main() {
  FragColor = vec4(0.0, 0.0, 0.0, u_BodyLight.a);
}
)";

namespace {

// A uniform a program must have, and the console text when it is absent.
struct UniformLookup {
  // A pointer to member, so that one loop can fill any chosen set of locations from a table.
  GLint UniformLocations::*field;
  const char* name;
  const char* message;
};

// These lines are searched for in the shader texts and must match them character for character. If
// the bones declaration or the bone line changes in only one place, no pose-bank form can be built
// and the plain text is linked instead.
constexpr const char* kBonesDeclaration = "uniform mat4 u_Bones[200];";
constexpr const char* kBoneLine = "mat4 bone = u_Bones[idx];";
constexpr const char* kOriginLine = "worldPos.xyz += u_UseInstanceBodyOrigin ? aInstanceBodyOrigin : u_BodyOrigin;";
constexpr const char* kBodyLightLine = "vec4 bodyLight = u_UseInstanceLight ? aInstanceBodyLight : u_BodyLight;";
constexpr const char* kLightPositionLine =
    "vec4 lightPosition = u_UseInstanceLight ? aInstanceLightPosition : u_LightPosition;";

// Starts with a line break because it is inserted directly behind the bones declaration. The
// stride counts texels, four per bone: instance 3 with stride 240 starts at texel 720, and its
// bone 2 at 728. A table start of -1 means there is no record table.
constexpr const char* kPoseBankDeclarations =
    "\nuniform bool u_UsePoseBank;\n"
    "uniform samplerBuffer u_PoseBones;\n"
    "uniform int u_PoseStride;\n"
    "uniform int u_PoseTable;\n"
    "uniform bool u_UseRecord;\n"
    "layout(location = 7) in uint aRecord;";

// The record's first texel (origin and palette start) is read once and
// serves both the bone lookup and the origin.
constexpr const char* kPoseBankBoneLookup =
    "int vlRecord = u_UseRecord ? int(aRecord) : gl_InstanceID;\n"
    "  bool vlTable = u_UsePoseBank && u_PoseTable >= 0;\n"
    "  vec4 vlPlace = vlTable ? texelFetch(u_PoseBones, u_PoseTable + vlRecord * 3) : vec4(0.0);\n"
    "  mat4 bone;\n"
    "  if (u_UsePoseBank) {\n"
    "    int vlStart = vlTable ? int(vlPlace.w) : gl_InstanceID * u_PoseStride;\n"
    "    int vlBase = vlStart + idx * 4;\n"
    "    bone = mat4(texelFetch(u_PoseBones, vlBase), texelFetch(u_PoseBones, vlBase + 1),\n"
    "                texelFetch(u_PoseBones, vlBase + 2), texelFetch(u_PoseBones, vlBase + 3));\n"
    "  } else {\n"
    "    bone = u_Bones[idx];\n"
    "  }";

// A table record has three texels: origin with the palette start in w, body light, light position.
// With the table at 4000, record 5 occupies texels 4015 to 4017. Without a table the expression
// falls back to the attribute or the uniform.
constexpr const char* kTableOriginLine =
    "worldPos.xyz += vlTable ? vlPlace.xyz : (u_UseInstanceBodyOrigin ? aInstanceBodyOrigin : u_BodyOrigin);";
constexpr const char* kTableBodyLightLine =
    "vec4 bodyLight = vlTable ? texelFetch(u_PoseBones, u_PoseTable + vlRecord * 3 + 1)\n"
    "                  : (u_UseInstanceLight ? aInstanceBodyLight : u_BodyLight);";
constexpr const char* kTableLightPositionLine =
    "vec4 lightPosition = vlTable ? texelFetch(u_PoseBones, u_PoseTable + vlRecord * 3 + 2)\n"
    "                  : (u_UseInstanceLight ? aInstanceLightPosition : u_LightPosition);";

// Position of the only occurrence of what, npos when absent or repeated.
size_t FindOnce(const std::string& text, const char* what) {
  // The second search starts one character later, so a repeated line gives npos: replacing just
  // one of two would leave a shader half converted.
  const size_t first = text.find(what);
  if (first == std::string::npos) return std::string::npos;
  if (text.find(what, first + 1) != std::string::npos) return std::string::npos;
  return first;
}

// Leaves the text alone when the line is absent. The shadow shader relies on this, as it has no
// light lines and writes its origin differently.
void ReplaceFirst(std::string& text, const char* what, const char* with) {
  const size_t at = text.find(what);
  if (at != std::string::npos) text.replace(at, std::strlen(what), with);
}

// Compares bytes, so 0.0 and -0.0 count as different; that costs one extra upload and nothing
// else.
bool Equal16(const float* a, const float* b) { return std::memcmp(a, b, sizeof(float) * 16) == 0; }

// GL returns -1 for a name that is not an active uniform, which the tests for negative locations
// throughout rely on.
GLint FindUniform(GLuint program, const char* name) { return glGetUniformLocation(program, name); }

}  // namespace

// Gives an empty string when the text has no complete version line or no section to cut, so the
// caller never links a plain form identical to the full one.
std::string BuildPlainSurfaceSource(const char* text) {
  if (text == nullptr) return {};
  std::string out(text);
  const size_t version = out.find("#version");
  const size_t lineEnd = version == std::string::npos ? std::string::npos : out.find('\n', version);
  if (lineEnd == std::string::npos || out.find("#ifndef PLAIN_SURFACE") == std::string::npos) return {};
  // GLSL wants the version directive ahead of other directives, so the define goes on the line
  // after it.
  out.insert(lineEnd + 1, "#define PLAIN_SURFACE\n");
  return out;
}

// Turns a skinned vertex shader into one that can read bones from the pose bank. The result still
// handles the ordinary u_Bones path when u_UsePoseBank is off. An empty result means an anchor
// line was missing or repeated.
std::string BuildPoseBankShaderSource(const char* text) {
  if (text == nullptr) return {};
  std::string out(text);
  const size_t u = FindOnce(out, kBonesDeclaration);
  const size_t t = FindOnce(out, kBoneLine);
  if (u == std::string::npos || t == std::string::npos) return {};
  // The bone line is replaced before the declarations are inserted because it lies further down
  // the text. Inserting first would shift it and make position t stale.
  out.replace(t, std::strlen(kBoneLine), kPoseBankBoneLookup);
  out.insert(u + std::strlen(kBonesDeclaration), kPoseBankDeclarations);
  // These three replacements are optional, unlike the two anchors above: a text without the lines
  // keeps its own origin and light code.
  ReplaceFirst(out, kOriginLine, kTableOriginLine);
  ReplaceFirst(out, kBodyLightLine, kTableBodyLightLine);
  ReplaceFirst(out, kLightPositionLine, kTableLightPositionLine);
  return out;
}

// Compiles one stage and returns 0 on failure, with the shader object deleted and the log written.
GLuint PoseBankShaderCompile(GLenum stage, const char* text, bool inject) {
  const GLuint shader = glCreateShader(stage);
  if (shader == 0) return 0;
  // When injection is not wanted or reports false, the unmodified text is compiled into the same
  // shader object.
  if (!inject || !CompileInjectedShader(shader, stage, text)) {
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
  }
  GLint status = GL_FALSE;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &status);
  if (status == GL_TRUE) return shader;
  char log[1024] = {};
  glGetShaderInfoLog(shader, sizeof(log), nullptr, log);
  std::printf("SHADER COMPILE ERROR:\n%s\n", log);
  ClientLogWrite("[PoseBankShaderCompile] type=%u error=%s\r\n", static_cast<unsigned>(stage), log);
  glDeleteShader(shader);
  return 0;
}

// Links two stages into a program, or returns 0 with everything it created deleted.
GLuint PoseBankShaderLink(const char* vertexText, const char* fragmentText, bool inject) {
  const GLuint vertex = PoseBankShaderCompile(GL_VERTEX_SHADER, vertexText, inject);
  if (vertex == 0) return 0;
  const GLuint fragment = PoseBankShaderCompile(GL_FRAGMENT_SHADER, fragmentText, inject);
  if (fragment == 0) {
    glDeleteShader(vertex);
    return 0;
  }
  const GLuint program = glCreateProgram();
  glAttachShader(program, vertex);
  glAttachShader(program, fragment);
  glLinkProgram(program);
  GLint status = GL_FALSE;
  glGetProgramiv(program, GL_LINK_STATUS, &status);
  // Deleting an attached shader only marks it; GL frees it together with the program, so this is
  // right for both link results.
  glDeleteShader(vertex);
  glDeleteShader(fragment);
  if (status == GL_TRUE) {
    CachePbrUniforms(program);
    return program;
  }
  char log[1024] = {};
  glGetProgramInfoLog(program, sizeof(log), nullptr, log);
  ClientLogWrite("[PoseBankShaderLink] error=%s\r\n", log);
  glDeleteProgram(program);
  return 0;
}

// One shared context for the model being drawn. ClassifyModelMaterial reads its flags, level and
// option, so they must be set before a command is classified.
ModelMaterialContext& GetModelMaterialContext() {
  static ModelMaterialContext context;
  return context;
}

SkinnedModelShader& GetSkinnedModelShader() {
  static SkinnedModelShader shader;
  return shader;
}

// ---- Program setup -----------------------------------------------------------

void SkinnedModelShader::InitPrograms() {
  // Needs a current GL context. Both steps end with no program bound and no current mode.
  PoseBankInit();
  PoseBankShadowInit();
}

namespace {

// Links the pose-bank form of vertexText, falling back to the plain text.
GLuint LinkWithFallback(const char* vertexText, const char* fragmentText, size_t& variantBytes, bool inject) {
  // An empty variant leaves variantBytes at 0, which tells in the log that no pose-bank text could
  // be built, as opposed to one that failed to link.
  const std::string variant = BuildPoseBankShaderSource(vertexText);
  variantBytes = variant.size();
  GLuint program = 0;
  if (!variant.empty()) program = PoseBankShaderLink(variant.c_str(), fragmentText, inject);
  if (program == 0) program = PoseBankShaderLink(vertexText, fragmentText, inject);
  return program;
}

// Registers the program's pose-bank uniforms when it has the three that matter.
void RegisterPoseBank(PoseBankRegistration& bank, GLuint program, GLint use, GLint stride, GLint sampler,
                      GLint table) {
  // Expects the program to be current, since glUniform1i writes to the bound one. Without all
  // three locations the registration stays empty, and SetPoseBank then reports false.
  if (use < 0 || stride < 0 || sampler < 0) return;
  bank.program = program;
  bank.usePoseBank = use;
  bank.poseStride = stride;
  // The bone texels are read from texture unit 1, because unit 0 holds the surface texture.
  glUniform1i(sampler, 1);
  glUniform1i(use, 0);
  glUniform1i(stride, 0);
  // The table is optional. Its uniform would start at 0, a valid table start, so it is set to -1
  // explicitly.
  if (table >= 0) {
    bank.poseTable = table;
    glUniform1i(table, -1);
    bank.cachedPoseTable = -1;
  }
}

// The pose-bank uniforms of a linked program.
struct PoseBankUniforms {
  GLint use = -1, stride = -1, sampler = -1, table = -1;
};

// Links a skinned program and makes it current; 0 (logged) on failure.
GLuint LinkSkinnedProgram(const char* vertexText, const char* fragmentText, size_t& variantBytes,
                          PoseBankUniforms& uniforms, bool inject = true) {
  const GLuint program = LinkWithFallback(vertexText, fragmentText, variantBytes, inject);
  if (program == 0) {
    DebugConsoleWrite(GetDebugConsole(), 5, "ERROR EN LA CARGA SHADER");
    ClientLogWrite("ERROR EN LA CARGA SHADER\r\n");
    return 0;
  }
  // Left bound on purpose, as the callers write starting values into uniforms straight after. They
  // bind program 0 when done.
  gl::UseProgram(program);
  uniforms.use = FindUniform(program, "u_UsePoseBank");
  uniforms.stride = FindUniform(program, "u_PoseStride");
  uniforms.sampler = FindUniform(program, "u_PoseBones");
  uniforms.table = FindUniform(program, "u_PoseTable");
  return program;
}

// Looks every uniform of the table up; a missing one is told on the console.
template <size_t N>
UniformLocations FindLocations(GLuint program, const UniformLookup (&lookups)[N]) {
  UniformLocations locations;
  for (const UniformLookup& lookup : lookups) {
    // A missing uniform is reported but does not fail the program; its location stays negative and
    // the senders skip it.
    locations.*lookup.field = FindUniform(program, lookup.name);
    if (locations.*lookup.field < 0) DebugConsoleWrite(GetDebugConsole(), 5, "%s", lookup.message);
  }
  return locations;
}

}  // namespace

namespace {

// The lit program's uniforms; a plain-surface form has none of the texture
// generation and fog uniforms, so those are looked up quietly there.
constexpr UniformLookup kMainLookups[] = {
    {&UniformLocations::uProj, "uProj", "ERROR EN LA CARGA loc01.ProjMatrix"},
    {&UniformLocations::uView, "uView", "ERROR EN LA CARGA loc01.ViewMatrix"},
    {&UniformLocations::uBones, "u_Bones", "ERROR EN LA CARGA loc01.uBones"},
    {&UniformLocations::uBodyLight, "u_BodyLight", "ERROR EN LA CARGA loc01.BodyLight"},
    {&UniformLocations::uLightPosition, "u_LightPosition", "ERROR EN LA CARGA loc01.LightPosition"},
    {&UniformLocations::uBlendMeshTexCoord, "u_BlendMeshTexCoord", "ERROR EN LA CARGA loc01.uBlendTexCoord"},
    {&UniformLocations::uEnableLight, "u_enableLight", "ERROR EN LA CARGA loc01.uEnableLight"},
    {&UniformLocations::uBodyOrigin, "u_BodyOrigin", "ERROR EN LA CARGA loc01.uBodyOrigin"},
    {&UniformLocations::uUseInstanceBodyOrigin, "u_UseInstanceBodyOrigin",
     "ERROR EN LA CARGA loc01.uUseInstanceBodyOrigin"},
    {&UniformLocations::uTexture, "uTexture", "ERROR EN LA CARGA loc01.uTexture"},
};
// Kept apart from the main table because PLAIN_SURFACE compiles these uniforms out, and looking
// them up there would report ten expected absences as errors.
constexpr UniformLookup kSurfaceLookups[] = {
    {&UniformLocations::uChromeMode, "u_chromeMode", "ERROR EN LA CARGA loc01.uChromeMode"},
    {&UniformLocations::uWave1, "u_wave1", "ERROR EN LA CARGA loc01.uWave1"},
    {&UniformLocations::uWave2, "u_wave2", "ERROR EN LA CARGA loc01.uWave2"},
    {&UniformLocations::uChromeL, "u_chromeL", "ERROR EN LA CARGA loc01.uChromePragma"},
    {&UniformLocations::uFogEnabled, "u_fog_enabled", "ERROR EN LA CARGA loc01.FogEnabled"},
    {&UniformLocations::uFogMode, "u_fog_mode", "ERROR EN LA CARGA loc01.FogMode"},
    {&UniformLocations::uFogColor, "u_fog_color", "ERROR EN LA CARGA loc01.FogColor"},
    {&UniformLocations::uFogDensity, "u_fog_density", "ERROR EN LA CARGA loc01.FogDensity"},
    {&UniformLocations::uFogStart, "u_fog_start", "ERROR EN LA CARGA loc01.FogStart"},
    {&UniformLocations::uFogEnd, "u_fog_end", "ERROR EN LA CARGA loc01.FogEnd"},
};

// Links one form of the lit program and registers its pose bank, record and
// instance light; the form's program stays 0 when the link failed.
void LinkMainForm(SkinnedMainForm& form, const char* fragmentText, bool plainSurface) {
  // Starts from defaults, so a failed link leaves no locations or cached values of an earlier
  // program behind.
  form = SkinnedMainForm{};
  size_t variantBytes = 0;
  PoseBankUniforms bank;
  // The plain form is the classic text itself: it stands in only while no
  // injected term takes part (MainModeFor).
  form.program = LinkSkinnedProgram(kSkinnedMainVertexSource, fragmentText, variantBytes, bank, !plainSurface);
  if (form.program == 0) return;
  ClientLogWrite("[PoseBankInit] glew330=%d variantBytes=%u program=%u mode=%d stride=%d sampler=%d plain=%d\r\n",
                 GLEW_VERSION_3_3 ? 1 : 0, static_cast<unsigned>(variantBytes), form.program, bank.use, bank.stride,
                 bank.sampler, plainSurface ? 1 : 0);
  RegisterPoseBank(form.bank, form.program, bank.use, bank.stride, bank.sampler, bank.table);
  // The record number only chooses a row of the table, so without a table the switch is not
  // registered and SetUseRecord refuses to turn it on.
  if (form.bank.program != 0 && form.bank.poseTable >= 0) {
    const GLint record = FindUniform(form.program, "u_UseRecord");
    if (record >= 0) {
      form.bank.useRecord = record;
      glUniform1i(record, 0);
    }
  }
  form.locations = FindLocations(form.program, kMainLookups);
  // Negative locations make SetDrawState skip the chrome and wave uniforms in the plain form, so
  // it needs no separate code.
  if (plainSurface) {
    for (const UniformLookup& lookup : kSurfaceLookups) form.locations.*lookup.field = -1;
  } else {
    const UniformLocations surface = FindLocations(form.program, kSurfaceLookups);
    for (const UniformLookup& lookup : kSurfaceLookups) form.locations.*lookup.field = surface.*lookup.field;
  }
  form.instanceLight = FindUniform(form.program, "u_UseInstanceLight");
  // The uniform and its cached value start out equal at 0; SetUseInstanceLight only writes on a
  // difference.
  if (form.instanceLight >= 0) glUniform1i(form.instanceLight, 0);
  form.cachedInstanceLight = 0;
}

// The plain form stands in for the full one only where it can do all the
// full one does for a plain surface: the same pose-bank table, record and
// instance light.
bool SameCapabilities(const SkinnedMainForm& full, const SkinnedMainForm& plain) {
  // Compares whether a uniform exists, not its number: location 12 in one program and 9 in the
  // other still match.
  const auto has = [](GLint location) { return location >= 0; };
  return plain.program != 0 && (full.bank.program != 0) == (plain.bank.program != 0) &&
         has(full.bank.usePoseBank) == has(plain.bank.usePoseBank) &&
         has(full.bank.poseStride) == has(plain.bank.poseStride) &&
         has(full.bank.poseTable) == has(plain.bank.poseTable) &&
         has(full.bank.useRecord) == has(plain.bank.useRecord) && has(full.instanceLight) == has(plain.instanceLight);
}

}  // namespace

// Links the full form first; the plain form is only tried once that exists and is dropped again if
// it can do less.
void SkinnedModelShader::PoseBankInit() {
  LinkMainForm(main_, kSkinnedMainFragmentSource, false);
  plain_ = SkinnedMainForm{};
  if (main_.program != 0) {
    // The software rasteriser runs every branch of a fragment program for
    // every fragment, whatever its uniforms choose: a plain surface (no
    // texture generation, no fog, no injected lighting or material) draws
    // through a program without them.
    const std::string plainText = BuildPlainSurfaceSource(kSkinnedMainFragmentSource);
    if (!plainText.empty()) LinkMainForm(plain_, plainText.c_str(), true);
    // The HasPoseBank family answers from the full form alone, so a plain form lacking one of
    // these features would fail in the middle of a draw that had been promised it.
    if (plain_.program != 0 && !SameCapabilities(main_, plain_)) {
      glDeleteProgram(plain_.program);
      plain_ = SkinnedMainForm{};
    }
  }
  // With mode -1 the next UseProgram cannot take its early exit and has to bind a program again.
  gl::UseProgram(0);
  currentMode = -1;
}

// Builds the shadow program separately from the lit forms, so a failure here leaves those usable.
void SkinnedModelShader::PoseBankShadowInit() {
  shadowBank_ = PoseBankRegistration{};
  size_t variantBytes = 0;
  PoseBankUniforms bank;
  shadowProgram_ = LinkSkinnedProgram(kSkinnedShadowVertexSource, kSkinnedShadowFragmentSource, variantBytes, bank);
  if (shadowProgram_ == 0) return;
  ClientLogWrite("[PoseBankShadowInit] program=%u mode=%d stride=%d sampler=%d\r\n", shadowProgram_, bank.use,
                      bank.stride, bank.sampler);
  RegisterPoseBank(shadowBank_, shadowProgram_, bank.use, bank.stride, bank.sampler, bank.table);
  // Only the uniforms the shadow texts declare are listed; asking for light position or fog would
  // log errors for a program that has none.
  static constexpr UniformLookup kShadow[] = {
      {&UniformLocations::uProj, "uProj", "ERROR EN LA CARGA loc02..ProjMatrix"},
      {&UniformLocations::uView, "uView", "ERROR EN LA CARGA loc02..ViewMatrix"},
      {&UniformLocations::uBones, "u_Bones", "ERROR EN LA CARGA loc02..uBones"},
      {&UniformLocations::uBodyLight, "u_BodyLight", "ERROR EN LA CARGA loc02..BodyLight"},
      {&UniformLocations::uBodyOrigin, "u_BodyOrigin", "ERROR EN LA CARGA loc02..uBodyOrigin"},
      {&UniformLocations::uUseInstanceBodyOrigin, "u_UseInstanceBodyOrigin",
       "ERROR EN LA CARGA loc02..uUseInstanceBodyOrigin"},
  };
  shadowLocations_ = FindLocations(shadowProgram_, kShadow);
  gl::UseProgram(0);
  currentMode = -1;
}

// ---- Per-draw operations -----------------------------------------------------

void SkinnedModelShader::UseProgram(int mode) {
  // Replaced before the comparison, so asking for a plain form that was not built does not rebind
  // the full one each time.
  if (mode == kSkinnedPlainMode && plain_.program == 0) mode = kSkinnedMainMode;
  if (mode == currentMode) return;
  currentMode = mode;
  // GL keeps uniform values per program while these caches exist once, so after a switch they
  // describe the wrong program. The pose-bank and instance-light caches live in each form and stay
  // valid.
  cachedInstanceOrigin = -1;
  matricesValid_ = false;
  drawStateValid_ = false;
  fogSet_ = false;
  // MainForm looks at currentMode, so the mode must be stored before this line. An unknown mode
  // binds program 0.
  gl::UseProgram(mode == kSkinnedShadowMode ? shadowProgram_ : MainForm() != nullptr ? MainForm()->program : 0);
}

// If either matrix is null both come from the projection state, so a view is never paired with a
// projection from another source.
void SkinnedModelShader::SetMatrices(const float* projection, const float* view) {
  if (projection == nullptr || view == nullptr) {
    const ProjectionState& state = GetProjectionState();
    projection = state.projection;
    view = state.view;
  }
  if (!(matricesValid_ && matricesMode_ == currentMode && Equal16(projection, cachedProjection_) &&
        Equal16(view, cachedView_))) {
    const UniformLocations& loc = ModeLocations();
    if (loc.uProj >= 0) glUniformMatrix4fv(loc.uProj, 1, GL_FALSE, projection);
    if (loc.uView >= 0) glUniformMatrix4fv(loc.uView, 1, GL_FALSE, view);
    // Copied rather than pointed to: the material inputs hand these copies on later in the draw.
    std::memcpy(cachedProjection_, projection, sizeof(cachedProjection_));
    std::memcpy(cachedView_, view, sizeof(cachedView_));
    matricesValid_ = true;
    matricesMode_ = currentMode;
  }
  // Fog is turned off once after each program switch. The shadow mode has no main form and skips
  // this; the plain form has no such uniform and only records the state.
  if (MainForm() != nullptr && (!fogSet_ || cachedFogEnabled_ != 0)) {
    if (MainForm()->locations.uFogEnabled >= 0) glUniform1i(MainForm()->locations.uFogEnabled, 0);
    fogSet_ = true;
    cachedFogEnabled_ = 0;
    cachedFogMode_ = 0;
  }
}

namespace {

// Sends a vector of 2, 3 or 4 floats if it differs from the cached one. The cache is updated even
// where the uniform is absent; true is returned only when a GL call was made.
template <size_t N>
bool SendIfChanged(bool cacheCounts, GLint location, float (&cached)[N], const float* value) {
  if (cacheCounts && std::memcmp(cached, value, sizeof(float) * N) == 0) return false;
  std::memcpy(cached, value, sizeof(float) * N);
  if (location < 0) return false;
  if constexpr (N == 2) glUniform2fv(location, 1, value);
  if constexpr (N == 3) glUniform3fv(location, 1, value);
  if constexpr (N == 4) glUniform4fv(location, 1, value);
  return true;
}

// Compares the bits of the float, so a repeated NaN counts as unchanged where == would send it
// every time.
void SendIfChanged(bool cacheCounts, GLint location, float& cached, float value) {
  if (cacheCounts && std::memcmp(&cached, &value, sizeof(float)) == 0) return;
  cached = value;
  if (location >= 0) glUniform1f(location, value);
}

void SendIfChanged(bool cacheCounts, GLint location, int& cached, int value) {
  if (cacheCounts && cached == value) return;
  cached = value;
  if (location >= 0) glUniform1i(location, value);
}

}  // namespace

// Writes the uniforms that vary per command for a single, non-instanced draw. UseProgram must have
// chosen the mode.
void SkinnedModelShader::SetDrawState(const render3d::ModelDrawCommand& command, const float* bodyOrigin) {
  static const float kZero[3] = {0.0f, 0.0f, 0.0f};
  if (bodyOrigin == nullptr) bodyOrigin = kZero;
  // The cached values are shared by the modes, so they count only if the last complete call was
  // made in this one. Otherwise each uniform is sent, whatever the cache holds.
  const bool counts = drawStateValid_ && drawStateMode_ == currentMode;
  const UniformLocations& loc = ModeLocations();
  if (currentMode == kSkinnedShadowMode) {
    const float light[4] = {0.0f, 0.0f, 0.0f, command.bodyLight[3]};
    SendIfChanged(counts, loc.uBodyLight, cachedBodyLight_, light);
    SendIfChanged(counts, loc.uBodyOrigin, cachedBodyOrigin_, bodyOrigin);
    SetUseInstanceBodyOrigin(0);
  } else if (MainForm() != nullptr) {
    SendIfChanged(counts, loc.uBodyLight, cachedBodyLight_, command.bodyLight);
    SendIfChanged(counts, loc.uBodyOrigin, cachedBodyOrigin_, bodyOrigin);
    // Switches off what an instanced draw may have left on, so the shader reads u_BodyOrigin and
    // not the instance attribute.
    SetUseInstanceBodyOrigin(0);
    SendIfChanged(counts, loc.uLightPosition, cachedLightPosition_, command.lightPosition);
    SendIfChanged(counts, loc.uBlendMeshTexCoord, cachedBlendTexCoord_, command.blendMeshTexCoord);
    // Reduced to 0 or 1, so that different nonzero flags do not cause a new upload.
    SendIfChanged(counts, loc.uEnableLight, cachedEnableLight_, command.enableLight != 0 ? 1 : 0);
    SendIfChanged(counts, loc.uChromeMode, cachedChromeMode_, command.chromeMode);
    SendIfChanged(counts, loc.uWave1, cachedWave1_, command.wave1);
    SendIfChanged(counts, loc.uWave2, cachedWave2_, command.wave2);
    SendIfChanged(counts, loc.uChromeL, cachedChromeLight_, command.chromeL);
    // The sampler's unit does not change, so it is set only once for as long as the cached state
    // counts.
    if (!(counts && textureUnitSet_)) {
      if (loc.uTexture >= 0) glUniform1i(loc.uTexture, 0);
      textureUnitSet_ = true;
    }
    BindModelMaterial(command);
  } else {
    // With no program to write to, the state is not marked valid, and the next real draw sends
    // everything.
    return;
  }
  drawStateValid_ = true;
  drawStateMode_ = currentMode;
}

void SkinnedModelShader::BindModelMaterial(const render3d::ModelDrawCommand& command) {
  // Uses the state stored with the command if it is marked valid, else derives it from the
  // command's fields.
  const render3d::ModelRenderState state =
      command.renderStateValid != 0 ? command.renderState : render3d::ClassifyModelRenderState(command);
  const bool textured = state.textured != 0 && state.texture >= 0 &&
                        state.kind != render3d::ModelRenderStateKind::Color &&
                        state.kind != render3d::ModelRenderStateKind::Bright &&
                        state.kind != render3d::ModelRenderStateKind::Shadow;
  // Read from the state cache, not the command, so blending must be set before SetDrawState, as
  // DrawSingleVariant does.
  const int blendMode = GetGLStateCache().blendMode;
  ModelMaterialInputs material;
  material.texture = textured ? state.texture : -1;
  // Only surfaces drawn opaque or with alpha test count as textured material. An additive glow
  // keeps its texture number but has both this and opaque off.
  material.textured = textured && (blendMode == kBlendOpaque || blendMode == kBlendAlphaTest);
  material.opaque = textured && blendMode == kBlendOpaque;
  // These point at the caches SetMatrices fills; calling it later would give the material the
  // matrices of the draw before.
  material.projection = cachedProjection_;
  material.view = cachedView_;
  material.model = ModelNumberOf(command.model);
  material.mesh = command.mesh;
  material.passKind = command.chromeMode;
  material.partKind = command.materialCategory;
  material.drawFlags = command.materialQuality;
  material.phase = command.materialPhase;
  material.glow = command.materialGlow;
  material.item = command.materialItem;
  material.blendMode = blendMode;
  ApplyModelMaterialUniforms(ModeProgram(), material);
}

void SkinnedModelShader::SetUseInstanceBodyOrigin(uint8_t on) {
  const int value = on != 0 ? 1 : 0;
  // After a program switch the cached value is -1, which equals neither 0 nor 1, so the first call
  // goes through. Without a program nothing is recorded.
  if (value == cachedInstanceOrigin || (currentMode != kSkinnedShadowMode && MainForm() == nullptr)) return;
  cachedInstanceOrigin = value;
  const GLint location = ModeLocations().uUseInstanceBodyOrigin;
  if (location >= 0) glUniform1i(location, value);
}

// Returns false when the current mode cannot take light per instance, so the caller must check
// before relying on the light attributes.
bool SkinnedModelShader::SetUseInstanceLight(uint8_t on) {
  SkinnedMainForm* form = MainForm();
  if (form == nullptr || form->instanceLight == -1) return false;
  const int value = on != 0 ? 1 : 0;
  if (value != form->cachedInstanceLight) {
    glUniform1i(form->instanceLight, value);
    form->cachedInstanceLight = value;
  }
  return true;
}

// Switches the current program between bones from the buffer texture and bones from u_Bones. A
// false result comes before the use switch is written, so the caller can still draw the other way.
bool SkinnedModelShader::SetPoseBank(uint8_t enable, int stride, int tableStart) {
  if (enable != 0 && stride < 1) return false;
  if (currentMode != kSkinnedShadowMode && MainForm() == nullptr) return false;
  PoseBankRegistration& bank = currentMode == kSkinnedShadowMode ? shadowBank_ : MainForm()->bank;
  // The registration must belong to the program of the current mode, because the glUniform calls
  // write to whichever program is bound.
  if (bank.program == 0 || bank.program != ModeProgram() || bank.usePoseBank < 0 || bank.poseStride < 0) return false;
  // Disabling also clears the table, else the next enable by stride alone could still read from
  // the old table start.
  const int table = enable != 0 ? tableStart : -1;
  if (table >= 0 || bank.poseTable >= 0) {
    // A wanted table fails on a program without one, while enabling by stride with table start -1
    // still works there.
    if (bank.poseTable < 0) return false;
    if (table != bank.cachedPoseTable) {
      glUniform1i(bank.poseTable, table);
      bank.cachedPoseTable = table;
    }
  }
  if (enable != 0) glUniform1i(bank.poseStride, stride);
  glUniform1i(bank.usePoseBank, enable != 0 ? 1 : 0);
  return true;
}

bool SkinnedModelShader::SetUseRecord(uint8_t on) {
  SkinnedMainForm* form = MainForm();
  // Turning records off where they do not exist counts as success, since that state already holds;
  // turning them on fails. In shadow mode there is no main form, so this applies there too.
  if (form == nullptr) return on == 0;
  PoseBankRegistration& bank = form->bank;
  if (bank.program == 0 || bank.usePoseBank < 0 || bank.poseStride < 0 || bank.poseTable < 0 ||
      bank.useRecord < 0) {
    return on == 0;
  }
  const int value = on != 0 ? 1 : 0;
  if (value != bank.cachedUseRecord) {
    glUniform1i(bank.useRecord, value);
    bank.cachedUseRecord = value;
  }
  return true;
}

int SkinnedModelShader::BonesLocation() const {
  return ModeLocations().uBones;
}

// This and the following queries look at the full form only, whichever mode is current.
// PoseBankInit makes the answer hold for the plain form as well.
bool SkinnedModelShader::HasInstanceLight() const { return main_.program != 0 && main_.instanceLight >= 0; }
bool SkinnedModelShader::HasPoseBank() const {
  return main_.program != 0 && main_.program == main_.bank.program && main_.bank.usePoseBank >= 0 &&
         main_.bank.poseStride >= 0;
}
// Each query builds on the one before: records need a table, and a table needs the pose bank.
bool SkinnedModelShader::HasPoseTable() const { return HasPoseBank() && main_.bank.poseTable >= 0; }
bool SkinnedModelShader::HasPoseRecord() const { return HasPoseTable() && main_.bank.useRecord >= 0; }
bool SkinnedModelShader::HasShadowPoseBank() const {
  return shadowProgram_ != 0 && shadowProgram_ == shadowBank_.program && shadowBank_.usePoseBank >= 0 &&
         shadowBank_.poseStride >= 0;
}

int SkinnedModelShader::MainModeFor(int chromeMode) const {
  // The skinned programs draw without fog (SetMatrices turns it off); the
  // plain form leaves out the texture generation and the injected terms, so
  // it draws a surface without the one while the others are all off.
  return chromeMode == 0 && plain_.program != 0 && InjectedShadingOff() ? kSkinnedPlainMode : kSkinnedMainMode;
}

// Null in shadow mode and while no mode is set; callers use this to tell that lit uniforms cannot
// be written.
SkinnedMainForm* SkinnedModelShader::MainForm() {
  if (currentMode == kSkinnedMainMode) return &main_;
  if (currentMode == kSkinnedPlainMode && plain_.program != 0) return &plain_;
  return nullptr;
}

const SkinnedMainForm* SkinnedModelShader::MainForm() const {
  // The cast is sound because the other overload only picks an address and changes nothing, and
  // the result is const again.
  return const_cast<SkinnedModelShader*>(this)->MainForm();
}

// Returns every member to its default except enabled_, which is carried across the assignment.
void SkinnedModelShader::ResetForTests() {
  const uint8_t enabled = enabled_;
  *this = SkinnedModelShader{};
  enabled_ = enabled;
}

// ---- Upload queue ------------------------------------------------------------

void SkinnedModelShader::QueueModelUpload(int modelNumber) {
  // Takes only loaded models in state 1 or 2. State 3 marks a queued model, so a second request
  // for it returns here and the queue holds it once.
  assets::BMD* model = assets::CGMModelManager::GetInstance().AcquireModel(modelNumber);
  if (model == nullptr || !model->Loaded || (model->GpuState != 1 && model->GpuState != 2)) return;
  // Outside the main game the upload happens at once; in the game it waits for ProcessUploadQueue,
  // which spreads many uploads over several calls.
  if (client::CurrentSceneId != client::kSceneMainGame) {
    UploadModel(model);
    return;
  }
  model->GpuState = 3;
  uploadQueue.push_back(model);
}

void SkinnedModelShader::ProcessUploadQueue() {
  // Handles at most two entries per call: five queued models need three calls. An entry that is
  // skipped uses up one of the two as well.
  for (int taken = 0; taken < 2 && !uploadQueue.empty(); ++taken) {
    assets::BMD* model = uploadQueue.front();
    uploadQueue.pop_front();
    // Checked again because the state may have changed while the model waited.
    if (model != nullptr && model->GpuState == 3) UploadModel(model);
  }
}

void SkinnedModelShader::UploadModel(assets::BMD* model) {
  // Unlike QueueModelUpload this accepts state 3 too, as models from the queue arrive with it.
  if (model == nullptr || !model->Loaded || model->GpuState < 1 || model->GpuState > 3) return;
  UploadModelGpu(*model);
}

// ---- Material classification -------------------------------------------------

int ModelNumberOf(const assets::BMD* model) {
  if (model == nullptr) return 0;
  assets::CGMModelManager& manager = assets::CGMModelManager::GetInstance();
  const assets::BMD* first = manager.TableRecord(0);
  const assets::BMD* last = manager.TableRecord(12032);
  // std::less orders unrelated pointers reliably, which plain < does not promise, and the model
  // may lie outside the table.
  if (first != nullptr && last != nullptr && !std::less<const assets::BMD*>()(model, first) &&
      !std::less<const assets::BMD*>()(last, model)) {
    // The distance in records is the number: the model 1304 records after the first gives 1304.
    // Subtraction is valid only within the table, hence the range test before it.
    return static_cast<int>(model - first);
  }
  return model->ModelIndex;
}

void ClassifyModelMaterial(render3d::ModelDrawCommand& command) {
  // Cleared before the early returns, so a command that gets no material does not keep values from
  // an earlier use.
  command.materialCategory = 0;
  command.materialQuality = 0;
  command.materialPhase = 0.0f;
  command.materialGlow = 0.0f;
  command.materialItem = -1;
  const ModelMaterialContext& context = GetModelMaterialContext();
  // Bit 0 of the flags switches the whole classification; with it off the command stays at
  // category 0.
  if ((context.characterMaterialFlags & 1u) == 0 || command.model == nullptr) return;
  const int number = ModelNumberOf(command.model);
  if (number > 12032 || number < 1304) return;
  const int t = number - 1304;
  uint8_t category = 0;
  // The limits are inclusive and tested in rising order, so each branch begins one above the
  // previous limit: 4375 gives category 3 and 4376 gives 4. Numbers above 9983 match no branch and
  // keep 0.
  if (number <= 4375) {
    category = 3;
  } else if (number <= 4887) {
    category = 4;
  } else if (number <= 7447) {
    category = 2;
  } else if (number <= 7959) {
    // The position within a block of 512. Number 7463 has t = 6159, which is 12 * 512 + 15, so its
    // index is 15 and it gets no category.
    const int index = t % 512;
    category = (index == 15 || index == 30 || index == 31) ? 0 : 5;
  } else if (number <= 9495) {
    category = 0;
  } else if (number <= 9521) {
    category = 2;
  } else if (number <= 9623) {
    category = 0;
  } else if (number <= 9683) {
    category = 2;
  } else if (number <= 9983) {
    category = 1;
  }
  if (category == 0) return;
  command.materialCategory = category;
  command.materialQuality = static_cast<uint8_t>(context.characterMaterialFlags & 7u);
  // Numbers up to 9495 keep their item number. Those from 9496 on can still have a category, but
  // with item -1.
  command.materialItem = t <= 8191 ? t : -1;
  if (category >= 3) {
    // Glow rises in ninths from level 7: level 6 gives 0, level 10 gives 4/9 and level 15 gives 1,
    // with higher levels held at 15.
    const int level = context.partLevel > 15 ? 15 : context.partLevel;
    float glow = level < 7 ? 0.0f : static_cast<float>(level - 6) / 9.0f;
    // The option lifts a part to at least the glow of level 7, and changes nothing for parts
    // already there.
    if (context.partOption && glow < 0.11111111f) glow = 0.11111111f;
    command.materialGlow = glow;
  }
  if (category == 5) {
    const assets::BMD& model = *command.model;
    // The action number is tested against the count and against the size of the vector, since
    // Actions is indexed with it next.
    if (model.NumActions > 0 && model.CurrentAction < model.NumActions &&
        model.CurrentAction < model.Actions.size()) {
      const int k = model.Actions[model.CurrentAction].NumKeys;
      // With one key or none there is no cycle to place the position in, so the phase stays 0.
      if (k > 1) {
        float position = std::fmod(model.LastKeyPosition, static_cast<float>(k));
        // fmod keeps the sign of its input. With 8 keys, position -2 stays -2 and becomes 6 here,
        // giving a phase of 6/8 of a turn, about 4.71 radians.
        if (position < 0.0f) position += static_cast<float>(k);
        command.materialPhase = position * 6.2831855f / static_cast<float>(k);
      }
    }
  }
}

}  // namespace qx::client::graphics
