/*
 * Combines the scene with its bloom under the tone and colour settings, smooths edges with FXAA,
 * and upscales with FSR1's EASU followed by RCAS sharpening. Programs, uniform locations, the
 * composite's two inputs and several failure latches sit in one file-wide state.
 * SetCompositeInputs comes before RunCompositePass, which builds its own program when needed; the
 * FXAA and upscale draws do nothing until EnsureFxaaProgram or EnsureUpscalePrograms has built
 * theirs. The composite saves and restores GL state by hand, the others mainly through
 * ScopedPostPassState.
 */
#include "graphics/postprocess/CompositePasses.h"

#include <cmath>
#include <string>

#include "graphics/GL.h"
#include "graphics/postprocess/PostPassHelpers.h"
#include "graphics/postprocess/PostPassTimes.h"
#include "graphics/postprocess/PostProcessFrame.h"
#include "graphics/postprocess/PostProcessSettingsStore.h"
#include "graphics/postprocess/PostProcessShaderBuild.h"
#include "graphics/postprocess/PostProcessShaders.h"

namespace qx::client::graphics {

namespace {

// The composite's uniform locations, looked up once after the build.
enum CompositeUniform : int {
  kUScene,
  kUBloom,
  kUTexelSize,
  kUStrength,
  kUBloomEnable,
  kUToneMappingEnable,
  kUGammaCorrectEnable,
  kUSceneLinearizeEnable,
  kUSharpenEnable,
  kUColorGradeEnable,
  kUDebugMode,
  kUBloomIntensity,
  kUGamma,
  kUFxShoulder,
  kUToneMappingIntensity,
  kUSharpenIntensity,
  kUExposure,
  kUContrast,
  kUSaturation,
  kUTemperature,
  kUShadowLift,
  kUHighlightCompress,
  kUContactShadowIntensity,
  kUVignetteIntensity,
  kCompositeUniformCount
};

// Entry i names the uniform of enumerator i, so both lists must change together and in the same
// order; a swapped pair would send each value to the other's uniform.
constexpr const char* kCompositeUniformNames[kCompositeUniformCount] = {
    "uScene",          "uBloom",           "uTexelSize",          "uStrength",
    "uBloomEnable",    "uToneMappingEnable", "uGammaCorrectEnable", "uSceneLinearizeEnable",
    "uSharpenEnable",  "uColorGradeEnable", "uDebugMode",          "uBloomIntensity",
    "uGamma",          "uFxShoulder",      "uToneMappingIntensity", "uSharpenIntensity",
    "uExposure",       "uContrast",        "uSaturation",         "uTemperature",
    "uShadowLift",     "uHighlightCompress", "uContactShadowIntensity", "uVignetteIntensity"};

constexpr float kCompositeStrength = 2.25f;

// The switches a composite program is built for, one bit each (the debug
// mode in two); kGenericComposite is the program that reads them as uniforms.
enum CompositeSwitch : uint32_t {
  kSwitchBloom = 1u << 0,
  kSwitchToneMapping = 1u << 1,
  kSwitchGammaCorrect = 1u << 2,
  kSwitchSceneLinearize = 1u << 3,
  kSwitchSharpen = 1u << 4,
  kSwitchColorGrade = 1u << 5,
  kSwitchFxShoulder = 1u << 6,
  kSwitchContactShadow = 1u << 7,
  // A shift and not a bit: the debug mode takes bits 8 and 9, so mode 2 adds 0x200.
  kSwitchDebugShift = 8,
  // Lies above the bits a fixed set can have, so the generic program's key matches none of them in
  // the cache.
  kGenericComposite = 1u << 31,
};

// Programs kept for the switch sets a run meets; an option window that
// keeps changing them replaces the oldest.
constexpr int kCompositeProgramSlots = 8;

// One cache entry: the switch set is the key, a program of 0 marks a free slot, and the locations
// are valid for this program alone.
struct CompositeProgram {
  uint32_t switches = 0;
  uint32_t program = 0;
  GLint uniforms[kCompositeUniformCount] = {};
};

struct CompositePassState {
  CompositeProgram composites[kCompositeProgramSlots];
  int nextCompositeSlot = 0;
  bool forceCompositeFailure = false;
  bool genericComposite = false;
  uint32_t fxaaProgram = 0;
  bool fxaaFailed = false;
  GLint fxaaUniforms[6] = {};
  uint32_t easuProgram = 0;
  uint32_t rcasProgram = 0;
  uint32_t easuQuartersProgram = 0;
  uint32_t rcasQuartersProgram = 0;
  GLint easuUniforms[2] = {};
  GLint rcasUniforms[3] = {};
  GLint rcasQuartersUniforms[2] = {};
  bool upscaleFailed = false;
  // The sharpening by blocks and the framebuffer without attachments its
  // fragments run in, at the render size; off for the run once either failed.
  uint32_t rcasBlocksProgram = 0;
  GLint rcasBlocksUniforms[2] = {};
  bool rcasBlocksFailed = false;
  bool rcasBlocksOff = false;
  uint32_t blocksFramebuffer = 0;
  int blocksWidth = 0;
  int blocksHeight = 0;
  uint32_t sceneInput = 0;
  uint32_t bloomInput = 0;
};

CompositePassState g_compositePasses;

// Packs the settings into the cache key. Bloom, tone mapping and gamma correction on with debug
// mode 2 give 0x207. Frames with equal switches share a program, as exposure, contrast and the
// like stay uniforms.
uint32_t CompositeSwitches(const PostProcessSettings& s, bool bloom) {
  if (g_compositePasses.genericComposite) return kGenericComposite;
  uint32_t switches = 0;
  if (bloom) switches |= kSwitchBloom;
  if (s.ToneMappingEnable) switches |= kSwitchToneMapping;
  if (s.GammaCorrectEnable) switches |= kSwitchGammaCorrect;
  if (s.SceneLinearizeEnable) switches |= kSwitchSceneLinearize;
  if (s.SharpenEnable) switches |= kSwitchSharpen;
  if (s.ColorGradeEnable) switches |= kSwitchColorGrade;
  if (s.EffectQuality > 0) switches |= kSwitchFxShoulder;
  if (s.ContactShadowIntensity != 0.0f) switches |= kSwitchContactShadow;
  // Clamped to 0..3 so that it fits its two bits; a mode of 4 would otherwise set bit 10 and be
  // masked to 0 by CompositeSource.
  const int debugMode = s.PostProcessDebugMode < 0 ? 0 : (s.PostProcessDebugMode > 3 ? 3 : s.PostProcessDebugMode);
  return switches | (static_cast<uint32_t>(debugMode) << kSwitchDebugShift);
}

// Writes each switch as a true or false macro between the version line, which GLSL wants first,
// and the shared body, so the compiler can drop what a constant switch rules out. The generic set
// gets no macros.
std::string CompositeSource(uint32_t switches) {
  std::string source = "#version 330 core\n";
  if ((switches & kGenericComposite) == 0) {
    auto flag = [&](const char* name, uint32_t bit) {
      source += std::string("#define ") + name + ((switches & bit) != 0 ? " true\n" : " false\n");
    };
    source += "#define QX_FIXED_SWITCHES 1\n";
    flag("QX_BLOOM_ENABLE", kSwitchBloom);
    flag("QX_TONE_MAPPING_ENABLE", kSwitchToneMapping);
    flag("QX_GAMMA_CORRECT_ENABLE", kSwitchGammaCorrect);
    flag("QX_SCENE_LINEARIZE_ENABLE", kSwitchSceneLinearize);
    flag("QX_SHARPEN_ENABLE", kSwitchSharpen);
    flag("QX_COLOR_GRADE_ENABLE", kSwitchColorGrade);
    flag("QX_FX_SHOULDER", kSwitchFxShoulder);
    flag("QX_CONTACT_SHADOW", kSwitchContactShadow);
    source += "#define QX_DEBUG_MODE " + std::to_string((switches >> kSwitchDebugShift) & 3u) + "\n";
  }
  return source + kCompositeFragmentShaderBody;
}

// The program of a switch set, built when first met; nullptr when the build
// failed, which latches the frame's failure.
const CompositeProgram* CompositeProgramFor(uint32_t switches) {
  // Looks the set up in the cache and builds it on a miss. The returned pointer is into the slot
  // array and holds until that slot is replaced or the passes are shut down.
  PostProcessFrameState& frame = GetPostProcessFrameState();
  CompositePassState& passes = g_compositePasses;
  if (frame.targetsFailed) return nullptr;
  for (const CompositeProgram& composite : passes.composites) {
    if (composite.program != 0 && composite.switches == switches) return &composite;
  }
  std::string source = CompositeSource(switches);
  // Used up by the next build; a set that is already cached returns above and leaves it pending.
  if (passes.forceCompositeFailure) {
    source = "#version 330 core\nthis does not compile\n";
    passes.forceCompositeFailure = false;
  }
  // Linked before a slot is taken, so a failed build costs no working program.
  const uint32_t program = LinkPostProcessProgram(kFullscreenVertexShader, source.c_str());
  if (program == 0) {
    frame.targetsFailed = true;
    return nullptr;
  }
  CompositeProgram& slot = passes.composites[passes.nextCompositeSlot];
  // Goes round by build order, not by last use: after eight builds the ninth goes into slot 0
  // again and deletes the program there.
  passes.nextCompositeSlot = (passes.nextCompositeSlot + 1) % kCompositeProgramSlots;
  if (slot.program != 0) glDeleteProgram(slot.program);
  slot.switches = switches;
  slot.program = program;
  for (int i = 0; i < kCompositeUniformCount; ++i) {
    slot.uniforms[i] = glGetUniformLocation(program, kCompositeUniformNames[i]);
  }
  return &slot;
}

void SetUniform1i(GLint location, int value) {
  if (location >= 0) glUniform1i(location, value);
}
void SetUniform1f(GLint location, float value) {
  if (location >= 0) glUniform1f(location, value);
}

GLint GetPostInteger(GLenum name) {
  GLint value = 0;
  glGetIntegerv(name, &value);
  return value;
}

}  // namespace

bool EnsureCompositeProgram() {
  const PostProcessSettings s = GetEffectivePostProcessSettings();
  // Builds for bloom by the setting alone, as the bloom texture is not looked at here. If the pass
  // then finds no bloom texture, RunCompositePass asks for a second set without the bloom bit.
  return CompositeProgramFor(CompositeSwitches(s, s.BloomEnable)) != nullptr;
}

void SetCompositeInputs(uint32_t sceneTexture, uint32_t bloomTexture) {
  g_compositePasses.sceneInput = sceneTexture;
  g_compositePasses.bloomInput = bloomTexture;
}

// Draws into whatever framebuffer and viewport are bound at the call; width and height just give
// the texel size. Returns without drawing when no program can be had.
void RunCompositePass(int width, int height) {
  CompositePassState& passes = g_compositePasses;
  const PostProcessSettings s = GetEffectivePostProcessSettings();
  const bool bloom = s.BloomEnable && passes.bloomInput != 0;
  const CompositeProgram* composite = CompositeProgramFor(CompositeSwitches(s, bloom));
  if (composite == nullptr) return;

  const bool depthTest = glIsEnabled(GL_DEPTH_TEST) == GL_TRUE;
  const bool blend = glIsEnabled(GL_BLEND) == GL_TRUE;
  const bool cull = glIsEnabled(GL_CULL_FACE) == GL_TRUE;
  GLboolean depthWrite = GL_TRUE;
  glGetBooleanv(GL_DEPTH_WRITEMASK, &depthWrite);
  const GLint program = GetPostInteger(GL_CURRENT_PROGRAM);
  const GLint activeTexture = GetPostInteger(GL_ACTIVE_TEXTURE);
  const GLint arrayBuffer = GetPostInteger(GL_ARRAY_BUFFER_BINDING);
  const GLint vertexArray = GetPostInteger(GL_VERTEX_ARRAY_BINDING);
  glActiveTexture(GL_TEXTURE0);
  const GLint texture0 = GetPostInteger(GL_TEXTURE_BINDING_2D);
  glActiveTexture(GL_TEXTURE1);
  const GLint texture1 = GetPostInteger(GL_TEXTURE_BINDING_2D);

  BindTextureUnit(0, passes.sceneInput);
  BindTextureUnit(1, passes.bloomInput);
  gl::UseProgram(composite->program);
  const GLint* u = composite->uniforms;
  SetUniform1i(u[kUScene], 0);
  SetUniform1i(u[kUBloom], 1);
  if (u[kUTexelSize] >= 0) {
    glUniform2f(u[kUTexelSize], 1.0f / static_cast<float>(width > 0 ? width : 1),
                1.0f / static_cast<float>(height > 0 ? height : 1));
  }
  SetUniform1f(u[kUStrength], kCompositeStrength);
  // The switches go out as uniforms too, for the generic program; where a program has no such
  // uniform the location is -1 and the setter skips it.
  SetUniform1i(u[kUBloomEnable], bloom ? 1 : 0);
  SetUniform1i(u[kUToneMappingEnable], s.ToneMappingEnable ? 1 : 0);
  SetUniform1i(u[kUGammaCorrectEnable], s.GammaCorrectEnable ? 1 : 0);
  SetUniform1i(u[kUSceneLinearizeEnable], s.SceneLinearizeEnable ? 1 : 0);
  SetUniform1i(u[kUSharpenEnable], s.SharpenEnable ? 1 : 0);
  SetUniform1i(u[kUColorGradeEnable], s.ColorGradeEnable ? 1 : 0);
  SetUniform1i(u[kUDebugMode], s.PostProcessDebugMode);
  SetUniform1f(u[kUBloomIntensity], s.BloomIntensity);
  SetUniform1f(u[kUGamma], s.Gamma);
  // Every effect quality above 0 gives the effect profile its colour shoulder.
  SetUniform1f(u[kUFxShoulder], s.EffectQuality > 0 ? 1.0f : 0.0f);
  SetUniform1f(u[kUToneMappingIntensity], s.ToneMappingIntensity);
  SetUniform1f(u[kUSharpenIntensity], s.SharpenIntensity);
  SetUniform1f(u[kUExposure], s.Exposure);
  SetUniform1f(u[kUContrast], s.Contrast);
  SetUniform1f(u[kUSaturation], s.Saturation);
  SetUniform1f(u[kUTemperature], s.Temperature);
  SetUniform1f(u[kUShadowLift], s.ShadowLift);
  SetUniform1f(u[kUHighlightCompress], s.HighlightCompress);
  SetUniform1f(u[kUContactShadowIntensity], s.ContactShadowIntensity);
  SetUniform1f(u[kUVignetteIntensity], s.VignetteIntensity);

  // One triangle has to replace what it covers in the target: no depth test, no culling by its
  // winding and no blending with what was there.
  glDisable(GL_DEPTH_TEST);
  glDepthMask(GL_FALSE);
  glDisable(GL_CULL_FACE);
  glDisable(GL_BLEND);
  DrawFullscreenTriangle();

  BindTextureUnit(1, static_cast<uint32_t>(texture1));
  BindTextureUnit(0, static_cast<uint32_t>(texture0));
  glActiveTexture(static_cast<GLenum>(activeTexture));
  gl::UseProgram(static_cast<GLuint>(program));
  gl::BindVertexArray(static_cast<GLuint>(vertexArray));
  gl::BindBuffer(GL_ARRAY_BUFFER, static_cast<GLuint>(arrayBuffer));
  if (depthTest) glEnable(GL_DEPTH_TEST);
  if (blend) glEnable(GL_BLEND);
  if (cull) glEnable(GL_CULL_FACE);
  glDepthMask(depthWrite);
}

bool EnsureFxaaProgram() {
  CompositePassState& passes = g_compositePasses;
  if (passes.fxaaProgram != 0) return true;
  const GLuint p = EnsurePostProgram(passes.fxaaProgram, passes.fxaaFailed, kFxaaFragmentShader, "FXAA");
  if (p == 0) return false;
  // The edge thresholds never change: they are set once with the program.
  const GLint previous = GetPostInteger(GL_CURRENT_PROGRAM);
  // Uniform values are kept by the program object but set on the program in use, so this one is
  // made current for a moment and the previous one put back.
  gl::UseProgram(p);
  SetUniform1i(glGetUniformLocation(p, "u_SceneTexture"), 0);
  SetUniform1f(glGetUniformLocation(p, "u_EdgeThreshold"), 0.125f);
  SetUniform1f(glGetUniformLocation(p, "u_EdgeThresholdMin"), 0.0312f);
  SetUniform1f(glGetUniformLocation(p, "u_SubpixelQuality"), 0.75f);
  gl::UseProgram(static_cast<GLuint>(previous));
  passes.fxaaUniforms[0] = glGetUniformLocation(p, "u_TexelSize");
  passes.fxaaUniforms[1] = glGetUniformLocation(p, "u_Sharpness");
  return true;
}

// width and height give the texel step of the composite image that is read; rectangle is x, y,
// width and height in the target framebuffer. The program must exist already, else nothing is
// drawn.
void RunFxaaPass(int width, int height, const int rectangle[4], const PostProcessSettings& settings,
                 uint32_t targetFramebuffer) {
  CompositePassState& passes = g_compositePasses;
  if (passes.fxaaProgram == 0) return;
  const ScopedPostPassState state;
  glBindFramebuffer(GL_FRAMEBUFFER, targetFramebuffer);
  glViewport(rectangle[0], rectangle[1], rectangle[2], rectangle[3]);
  glDisable(GL_BLEND);
  gl::UseProgram(passes.fxaaProgram);
  BindTextureUnit(0, GetPostProcessFrameState().compositeTarget.texture);
  const GLint* u = passes.fxaaUniforms;
  if (u[0] >= 0) {
    glUniform2f(u[0], 1.0f / static_cast<float>(width > 0 ? width : 1),
                1.0f / static_cast<float>(height > 0 ? height : 1));
  }
  SetUniform1f(u[1], settings.FXAASharpness);
  DrawFullscreenTriangle();
}

// The upscale counts as ready with all four programs built: the first failure returns false, and
// once upscaleFailed is set no further build is tried until shutdown.
bool EnsureUpscalePrograms() {
  CompositePassState& passes = g_compositePasses;
  if (passes.upscaleFailed) return false;
  if (passes.easuProgram != 0 && passes.rcasProgram != 0 && passes.easuQuartersProgram != 0 &&
      passes.rcasQuartersProgram != 0) {
    return true;
  }
  const struct {
    uint32_t& slot;
    const char* source;
    const char* name;
  } programs[] = {{passes.easuProgram, kEasuFragmentShader, "FSR1 EASU"},
                  {passes.rcasProgram, kRcasFragmentShader, "FSR1 RCAS"},
                  {passes.easuQuartersProgram, kEasuQuartersFragmentShader, "FSR1 EASU"},
                  {passes.rcasQuartersProgram, kRcasQuartersFragmentShader, "FSR1 RCAS"}};
  for (const auto& program : programs) {
    if (EnsurePostProgram(program.slot, passes.upscaleFailed, program.source, program.name) == 0) return false;
  }
  const GLint previous = GetPostInteger(GL_CURRENT_PROGRAM);
  for (const auto& program : programs) {
    gl::UseProgram(program.slot);
    SetUniform1i(glGetUniformLocation(program.slot, "uInput"), 0);
  }
  gl::UseProgram(static_cast<GLuint>(previous));
  passes.easuUniforms[0] = glGetUniformLocation(passes.easuProgram, "uOutputSize");
  passes.rcasUniforms[0] = glGetUniformLocation(passes.rcasProgram, "uStops");
  passes.rcasUniforms[1] = glGetUniformLocation(passes.rcasProgram, "uOutputOrigin");
  passes.rcasQuartersUniforms[0] = glGetUniformLocation(passes.rcasQuartersProgram, "uStops");
  passes.rcasQuartersUniforms[1] = glGetUniformLocation(passes.rcasQuartersProgram, "uOutputOrigin");
  return true;
}

// Sharpening by blocks needs image stores from a fragment shader and a framebuffer without
// attachments. OpenGL 4.3 has both in core; an older context needs both extensions.
bool UpscaleBlocksSupported() {
  const CompositePassState& passes = g_compositePasses;
  return !passes.rcasBlocksFailed && !passes.rcasBlocksOff &&
         (GLEW_VERSION_4_3 || (GLEW_ARB_shader_image_load_store && GLEW_ARB_framebuffer_no_attachments));
}

namespace {

// The sharpening by blocks, its program and its framebuffer at the render
// size made now; false (and the quarters' sharpening for the run) when
// either cannot be.
bool EnsureRcasBlocks(int width, int height) {
  // On success the framebuffer without attachments is left bound for the caller's draw. It can
  // also be left bound on failure, so the caller binds its own target afterwards.
  CompositePassState& passes = g_compositePasses;
  if (!UpscaleBlocksSupported()) return false;
  if (passes.rcasBlocksProgram == 0) {
    const GLuint p =
        EnsurePostProgram(passes.rcasBlocksProgram, passes.rcasBlocksFailed, kRcasBlocksFragmentShader, "FSR1 RCAS");
    if (p == 0) return false;
    const GLint previous = GetPostInteger(GL_CURRENT_PROGRAM);
    gl::UseProgram(p);
    SetUniform1i(glGetUniformLocation(p, "uInput"), 0);
    SetUniform1i(glGetUniformLocation(p, "uOutput"), 0);
    gl::UseProgram(static_cast<GLuint>(previous));
    passes.rcasBlocksUniforms[0] = glGetUniformLocation(p, "uStops");
  }
  if (passes.blocksFramebuffer == 0) glGenFramebuffers(1, &passes.blocksFramebuffer);
  if (passes.blocksFramebuffer == 0) {
    passes.rcasBlocksFailed = true;
    return false;
  }
  glBindFramebuffer(GL_FRAMEBUFFER, passes.blocksFramebuffer);
  if (passes.blocksWidth != width || passes.blocksHeight != height) {
    DrainGlErrors();
    // With no attachment to take a size from, the default size bounds the rasterised area and must
    // be above 0 for the framebuffer to be complete.
    glFramebufferParameteri(GL_FRAMEBUFFER, GL_FRAMEBUFFER_DEFAULT_WIDTH, width);
    glFramebufferParameteri(GL_FRAMEBUFFER, GL_FRAMEBUFFER_DEFAULT_HEIGHT, height);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE || DrainGlErrors() != 0) {
      passes.rcasBlocksFailed = true;
      return false;
    }
    passes.blocksWidth = width;
    passes.blocksHeight = height;
  }
  return true;
}

}  // namespace

// EASU enlarges the input into an intermediate target, and RCAS sharpens from there into the
// rectangle of the target framebuffer. At exactly twice the render size the intermediate can be
// the quarter array, sharpened by blocks or pixel by pixel; other sizes go through the
// output-sized target.
void RunUpscalePass(uint32_t inputTexture, const int rectangle[4], const PostProcessSettings& settings,
                    uint32_t targetFramebuffer) {
  CompositePassState& passes = g_compositePasses;
  if (passes.easuProgram == 0 || passes.rcasProgram == 0) return;
  const PostProcessFrameState& frame = GetPostProcessFrameState();
  // The quarter target when the output is exactly twice the render size.
  const ColorTarget& quarters = frame.upscaleQuarters;
  // A render size of 960x540 with a 1920x1080 rectangle takes this route if the quarter target is
  // 961x541; a rectangle 1919 wide does not and gets the general EASU.
  const bool quartered = quarters.framebuffer != 0 && quarters.width == frame.renderWidth + 1 &&
                         quarters.height == frame.renderHeight + 1 && rectangle[2] == 2 * frame.renderWidth &&
                         rectangle[3] == 2 * frame.renderHeight;
  const ColorTarget& output = quartered ? quarters : frame.upscaleTarget;
  const ScopedPostPassState state;
  glDisable(GL_BLEND);
  glBindFramebuffer(GL_FRAMEBUFFER, output.framebuffer);
  BindTextureUnit(0, inputTexture);
  if (quartered) {
    glViewport(0, 0, quarters.width, quarters.height);
    gl::UseProgram(passes.easuQuartersProgram);
  } else {
    glViewport(0, 0, rectangle[2], rectangle[3]);
    gl::UseProgram(passes.easuProgram);
    if (passes.easuUniforms[0] >= 0) {
      glUniform2f(passes.easuUniforms[0], static_cast<float>(rectangle[2]), static_cast<float>(rectangle[3]));
    }
  }
  DrawFullscreenTriangle();
  MarkPostPass(PostPass::kEasu);

  float stops = settings.UpscaleSharpness;
  // NaN would slip through both comparisons unchanged, so a value that is not finite becomes 0.5;
  // 3 becomes 2 and -1 becomes 0.
  stops = std::isfinite(stops) ? (stops < 0.0f ? 0.0f : (stops > 2.0f ? 2.0f : stops)) : 0.5f;
  GLint arrayTexture = 0;
  if (quartered) {
    // The quarters are an array texture, which has a binding of its own on unit 0, so what was
    // there is kept and put back at the end.
    glActiveTexture(GL_TEXTURE0);
    glGetIntegerv(GL_TEXTURE_BINDING_2D_ARRAY, &arrayTexture);
    glBindTexture(GL_TEXTURE_2D, 0);
    glBindTexture(GL_TEXTURE_2D_ARRAY, quarters.texture);
  }
  // From the quarters, a fragment for each block stores its four pixels into
  // the output-sized target, which a copy puts into the target framebuffer.
  const ColorTarget& sharpened = frame.upscaleTarget;
  // EnsureRcasBlocks stands last because it binds a framebuffer and may build a program; it is
  // reached when the sizes already fit.
  if (quartered && sharpened.width == rectangle[2] && sharpened.height == rectangle[3] &&
      EnsureRcasBlocks(frame.renderWidth, frame.renderHeight)) {
    // One fragment per block: 960 x 540 = 518400 fragments write the 2073600 pixels of a 1920x1080
    // output.
    glViewport(0, 0, frame.renderWidth, frame.renderHeight);
    gl::UseProgram(passes.rcasBlocksProgram);
    SetUniform1f(passes.rcasBlocksUniforms[0], stops);
    glBindImageTexture(0, sharpened.texture, 0, GL_FALSE, 0, GL_WRITE_ONLY, GL_RGBA8);
    DrawFullscreenTriangle();
    glBindImageTexture(0, 0, 0, GL_FALSE, 0, GL_WRITE_ONLY, GL_RGBA8);
    // Image stores are not ordered against later framebuffer reads by themselves; without the
    // barrier the copy could read pixels from before the stores.
    glMemoryBarrier(GL_FRAMEBUFFER_BARRIER_BIT);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, sharpened.framebuffer);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, targetFramebuffer);
    // Source and destination have the same size, so the copy is pixel for pixel. A rectangle of
    // (100, 50, 1920, 1080) lands at x 100 to 2020 and y 50 to 1130.
    glBlitFramebuffer(0, 0, rectangle[2], rectangle[3], rectangle[0], rectangle[1], rectangle[0] + rectangle[2],
                      rectangle[1] + rectangle[3], GL_COLOR_BUFFER_BIT, GL_NEAREST);
  } else {
    glBindFramebuffer(GL_FRAMEBUFFER, targetFramebuffer);
    glViewport(rectangle[0], rectangle[1], rectangle[2], rectangle[3]);
    const GLint* u = quartered ? passes.rcasQuartersUniforms : passes.rcasUniforms;
    gl::UseProgram(quartered ? passes.rcasQuartersProgram : passes.rcasProgram);
    if (!quartered) BindTextureUnit(0, output.texture);
    SetUniform1f(u[0], stops);
    // The intermediate is filled from 0 while this viewport starts at the rectangle's corner, so
    // the shader is given that corner.
    if (u[1] >= 0) glUniform2f(u[1], static_cast<float>(rectangle[0]), static_cast<float>(rectangle[1]));
    DrawFullscreenTriangle();
  }
  if (quartered) glBindTexture(GL_TEXTURE_2D_ARRAY, static_cast<GLuint>(arrayTexture));
  MarkPostPass(PostPass::kRcas);
}

void ShutdownCompositePasses() {
  CompositePassState& passes = g_compositePasses;
  for (const CompositeProgram& composite : passes.composites) {
    if (composite.program != 0) glDeleteProgram(composite.program);
  }
  for (uint32_t program : {passes.fxaaProgram, passes.easuProgram, passes.rcasProgram, passes.easuQuartersProgram,
                           passes.rcasQuartersProgram, passes.rcasBlocksProgram}) {
    if (program != 0) glDeleteProgram(program);
  }
  if (passes.blocksFramebuffer != 0) glDeleteFramebuffers(1, &passes.blocksFramebuffer);
  // The fresh state also drops the failure latches, the inputs and the test switches, so a later
  // Ensure call builds again from nothing. The targetsFailed latch belongs to the frame state and
  // is not reset here.
  passes = CompositePassState{};
}

void ForceCompositeSourceFailure() { g_compositePasses.forceCompositeFailure = true; }

void UseGenericCompositeForTest(bool generic) { g_compositePasses.genericComposite = generic; }

// Turning the blocks off leaves their program and framebuffer alone; RunUpscalePass then sharpens
// the quarters pixel by pixel.
void UseUpscaleBlocksForTest(bool blocks) { g_compositePasses.rcasBlocksOff = !blocks; }

}  // namespace qx::client::graphics
