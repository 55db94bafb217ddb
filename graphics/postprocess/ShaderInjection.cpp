/*
 * Rewrites the GLSL text of recognised model, compatibility and terrain shaders before
 * compilation, adding declarations ahead of main and statements beside known lines. The fragment
 * and vertex rewrites must agree, since outputs added to the vertex stage are the inputs the added
 * fragment code reads. CompileInjectedShaderSource drives the rewrites, compiles the result and
 * remembers edited shaders that compiled. When an edited text fails but its original compiles, a
 * shared flag turns the rewriting off and the remembered shaders go back to their own sources.
 */
#include "graphics/postprocess/ShaderInjection.h"

#include <array>
#include <cstddef>
#include <utility>
#include <vector>

#include "graphics/postprocess/InjectedShadingLibrary.h"
#include "graphics/postprocess/PostProcessLog.h"

namespace qx::client::graphics {

namespace {

// kNone marks a source that no marker set matches; such a source is returned unchanged.
enum class ShaderKind { kNone, kModel, kCompatibility, kTerrain };

// The markers and anchor lines below are matched character for character, spaces included, so
// "void main(void)" would not be found. An edit to one of these lines in a shader's source needs
// the same edit here.
constexpr std::string_view kMainSignature = "void main()";
constexpr std::string_view kModelFragmentMarker = "uniform sampler2D uTexture;";
constexpr std::string_view kCompatFragmentMarker = "uniform sampler2D u_texture;";
constexpr std::string_view kCompatColourLine = "vec4 color = base * v_color;";
constexpr std::string_view kModelColourLine = "vec4 color = tex * v_color;";
constexpr std::string_view kModelVertexMarker = "out vec3 v_normal;";
constexpr std::string_view kCompatVertexMarker = "vec4 view_position = u_view * vec4(a_position, 1.0);";
constexpr std::string_view kModelOutput = "FragColor = color;";
constexpr std::string_view kCompatOutput = "frag_color = color;";
constexpr std::string_view kModelVertexColourLine = "v_color = min(final_color, 1.0);";
constexpr std::string_view kCompatVertexColourLine = "v_color = a_color;";
// The GPU ground: its fragment stage samples the tile array, its vertex stage
// alone writes the water flag.
constexpr std::string_view kTerrainFragmentMarker = "uniform sampler2DArray uTiles;";
constexpr std::string_view kTerrainVertexMarker = "flat out int vWater;";
constexpr std::string_view kTerrainVertexWorldLine = "vWorld = world.xyz;";
constexpr std::string_view kTerrainLightLine = "vec3 light = min(vColor.rgb, vec3(1.0));";
constexpr std::string_view kTerrainColourLine =
    "vec3 colour = uPbr != 0 ? shadePbr(albedo.rgb, light) : albedo.rgb * light;";
constexpr std::string_view kTerrainAlphaLine = "float a = albedo.a * vColor.a;";
constexpr std::string_view kTerrainPassLine = "if (uPass == 0) a = 1.0;";

// The ground's statements: the environment normal and light after the
// classic light, the tile's surface or category shade after the classic
// colour, the second layer's blend, then the dynamic lights, water and snow.
void InjectTerrainStatements(std::string& text) {
  // Declares sN, sE, sWater and sEnvOn, which the later replacements read, so this one has to land
  // for them to compile. The starting sE has 1.0 in its red channel, which leaves light unscaled
  // in the mix.
  ReplaceFirst(text, kTerrainLightLine,
               std::string(kTerrainLightLine) +
                   "\n  vec3 sN = vec3(0.0);\n  vec4 sE = vec4(1.0, 0.0, 0.0, 1.0);\n  bool sWater = vWater != 0;\n"
                   "  bool sEnvOn = sEnvQuality >= 2 && sEnvReady != 0;\n"
                   "  if (sMaterial != 0 && !sEnvOn) sN = sEnvNormal(vWorld.xy);\n"
                   "  if (sEnvOn) {\n    sN = sEnvNormal(vWorld.xy);\n    sE = sEnvTex(vWorld.xy);\n"
                   "    if (!sWater) light *= mix(1.0, sE.r, sEnvParams.x) * sEnvRelief(sN);\n  }");
  // Each table entry packs a surface type in the low eight bits and a category above them: 773 is
  // 3 * 256 + 5, so type 5 and category 3. The clamp keeps sTex inside the 64 entries. A nonzero
  // type wins while sMaterial is on; otherwise categories 1 to 12 get the category shade, and only
  // when uPbr is off.
  ReplaceFirst(text, kTerrainColourLine,
               std::string(kTerrainColourLine) +
                   "\n  int sPack = sTerrainMaterials[clamp(sTex, 0, 63)];\n  int sType = sPack & 255;\n"
                   "  int sCat = sPack >> 8;\n"
                   "  if (sMaterial != 0 && sType != 0) {\n"
                   "    vec2 sSl = (sType == 24 || (sMapsReady && sType >= 5)) ? vec2(0.0) : sSlope(vUv);\n"
                   "    colour = sShade(albedo.rgb, light, vWorld, sN, vUv, sSl, sType);\n"
                   "  } else if (sPbrQuality > 0 && uPbr == 0 && sCat > 0 && sCat < 13) {\n"
                   "    vec2 sDu1 = dFdx(vUv);\n    vec2 sDu2 = dFdy(vUv);\n"
                   "    vec4 sDt = sPbrQuality >= 2 ? sPbrDetail(vUv, sDu1, sDu2) : vec4(0.0, 0.0, 1.0, 0.0);\n"
                   "    colour = sPbrShade(albedo.rgb, colour, sN, vWorld, dFdx(vWorld), dFdy(vWorld), sDu1, sDu2, sDt, "
                   "sCat);\n  }");
  // Follows the line that declares a, because the blend reads that value and replaces it; passes
  // other than 2 keep the plain alpha.
  ReplaceFirst(text, kTerrainAlphaLine,
               std::string(kTerrainAlphaLine) + "\n  if (sEnvOn && uPass == 2) a = sEnvBlend(a, albedo.rgb);");
  // These statements go ahead of the pass line, which is put back at the end. Bit 4 of sEnvFlags
  // enables water and bit 1 snow, so a value of 5 gives both, each on its own tiles: a water tile
  // never takes the snow branch.
  ReplaceFirst(text, kTerrainPassLine,
               "colour += sDynamicLight(albedo.rgb, vWorld, sN) * (uPbr != 0 ? 0.65 : 1.0);\n"
               "  if (sEnvOn) {\n"
               "    if (sWater && (sEnvFlags & 4) != 0) colour = sEnvWater(colour, light, vWorld, sE.b);\n"
               "    else if (!sWater && (sEnvFlags & 1) != 0) colour = sEnvSnow(colour, albedo.rgb, light, sN, vWorld);\n"
               "  }\n  " +
                   std::string(kTerrainPassLine));
}

// A shader compiled with edited text during the current run of injection.
struct InjectedCompile {
  GLuint shader = 0;
  // Compared with the shader object's current source to tell whether the object still holds this
  // edit.
  std::string injected;
  std::string original;
};

// Upper bound on the remembered list; the 33rd entry pushes out the oldest, which a later refusal
// then no longer restores.
constexpr size_t kRememberedCompiles = 32;

struct InjectionState {
  // Once set, it stays set until ResetShaderInjectionForTest, and sources are compiled as they
  // come.
  bool rejected = false;
  std::string vertexExtra;
  std::string fragmentExtra;
  std::vector<InjectedCompile> recent;
};

// The one state shared by all functions here, built on first use.
InjectionState& State() {
  static InjectionState state;
  return state;
}

bool Contains(std::string_view text, std::string_view what) { return text.find(what) != std::string_view::npos; }

// Inserts directly ahead of main, so repeated calls keep their order: adding A and then B gives A,
// B, main. GLSL needs declarations before use, so callers add a library before the text that
// relies on it. Without a main the text stays as it is.
void InsertBeforeMain(std::string& text, std::string_view what) {
  const size_t at = text.find(kMainSignature);
  if (at != std::string::npos) text.insert(at, what);
}

// The statements that follow the classic colour line: materials, the shade by
// category and the dynamic lights.
std::string SurfaceStatements(ShaderKind kind) {
  // The two kinds name their sampled colour and texture coordinate differently, so the shared
  // statements are built from these names.
  const bool model = kind == ShaderKind::kModel;
  const std::string base = model ? "tex" : "base";
  const std::string uv = model ? "uv" : "v_uv";
  // The compatibility vertex stage writes a zero v_surfaceNormal, so the real terrain normal is
  // used only while sMaterial is on and the zero vector otherwise.
  const std::string normal = model ? "v_surfaceNormal" : "(sMaterial != 0 ? v_cineTerrainNormal : v_surfaceNormal)";
  const std::string condition = model ? " && u_chromeMode == 0" : "";
  // The braces give the added locals their own scope, so they cannot clash with names declared
  // later in main.
  std::string s = "\n  {\n    vec3 sNrm = " + normal + ";\n";
  s += "    if (sMaterial != 0" + condition + ") {\n";
  s += "      vec2 sSl = (sMaterial == 24 || (sMapsReady && sMaterial >= 5)) ? vec2(0.0) : sSlope(" + uv + ");\n";
  s += "      color.rgb = sShade(" + base + ".rgb, v_surfaceLight, v_surfaceWorld, sNrm, " + uv +
       ", sSl, sMaterial);\n    }\n";
  // Not an else of the material branch: when both apply, color.rgb passed in here is already the
  // material's result.
  s += "    if (sPbrQuality > 0 && sCategory > 0" + condition + ") {\n";
  s += "      vec3 sDp1 = dFdx(v_surfaceWorld);\n      vec3 sDp2 = dFdy(v_surfaceWorld);\n";
  s += "      vec2 sDu1 = dFdx(" + uv + ");\n      vec2 sDu2 = dFdy(" + uv + ");\n";
  s += "      vec4 sDt = sPbrQuality >= 2 ? sPbrDetail(" + uv + ", sDu1, sDu2) : vec4(0.0, 0.0, 1.0, 0.0);\n";
  s += "      color.rgb = sPbrShade(" + base + ".rgb, color.rgb, sNrm, v_surfaceWorld, sDp1, sDp2, sDu1, sDu2, sDt, "
       "sCategory);\n    }\n";
  s += "    color.rgb += sDynamicLight(" + base + ".rgb, v_surfaceWorld, sNrm);\n";
  // Model only, because the character library these calls need is inserted for that kind alone. It
  // runs last and replaces color.rgb, with the dynamic light already in the value it is given.
  if (model) {
    s += "    if (sCharQuality > 0 && sCharDraw.x > 0.5 && u_chromeMode == 0) {\n";
    s += "      float sW = sCharLod(v_surfaceWorld);\n";
    s += "      if (sW > 0.0) {\n";
    s += "        color.rgb = sCharacter(tex.rgb, color.rgb, v_surfaceNormal, v_surfaceWorld, uv, sW);\n";
    s += "        color.a = sCharAlpha(tex.a, v_color.a, uv);\n      }\n    }\n";
  }
  s += "  }";
  return s;
}

}  // namespace

// Changes the first match only. When the searched text is absent nothing happens and nothing is
// reported, so a caller that depends on the edit must check for the text beforehand. An empty
// search text puts the replacement at the very start.
void ReplaceFirst(std::string& text, std::string_view from, std::string_view to) {
  if (from.empty()) {
    text.insert(0, to);
    return;
  }
  const size_t at = text.find(from);
  if (at != std::string::npos) text.replace(at, from.size(), to);
}

// A kind needs both its sampler declaration and its colour line, since the added statements attach
// to that line and use the names it reads. The refusal flag is not consulted here;
// CompileInjectedShaderSource does that before calling.
std::string InjectFragmentShader(std::string_view source) {
  std::string text(source);
  ShaderKind kind = ShaderKind::kNone;
  if (Contains(source, kModelFragmentMarker) && Contains(source, kModelColourLine)) {
    kind = ShaderKind::kModel;
  } else if (Contains(source, kCompatFragmentMarker) && Contains(source, kCompatColourLine)) {
    kind = ShaderKind::kCompatibility;
  } else if (Contains(source, kTerrainFragmentMarker) && Contains(source, kTerrainColourLine)) {
    kind = ShaderKind::kTerrain;
  }
  // Returning the text untouched matters: the caller compares it with the original to learn
  // whether anything was edited.
  if (kind == ShaderKind::kNone || !Contains(source, kMainSignature)) return text;
  if (kind == ShaderKind::kTerrain) {
    InsertBeforeMain(text, kLightingLibraryText);
    InsertBeforeMain(text, "flat in int sTex;\nuniform int sTerrainMaterials[64];\n");
    InsertBeforeMain(text, TextureSlopeFunctionsText("uTiles", "vLayer"));
    InsertBeforeMain(text, kTerrainEnvironmentLibraryText);
    InjectTerrainStatements(text);
    // Goes in last and so sits closest to main, where it can use everything inserted above it.
    if (!State().fragmentExtra.empty()) InsertBeforeMain(text, State().fragmentExtra);
    return text;
  }
  const bool model = kind == ShaderKind::kModel;
  InsertBeforeMain(text, kLightingLibraryText);
  // Pairs with the output that InjectVertexShader declares for the compatibility kind; name and
  // type must match for the program to link.
  if (!model) InsertBeforeMain(text, "in vec3 v_cineTerrainNormal;\n");
  InsertBeforeMain(text, TextureSlopeFunctionsText(model ? "uTexture" : "u_texture"));
  if (model) InsertBeforeMain(text, kCharacterLibraryText);
  const std::string_view colourLine = model ? kModelColourLine : kCompatColourLine;
  ReplaceFirst(text, colourLine, std::string(colourLine) + SurfaceStatements(kind));
  InsertBeforeMain(text, kEffectsBlockText);
  if (model) {
    // The final write now passes through sFxApply, so it acts on the colour after all surface
    // statements.
    ReplaceFirst(text, kModelOutput, "FragColor = sFxApply(color,v_fog_distance);");
  } else {
    ReplaceFirst(text, kCompatOutput, "frag_color = sFxApply(color,v_fog_distance);");
  }
  if (!State().fragmentExtra.empty()) InsertBeforeMain(text, State().fragmentExtra);
  return text;
}

// One marker decides the kind here, unlike the fragment side. The outputs declared below must stay
// in step with the inputs the fragment text reads.
std::string InjectVertexShader(std::string_view source) {
  std::string text(source);
  ShaderKind kind = ShaderKind::kNone;
  if (Contains(source, kModelVertexMarker)) {
    kind = ShaderKind::kModel;
  } else if (Contains(source, kCompatVertexMarker)) {
    kind = ShaderKind::kCompatibility;
  } else if (Contains(source, kTerrainVertexMarker)) {
    kind = ShaderKind::kTerrain;
  }
  if (kind == ShaderKind::kNone || !Contains(source, kMainSignature)) return text;
  if (kind == ShaderKind::kTerrain) {
    InsertBeforeMain(text, "flat out int sTex;\nout vec3 v_surfaceWorld;\nout vec3 v_surfaceNormal;\nout vec3 v_surfaceLight;\n");
    // Besides the world position and light this hands the tile index on as sTex, which the
    // fragment stage uses to look up sTerrainMaterials. The normal is left zero, as the terrain
    // fragment code derives its own sN.
    ReplaceFirst(text, kTerrainVertexWorldLine,
                 std::string(kTerrainVertexWorldLine) +
                     " v_surfaceWorld = world.xyz; v_surfaceNormal = vec3(0.0); v_surfaceLight = vColor.rgb;"
                     " sTex = tex;");
    if (!State().vertexExtra.empty()) InsertBeforeMain(text, State().vertexExtra);
    return text;
  }
  if (kind == ShaderKind::kCompatibility) {
    // The terrain normal arrives as a vertex attribute at location 3, so the vertex layout drawn
    // with this shader has to supply it there.
    InsertBeforeMain(text, "layout(location=3) in vec3 a_cineTerrainNormal;out vec3 v_cineTerrainNormal;\n");
  }
  InsertBeforeMain(text, "out vec3 v_surfaceWorld;\nout vec3 v_surfaceNormal;\nout vec3 v_surfaceLight;\n");
  if (kind == ShaderKind::kModel) {
    InsertBeforeMain(text, "out vec4 v_charLight;\n");
    // The w of v_charLight carries u_enableLight as 1.0 or 0.0 next to the light position.
    ReplaceFirst(text, kModelVertexColourLine,
                 "v_surfaceWorld = worldPos.xyz; v_surfaceNormal = normal; v_surfaceLight = bodyLight.rgb;"
                 " v_charLight = vec4(lightPosition.xyz, u_enableLight ? 1.0 : 0.0);\n  " +
                     std::string(kModelVertexColourLine));
  } else {
    ReplaceFirst(text, kCompatVertexColourLine,
                 std::string(kCompatVertexColourLine) +
                     " v_surfaceWorld = a_position; v_surfaceNormal = vec3(0.0); v_surfaceLight = a_color.rgb;"
                     " v_cineTerrainNormal = a_cineTerrainNormal;");
  }
  if (!State().vertexExtra.empty()) InsertBeforeMain(text, State().vertexExtra);
  return text;
}

// Adds only the effects block and its call, without surface shading, and compiles nothing. It
// checks the refusal flag itself because it does not go through CompileInjectedShaderSource. A
// source without v_fog_distance is left alone, as the added call reads it.
std::string InjectEffectFog(std::string_view source) {
  std::string text(source);
  if (State().rejected) return text;
  if (!Contains(source, kCompatOutput) || !Contains(source, "in float v_fog_distance;") ||
      !Contains(source, kMainSignature)) {
    return text;
  }
  InsertBeforeMain(text, kEffectsBlockText);
  ReplaceFirst(text, kCompatOutput, "frag_color = sFxApply(color,v_fog_distance);");
  return text;
}

namespace {

// glShaderSource copies the string, so the text need not outlive the call; the null length array
// means it is read up to its terminating zero.
void CompileText(GLuint shader, const std::string& text) {
  const char* p = text.c_str();
  glShaderSource(shader, 1, &p, nullptr);
  glCompileShader(shader);
}

bool Compiled(GLuint shader) {
  GLint status = GL_FALSE;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &status);
  return status == GL_TRUE;
}

// The source text the shader object holds now.
std::string CurrentSource(GLuint shader) {
  // The reported length counts the terminating zero while written does not: a five-character
  // source gives 6 and 5. Trimming to written is what lets the result compare equal to the
  // remembered text.
  GLint length = 0;
  glGetShaderiv(shader, GL_SHADER_SOURCE_LENGTH, &length);
  if (length <= 0) return {};
  std::string text(static_cast<size_t>(length), '\0');
  GLsizei written = 0;
  glGetShaderSource(shader, length, &written, text.data());
  text.resize(static_cast<size_t>(written > 0 ? written : 0));
  return text;
}

// The stages compiled with edited text before the refusal go back to their
// own sources; a shader object whose text has changed since (a name used
// again) is left alone.
void RecompileRememberedPlain() {
  for (const InjectedCompile& c : State().recent) {
    // The name may have been deleted or reused since, so both its existence and its text are
    // checked before it is overwritten.
    if (glIsShader(c.shader) != GL_TRUE || CurrentSource(c.shader) != c.injected) continue;
    // Recompiling does not alter a program that is already linked; the plain text takes effect at
    // its next link.
    CompileText(c.shader, c.original);
  }
  State().recent.clear();
}

}  // namespace

// Leaves the shader holding either the edited text or its original. A null source is treated as
// empty, and a stage other than GL_FRAGMENT_SHADER goes through the vertex rewrite, where the
// markers decide.
void CompileInjectedShaderSource(GLuint shader, GLenum stage, const char* source) {
  InjectionState& state = State();
  const std::string original(source != nullptr ? source : "");
  const std::string text =
      state.rejected ? original : (stage == GL_FRAGMENT_SHADER ? InjectFragmentShader(original) : InjectVertexShader(original));
  CompileText(shader, text);
  // With no edit there is nothing to fall back to, so the compile status is left for the caller to
  // query.
  if (text == original) return;
  if (Compiled(shader)) {
    if (state.recent.size() >= kRememberedCompiles) state.recent.erase(state.recent.begin());
    state.recent.push_back(InjectedCompile{shader, text, original});
    return;
  }
  // One byte more than the limit given to glGetShaderInfoLog and zero filled, so the text is
  // always terminated. The log is read before the next compile, which replaces it.
  std::array<char, 1025> info{};
  GLsizei length = 0;
  glGetShaderInfoLog(shader, 1024, &length, info.data());
  CompileText(shader, original);
  // If the original fails as well, the edit is not blamed: injection stays on and nothing is
  // logged.
  if (!Compiled(shader)) return;
  WritePostProcessLog(
      "[Vizevovu323] injected shader rejected (type=0x%X); falling back to original shaders, lights/materials off: %s",
      stage, info.data());
  // The current shader already holds its original by now and was never added to the list, so only
  // earlier ones are left to restore.
  state.rejected = true;
  RecompileRememberedPlain();
}

bool IsShaderInjectionRejected() { return State().rejected; }

// The text is added only to shaders the rewrites recognise, which lets a test force a compile
// failure in edited text alone. An empty string switches it off.
void SetShaderInjectionExtraForTest(GLenum stage, std::string text) {
  (stage == GL_FRAGMENT_SHADER ? State().fragmentExtra : State().vertexExtra) = std::move(text);
}

// Turns injection back on and forgets the remembered compiles without recompiling them. The extra
// texts survive and have to be cleared through SetShaderInjectionExtraForTest.
void ResetShaderInjectionForTest() {
  State().rejected = false;
  State().recent.clear();
}

}  // namespace qx::client::graphics
