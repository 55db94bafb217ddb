/*
 * Runs the post-processed frame: BeginScene redirects the game's drawing into an offscreen scene
 * target, and EndScene takes that picture through shadows, screen-space passes, bloom, composite,
 * FXAA and upscaling to the framebuffer that was bound before. One file-wide state record carries
 * the targets, sizes, saved bindings and failure latches between the two calls. When BeginScene
 * returns false no scene was started, and EndScene does nothing unless one is active. Targets are
 * made on demand and kept until their size or format changes or ShutdownPostProcessing deletes
 * them.
 */
#include "graphics/postprocess/PostProcessFrame.h"

#include <cmath>
#include <cstdio>

#include "app/ClientClock.h"
#include "app/SceneId.h"
#include "graphics/GL.h"
#include "graphics/PostProcessLighting.h"
#include "graphics/PostProcessShadows.h"
#include "graphics/PostProcessViewport.h"
#include "graphics/TextureAnisotropy.h"
#include "graphics/WorldReadServices.h"
#include "graphics/postprocess/CompositePasses.h"
#include "graphics/postprocess/PostPassHelpers.h"
#include "graphics/postprocess/PostPassTimes.h"
#include "graphics/postprocess/PostProcessLog.h"
#include "graphics/postprocess/OutlinePass.h"
#include "graphics/postprocess/PostProcessPassServices.h"
#include "graphics/postprocess/PostProcessSettingsStore.h"
#include "platform/ClientLogWrite.h"

namespace qx::client::graphics {

namespace {

constexpr uint32_t kPostProcessStatusMs = 5000;
// Indexed by the upscale mode. Modes 1 to 4 reduce the render size, and index 0 only fills the
// place of the mode without upscaling.
constexpr float kUpscaleDivisors[5] = {1.0f, 1.3f, 1.5f, 1.7f, 2.0f};
// Added to the hero's z, so the focus is measured above the position the world reports.
constexpr float kHeroFocusRaise = 80.0f;

PostProcessFrameState g_postProcessFrame;

// How long ago a periodic line was written; the first always goes out.
bool PostProcessStatusDue(bool logged, uint32_t last, uint32_t now) {
  // The unsigned difference stays right when the tick counter wraps: from 0xFFFFFF00 to 0x00001400
  // it is 5376, which is over the 5000 limit.
  return !logged || now - last > kPostProcessStatusMs;
}

// Works on the 2D texture bound at the moment. These textures have level 0 only, so the minifying
// filter must be one without mipmaps, or sampling would find the texture incomplete.
void SetSceneTextureParameters(GLenum filter) {
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, static_cast<GLint>(filter));
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, static_cast<GLint>(filter));
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

// Leaves the scene framebuffer bound, which the completeness checks after it rely on. Depth comes
// from the texture when there is one and from the renderbuffer otherwise.
void AttachSceneBuffers(PostProcessFrameState& f) {
  glBindFramebuffer(GL_FRAMEBUFFER, f.sceneFramebuffer);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, f.sceneColorTexture, 0);
  if (f.sceneDepthTexture != 0) {
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, 0);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_TEXTURE_2D, f.sceneDepthTexture, 0);
  } else {
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER,
                              f.sceneDepthRenderbuffer);
  }
}

// A status of 0 means the texture allocation itself failed and the framebuffer was not checked.
struct ColorFormatTry {
  bool ok = false;
  GLenum status = 0;
  int error = 0;
};

// Allocates the colour texture in one format and tests it together with the depth buffer, which
// therefore has to have its storage already.
ColorFormatTry TrySceneColorFormat(PostProcessFrameState& f, GLenum internalFormat, GLenum format, GLenum type,
                                   int width, int height) {
  ColorFormatTry result;
  // Clears errors left by earlier code, so that whatever is read after the allocation belongs to
  // it.
  DrainGlErrors();
  gl::BindTexture(GL_TEXTURE_2D, f.sceneColorTexture);
  glTexImage2D(GL_TEXTURE_2D, 0, static_cast<GLint>(internalFormat), width, height, 0, format, type, nullptr);
  result.error = DrainGlErrors();
  if (result.error != 0) return result;
  AttachSceneBuffers(f);
  result.status = glCheckFramebufferStatus(GL_FRAMEBUFFER);
  result.error = DrainGlErrors();
  result.ok = result.status == GL_FRAMEBUFFER_COMPLETE && result.error == 0;
  return result;
}

// GL 4.2 contains the features of both extensions, so an older driver needs the two of them
// together.
bool UpscaleDriverSupported() {
  return GLEW_VERSION_4_2 || (GLEW_ARB_gpu_shader5 && GLEW_ARB_shading_language_packing);
}

// Log a latched failure once: after the latch every frame would say it again.
void ReportLatchedBeginFailure(PostProcessFrameState& f, const char* message) {
  // While the latch is not set the failure may pass, so it is logged each time it happens.
  if (f.targetsFailed) {
    if (f.latchedFailureLogged) return;
    f.latchedFailureLogged = true;
  }
  WritePostProcessLog("%s", message);
}

// Stores the hero's distance in front of the camera along the view axis. It is set to 0 first, and
// 0 remains outside the main game, without a hero, or when the hero is too near or behind the
// camera.
void MeasureCharacterFocus(PostProcessFrameState& f) {
  f.characterFocusDepth = 0.0f;
  if (CurrentSceneId != kSceneMainGame) return;
  int cellX = 0;
  int cellY = 0;
  float position[3] = {};
  if (!WorldReadServices().HeroPlace(cellX, cellY, position)) return;
  float m[16] = {};
  glGetFloatv(GL_MODELVIEW_MATRIX, m);
  // This is the third row of the modelview matrix applied to the raised position. With no
  // rotation, m[14] = -1000 and a hero z of 20, it gives 20 + 80 - 1000 = -900, a depth of 900.
  const float eyeZ = m[2] * position[0] + m[6] * position[1] + m[10] * (position[2] + kHeroFocusRaise) + m[14];
  // Eye space looks down negative z, so points in front are negative. The finite test keeps a
  // broken matrix or position out of the stored depth.
  if (std::isfinite(eyeZ) && eyeZ < -1.0f) f.characterFocusDepth = -eyeZ;
}

}  // namespace

PostProcessFrameState& GetPostProcessFrameState() { return g_postProcessFrame; }

// Rounds up, so 1080 lines become 720 in mode 2 and 1081 become 541 in mode 4. The divisors are
// floats, and 1.3 is stored slightly low, so 1300 in mode 1 gives 1001 and not 1000. Modes outside
// 1 to 4 return the size unchanged.
int UpscaledRenderSize(int size, int upscaleMode) {
  if (upscaleMode < 1 || upscaleMode > 4) return size;
  const int reduced = static_cast<int>(std::ceil(static_cast<double>(size) / kUpscaleDivisors[upscaleMode]));
  return reduced < 1 ? 1 : reduced;
}

bool IsPostProcessSceneActive() { return g_postProcessFrame.sceneActive; }

// Decides whether the frame is post-processed: the backend must support it, the setting must be
// on, and the stage must be 0 or at least 100. Stages 1 to 99 and negative ones keep it closed.
bool PostProcessSceneGate(int stage, bool supportsModernBackend) {
  PostProcessFrameState& f = g_postProcessFrame;
  const PostProcessSettings s = GetEffectivePostProcessSettings();
  SetTextureAnisotropy(s.Anisotropy);
  const bool open = supportsModernBackend && (stage == 0 || stage >= 100) && s.PostProcessEnable;
  // The terrain and the lights read what the frame runs with.
  PostProcessConfig& config = GetPostProcessConfig();
  // Written on every call, also when the gate is closed, so the readers don't keep the values of
  // an earlier frame.
  config.enabled = open;
  config.environmentQuality = s.EnvironmentQuality;
  if (s.PostProcessDebugMode != 0) {
    const std::array<int, 4> values = {stage, supportsModernBackend ? 1 : 0, s.PostProcessEnable ? 1 : 0,
                                       s.PostProcessDebugMode};
    const uint32_t now = GetClientTickCount();
    // A change in any of the four values is logged at once; unchanged values are repeated only
    // after the status interval.
    if (!f.gateLogged || values != f.lastGateValues || now - f.lastSceneGateLog > kPostProcessStatusMs) {
      WritePostProcessLog("Scene gate: frameDiagnosticStage=%d supportsModernBackend=%d PostProcessEnable=%d DebugMode=%d",
                          values[0], values[1], values[2], values[3]);
      f.gateLogged = true;
      f.lastGateValues = values;
      f.lastSceneGateLog = now;
    }
  }
  return open;
}

// Makes or resizes the scene's depth and colour storage and, on success, leaves the scene
// framebuffer bound for drawing. The caller must save its 2D texture binding, which this changes.
// Most failures set targetsFailed, which limits the logging but does not stop the next frame from
// trying again.
bool CreateSceneTargets(int width, int height) {
  PostProcessFrameState& f = g_postProcessFrame;
  if (width <= 0 || height <= 0) return false;
  if (f.sceneFramebuffer == 0) glGenFramebuffers(1, &f.sceneFramebuffer);
  if (f.sceneColorTexture == 0) glGenTextures(1, &f.sceneColorTexture);
  if (f.sceneFramebuffer == 0 || f.sceneColorTexture == 0) {
    f.targetsFailed = true;
    return false;
  }
  gl::BindTexture(GL_TEXTURE_2D, f.sceneColorTexture);
  SetSceneTextureParameters(GL_LINEAR);

  // Storage is allocated anew for another size or while no colour format has been accepted yet. A
  // frame of the same size skips straight to the attaching.
  if (width != f.allocatedWidth || height != f.allocatedHeight || !f.sceneFormatChosen) {
    // A depth texture is preferred because later passes can sample it. After one failure it is not
    // tried again until the state is reset, and the renderbuffer takes over.
    if (!f.depthTextureFailed) {
      if (f.sceneDepthTexture == 0) glGenTextures(1, &f.sceneDepthTexture);
      gl::BindTexture(GL_TEXTURE_2D, f.sceneDepthTexture);
      SetSceneTextureParameters(GL_NEAREST);
      glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_NONE);
      DrainGlErrors();
      glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH24_STENCIL8, width, height, 0, GL_DEPTH_STENCIL,
                   GL_UNSIGNED_INT_24_8, nullptr);
      if (f.sceneDepthTexture == 0 || DrainGlErrors() != 0) {
        f.depthTextureFailed = true;
        if (f.sceneDepthTexture != 0) glDeleteTextures(1, &f.sceneDepthTexture);
        f.sceneDepthTexture = 0;
        ClientLogWrite("[PostProcess] depth texture unavailable; SSAO/DOF disabled.\r\n");
      }
      gl::BindTexture(GL_TEXTURE_2D, f.sceneColorTexture);
    }
    // A renderbuffer serves the depth test but cannot be sampled, so whatever asks for
    // sceneDepthTexture, such as the shadow capture in BeginScene, stays off.
    if (f.sceneDepthTexture == 0) {
      if (f.sceneDepthRenderbuffer == 0) glGenRenderbuffers(1, &f.sceneDepthRenderbuffer);
      if (f.sceneDepthRenderbuffer == 0) {
        f.targetsFailed = true;
        return false;
      }
      DrainGlErrors();
      glBindRenderbuffer(GL_RENDERBUFFER, f.sceneDepthRenderbuffer);
      glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, width, height);
      glBindRenderbuffer(GL_RENDERBUFFER, 0);
      const int error = DrainGlErrors();
      if (error != 0) {
        ReportPostProcess("Depth-stencil renderbuffer allocation failed: glError=0x%04X", error);
        f.targetsFailed = true;
        return false;
      }
    }
    const char* suffix = " HDR";
    // Half floats are tried first because they hold colours above 1. The RGBA8 fallback clamps
    // them, and hdr records which of the two the frame has.
    ColorFormatTry tried = TrySceneColorFormat(f, GL_RGBA16F, GL_RGBA, GL_HALF_FLOAT, width, height);
    if (tried.ok) {
      f.colorInternalFormat = GL_RGBA16F;
      f.colorFormat = GL_RGBA;
      f.colorType = GL_HALF_FLOAT;
      f.colorFormatName = "RGBA16F";
      f.hdr = true;
    } else {
      ReportPostProcess("RGBA16F render target unavailable; falling back to RGBA8. glError=0x%04X framebufferStatus=0x%04X",
                        tried.error, tried.status);
      tried = TrySceneColorFormat(f, GL_RGBA8, GL_RGBA, GL_UNSIGNED_BYTE, width, height);
      if (!tried.ok) {
        ReportPostProcess("RGBA8 fallback render target failed. glError=0x%04X framebufferStatus=0x%04X", tried.error,
                          tried.status);
        f.targetsFailed = true;
        return false;
      }
      f.colorInternalFormat = GL_RGBA8;
      f.colorFormat = GL_RGBA;
      f.colorType = GL_UNSIGNED_BYTE;
      f.colorFormatName = "RGBA8";
      f.hdr = false;
      suffix = " fallback";
    }
    // Format and size are recorded only after everything has succeeded, so a resize that fails
    // part-way does not pass for a finished one on the next call.
    f.sceneFormatChosen = true;
    ReportPostProcess("Render target format: %s%s (%dx%d)", f.colorFormatName, suffix, width, height);
    f.allocatedWidth = width;
    f.allocatedHeight = height;
  }
  // Also needed when nothing was allocated, because it binds the scene framebuffer that the world
  // is about to be drawn into.
  AttachSceneBuffers(f);
  const GLenum status = glCheckFramebufferStatus(GL_FRAMEBUFFER);
  if (status != GL_FRAMEBUFFER_COMPLETE) {
    ReportPostProcess("Render target incomplete after bind. format=%s framebufferStatus=0x%04X", f.colorFormatName,
                      status);
    f.targetsFailed = true;
    return false;
  }
  return true;
}

namespace {

// True when the target already has that size and format (its framebuffer is
// bound); otherwise names its framebuffer and texture, with ok telling
// whether both exist and the size is drawable.
bool ReuseOrNameTarget(ColorTarget& target, int width, int height, int32_t internalFormat, bool& ok) {
  if (target.framebuffer != 0 && target.width == width && target.height == height &&
      target.internalFormat == internalFormat) {
    glBindFramebuffer(GL_FRAMEBUFFER, target.framebuffer);
    return true;
  }
  ok = false;
  if (width <= 0 || height <= 0) return false;
  if (target.framebuffer == 0) glGenFramebuffers(1, &target.framebuffer);
  if (target.texture == 0) glGenTextures(1, &target.texture);
  ok = target.framebuffer != 0 && target.texture != 0;
  return false;
}

}  // namespace

// Returns true with the target's framebuffer bound, whether it was reused or newly made. A new
// allocation also leaves its texture bound, so callers save and restore both bindings around this.
bool EnsureColorTarget(ColorTarget& target, int width, int height, uint32_t internalFormat, uint32_t format,
                       uint32_t type) {
  bool ok = false;
  if (ReuseOrNameTarget(target, width, height, static_cast<int32_t>(internalFormat), ok)) return true;
  if (ok) {
    gl::BindTexture(GL_TEXTURE_2D, target.texture);
    SetSceneTextureParameters(GL_LINEAR);
    DrainGlErrors();
    glTexImage2D(GL_TEXTURE_2D, 0, static_cast<GLint>(internalFormat), width, height, 0, format, type, nullptr);
    glBindFramebuffer(GL_FRAMEBUFFER, target.framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, target.texture, 0);
    const GLenum status = glCheckFramebufferStatus(GL_FRAMEBUFFER);
    ok = status == GL_FRAMEBUFFER_COMPLETE && DrainGlErrors() == 0;
  }
  if (ok) {
    target.width = width;
    target.height = height;
    target.internalFormat = static_cast<int32_t>(internalFormat);
  } else {
    // A size of 0 cannot match a later request, so the next call allocates again, reusing the
    // names already made.
    target.width = 0;
    target.height = 0;
    target.internalFormat = 0;
  }
  return ok;
}

// Allocates one array texture with four RGBA8 layers, all attached to the same framebuffer. A
// target used here must not also go to EnsureColorTarget, since a GL texture name keeps the type
// of its first bind.
bool EnsureQuarterTarget(ColorTarget& target, int width, int height) {
  bool ok = false;
  if (ReuseOrNameTarget(target, width, height, GL_RGBA8, ok)) return true;
  if (ok) {
    GLint bound = 0;
    // The array binding is separate from the 2D one, so restoring the 2D texture in the caller
    // would not cover it.
    glGetIntegerv(GL_TEXTURE_BINDING_2D_ARRAY, &bound);
    DrainGlErrors();
    glBindTexture(GL_TEXTURE_2D_ARRAY, target.texture);
    glTexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexImage3D(GL_TEXTURE_2D_ARRAY, 0, GL_RGBA8, width, height, 4, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    glBindTexture(GL_TEXTURE_2D_ARRAY, static_cast<GLuint>(bound));
    glBindFramebuffer(GL_FRAMEBUFFER, target.framebuffer);
    constexpr GLenum kLayers[4] = {GL_COLOR_ATTACHMENT0, GL_COLOR_ATTACHMENT1, GL_COLOR_ATTACHMENT2,
                                   GL_COLOR_ATTACHMENT3};
    for (GLint layer = 0; layer < 4; ++layer) {
      glFramebufferTextureLayer(GL_FRAMEBUFFER, kLayers[layer], target.texture, 0, layer);
    }
    // The draw buffer list belongs to the framebuffer object, so it is set once here and lets a
    // single draw write all four layers.
    glDrawBuffers(4, kLayers);
    ok = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE && DrainGlErrors() == 0;
  }
  target.width = ok ? width : 0;
  target.height = ok ? height : 0;
  target.internalFormat = ok ? GL_RGBA8 : 0;
  return ok;
}

// Saves the output framebuffer and viewport, picks the render size, binds and clears the scene
// target and marks the scene active. A true result must be followed by EndScene; on false, drawing
// goes on into the framebuffer the game had bound.
bool BeginScene() {
  PostProcessFrameState& f = g_postProcessFrame;
  const PostProcessSettings s = GetEffectivePostProcessSettings();
  if (!s.PostProcessEnable) return false;
  // Starting again inside a scene would record the scene target itself as the previous
  // framebuffer, and the picture would not reach the output.
  if (f.sceneActive) {
    WritePostProcessLog("BeginScene skipped: scene already active");
    return false;
  }
  if (!EnsureCompositeProgram() || !EnsureFullscreenTriangle()) {
    // If the composite program fails, the || skips the triangle, so its vertex array can be 0 for
    // either reason. Both then set the latch and the message is logged once.
    if (!f.targetsFailed && FullscreenTriangleVertexArray() == 0) f.targetsFailed = true;
    ReportLatchedBeginFailure(f, "BeginScene failed: shader program or fullscreen geometry unavailable");
    return false;
  }
  GLint viewport[4] = {};
  glGetIntegerv(GL_VIEWPORT, viewport);
  // The render size comes from the viewport, so an empty one, as a minimised window may give, is
  // refused before anything is allocated.
  if (viewport[2] < 1 || viewport[3] < 1) {
    WritePostProcessLog("BeginScene failed: invalid viewport %dx%d", viewport[2], viewport[3]);
    return false;
  }
  GLint previous = 0;
  glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previous);
  f.previousFramebuffer = previous;
  f.savedViewport = {viewport[0], viewport[1], viewport[2], viewport[3]};
  f.upscaleActive = false;
  int width = viewport[2];
  int height = viewport[3];

  // Upscaling is limited to the main game with no debug view. If any part of it is missing, the
  // frame is rendered at full size instead.
  if (CurrentSceneId == kSceneMainGame && s.PostProcessDebugMode == 0 && s.UpscaleMode >= 1 && s.UpscaleMode <= 4 &&
      UpscaleDriverSupported()) {
    const int reducedWidth = UpscaledRenderSize(width, s.UpscaleMode);
    const int reducedHeight = UpscaledRenderSize(height, s.UpscaleMode);
    GLint boundTexture = 0;
    glGetIntegerv(GL_TEXTURE_BINDING_2D, &boundTexture);
    // Odd sizes fail this test: 1920x1080 in mode 4 gives 960x540, which doubles back exactly, but
    // 1081 lines give 541, and 1082 is not 1081.
    const bool half = reducedWidth * 2 == width && reducedHeight * 2 == height;
    bool ready =
        EnsureUpscalePrograms() &&
        EnsureColorTarget(f.compositeTarget, reducedWidth, reducedHeight, GL_RGBA8, GL_RGBA, GL_UNSIGNED_BYTE) &&
        EnsureColorTarget(f.antiAliasTarget, reducedWidth, reducedHeight, GL_RGBA8, GL_RGBA, GL_UNSIGNED_BYTE);
    if (ready) {
      // For an exact half the quarter layers are one texel larger each way than the render size,
      // 961x541 for 960x540.
      const bool quarters = half && EnsureQuarterTarget(f.upscaleQuarters, reducedWidth + 1, reducedHeight + 1);
      // The sharpening by blocks stores into the full-size target.
      const bool full = (!quarters || UpscaleBlocksSupported()) &&
                        EnsureColorTarget(f.upscaleTarget, width, height, GL_RGBA8, GL_RGBA, GL_UNSIGNED_BYTE);
      // One of the two routes is enough, so a failed full-size target does not stop the upscaling
      // when the quarters exist.
      ready = quarters || full;
    }
    // The Ensure calls above changed the texture and framebuffer bindings, and both go back before
    // the scene targets are made, whether or not upscaling is ready.
    gl::BindTexture(GL_TEXTURE_2D, static_cast<GLuint>(boundTexture));
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(f.previousFramebuffer));
    if (ready) {
      width = reducedWidth;
      height = reducedHeight;
      f.upscaleActive = true;
    }
  }
  // The game's texture cache keeps believing in what it bound last; the
  // targets' own binds are undone before the world draws.
  GLint gameTexture = 0;
  glGetIntegerv(GL_TEXTURE_BINDING_2D, &gameTexture);
  const bool targets = CreateSceneTargets(width, height);
  gl::BindTexture(GL_TEXTURE_2D, static_cast<GLuint>(gameTexture));
  if (!targets) {
    // The failed attempt may have left the scene framebuffer bound, so the game gets its own back
    // and draws this frame without post-processing.
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(f.previousFramebuffer));
    f.upscaleActive = false;
    char message[96];
    std::snprintf(message, sizeof(message), "BeginScene failed: render target unavailable for %dx%d", width, height);
    ReportLatchedBeginFailure(f, message);
    return false;
  }
  f.renderWidth = width;
  f.renderHeight = height;
  // From here the world is drawn in render pixels. With upscaling, viewports given in window
  // pixels have to go through ScaleViewportToRenderTarget.
  glViewport(0, 0, width, height);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
  // Kept for the later passes, which run after the game may have loaded other projections. The
  // hero's focus depth is likewise measured with the modelview matrix in force now.
  glGetFloatv(GL_PROJECTION_MATRIX, f.projectionMatrix.data());
  MeasureCharacterFocus(f);
  // Set after the last step that can fail, so no false result leaves a scene marked as active.
  f.sceneActive = true;
  ++f.frameCounter;
  NoteOutlineFrameBegun();
  // Shadow capture needs a depth texture that can be sampled, so it stays off with the
  // renderbuffer fallback. The decision holds until EndScene, even if the settings change in
  // between.
  f.shadowCaptureActive = s.ShadowEnable && f.sceneDepthTexture != 0 && PostProcessPassServices().ObjectShadowsReady();
  SetSunShadowFrame(f.shadowCaptureActive);
  const uint32_t now = GetClientTickCount();
  if (PostProcessStatusDue(f.activeLogged, f.lastActiveLog, now)) {
    WritePostProcessLog("BeginScene active: viewport=%dx%d colorFormat=%s hdr=%d", width, height, f.colorFormatName,
                        f.hdr ? 1 : 0);
    f.activeLogged = true;
    f.lastActiveLog = now;
  }
  // Comes last, so the time spent making targets is not charged to the scene pass.
  StartPostPassTimes();
  return true;
}

// BeginScene reads its size and place from the current viewport, which is why the window's is set
// first. It stays set when BeginScene fails.
bool BeginSceneOverWindow(int windowWidth, int windowHeight) {
  glViewport(0, 0, windowWidth, windowHeight);
  return BeginScene();
}

// Finishes the scene and draws the result into the framebuffer and viewport BeginScene found. The
// passes run in a fixed order, each reading the texture the one before produced, and the timing
// marks follow the same order.
void EndScene() {
  PostProcessFrameState& f = g_postProcessFrame;
  if (!f.sceneActive) return;
  const int w = f.renderWidth;
  const int h = f.renderHeight;
  const PostProcessSettings s = GetEffectivePostProcessSettings();
  IPostProcessPassServices& passes = PostProcessPassServices();
  MarkPostPass(PostPass::kScene);
  // Runs before the output framebuffer is bound and while the scene still counts as active.
  if (f.shadowCaptureActive) {
    passes.RunObjectShadows();
    MarkPostPass(PostPass::kObjectShadows);
  }
  f.shadowCaptureActive = false;
  SetSunShadowFrame(false);

  // The picture goes where the frame found it drawing: the window in the
  // client, an offscreen target where a tool or a test renders the scene.
  const GLuint output = static_cast<GLuint>(f.previousFramebuffer);
  glBindFramebuffer(GL_FRAMEBUFFER, output);
  const std::array<int, 4>& vp = f.savedViewport;
  glViewport(vp[0], vp[1], vp[2], vp[3]);
  // Cleared before the fullscreen passes, so ScaleViewportToRenderTarget no longer changes the
  // viewports they set.
  f.sceneActive = false;
  DrainGlErrors();

  uint32_t sceneInput = f.sceneColorTexture;
  uint32_t bloomTexture = 0;
  // Debug mode 3 leaves out the screen-space passes and bloom: the composite then gets the scene
  // colour as drawn and 0 for the bloom texture.
  if (s.PostProcessDebugMode != 3) {
    {
      // The inner block ends the guard's life before bloom starts, so bloom finds the restored
      // state and not what the screen-space passes left.
      const ScopedPostPassState state;
      sceneInput = passes.RunScreenSpacePasses(f.sceneColorTexture, w, h);
    }
    // Bloom starts from the output framebuffer, and both it and the viewport are set again
    // afterwards, because the composite may draw straight into them.
    glBindFramebuffer(GL_FRAMEBUFFER, output);
    bloomTexture = passes.RunBloom(w, h);
    if (bloomTexture != 0) MarkPostPass(PostPass::kBloom);
    glBindFramebuffer(GL_FRAMEBUFFER, output);
    glViewport(vp[0], vp[1], vp[2], vp[3]);
  }
  // The queue was last emptied before the screen-space passes, so errors they leave behind are
  // counted here along with bloom's.
  const int bloomError = DrainGlErrors();
  SetCompositeInputs(sceneInput, bloomTexture);

  const bool fxaa = s.FXAAEnable && EnsureFxaaProgram();
  // With no pass to follow, the composite goes directly to the output. Any debug mode takes this
  // way too, so neither FXAA nor upscaling alters a debug view.
  if (s.PostProcessDebugMode != 0 || (!f.upscaleActive && !fxaa)) {
    RunCompositePass(w, h);
    MarkPostPass(PostPass::kComposite);
  } else {
    GLint boundFramebuffer = 0;
    GLint boundTexture = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &boundFramebuffer);
    glGetIntegerv(GL_TEXTURE_BINDING_2D, &boundTexture);
    const bool target = EnsureColorTarget(f.compositeTarget, w, h, GL_RGBA8, GL_RGBA, GL_UNSIGNED_BYTE);
    gl::BindTexture(GL_TEXTURE_2D, static_cast<GLuint>(boundTexture));
    // Without the intermediate target the composite still reaches the output, and the frame merely
    // loses FXAA and upscaling.
    if (!target) {
      glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(boundFramebuffer));
      RunCompositePass(w, h);
      MarkPostPass(PostPass::kComposite);
    } else {
      glBindFramebuffer(GL_FRAMEBUFFER, f.compositeTarget.framebuffer);
      glViewport(0, 0, w, h);
      RunCompositePass(w, h);
      MarkPostPass(PostPass::kComposite);
      const int window[4] = {vp[0], vp[1], vp[2], vp[3]};
      // FXAA works at the render size, before the enlargement. A 1920x1080 window in mode 2 is
      // composited and smoothed at 1280x720, then enlarged into the window rectangle. Without FXAA
      // the composite texture goes to the upscaler directly.
      if (f.upscaleActive) {
        uint32_t upscaleInput = f.compositeTarget.texture;
        if (fxaa) {
          const int reduced[4] = {0, 0, w, h};
          RunFxaaPass(w, h, reduced, s, f.antiAliasTarget.framebuffer);
          MarkPostPass(PostPass::kFxaa);
          upscaleInput = f.antiAliasTarget.texture;
        }
        RunUpscalePass(upscaleInput, window, s, output);
      } else {
        // Without upscaling, FXAA is the last pass and writes into the saved viewport of the
        // output.
        RunFxaaPass(w, h, window, s, output);
        MarkPostPass(PostPass::kFxaa);
      }
    }
  }

  glViewport(vp[0], vp[1], vp[2], vp[3]);
  // Read before the clean-up binds below, so it reports the composite and the passes after it.
  const int finalError = DrainGlErrors();
  glBindFramebuffer(GL_FRAMEBUFFER, output);
  // Program, vertex array and buffer are set to 0, not to their earlier values, so code after
  // EndScene must bind what it needs.
  gl::UseProgram(0);
  gl::BindVertexArray(0);
  gl::BindBuffer(GL_ARRAY_BUFFER, 0);
  glActiveTexture(GL_TEXTURE0);
  EndPostPassTimes();

  const uint32_t now = GetClientTickCount();
  // An error is logged in the frame where it occurs; without one the line appears only at the
  // status interval.
  if (PostProcessStatusDue(f.finalLogged, f.lastFinalLog, now) || bloomError != 0 || finalError != 0) {
    GLint current = 0;
    GLint viewport[4] = {};
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &current);
    glGetIntegerv(GL_VIEWPORT, viewport);
    WritePostProcessLog(
        "EndScene final: prevFbo=%d outputFbo=%u currentFbo=%d viewport=%d,%d,%d,%d debugMode=%d bloomRendered=%d "
        "bloomError=0x%04X finalError=0x%04X",
        f.previousFramebuffer, static_cast<unsigned>(output), current, viewport[0], viewport[1], viewport[2], viewport[3], s.PostProcessDebugMode,
        bloomTexture != 0 ? 1 : 0, bloomError, finalError);
    f.finalLogged = true;
    f.lastFinalLog = now;
  }
}

// Needs the GL context still current, since it deletes GL objects. The state record is reset only
// after its names have been used for the deletions.
void ShutdownPostProcessing() {
  PostProcessFrameState& f = g_postProcessFrame;
  if (f.sceneFramebuffer != 0) glDeleteFramebuffers(1, &f.sceneFramebuffer);
  if (f.sceneColorTexture != 0) glDeleteTextures(1, &f.sceneColorTexture);
  if (f.sceneDepthTexture != 0) glDeleteTextures(1, &f.sceneDepthTexture);
  if (f.sceneDepthRenderbuffer != 0) glDeleteRenderbuffers(1, &f.sceneDepthRenderbuffer);
  for (ColorTarget* target : {&f.compositeTarget, &f.antiAliasTarget, &f.upscaleTarget, &f.upscaleQuarters}) {
    if (target->framebuffer != 0) glDeleteFramebuffers(1, &target->framebuffer);
    if (target->texture != 0) glDeleteTextures(1, &target->texture);
  }
  ShutdownCompositePasses();
  ShutdownClientPostProcessPasses();
  PostProcessPassServices().ReleasePassResources();
  DeleteFullscreenTriangle();
  // Also clears the failure latches, the chosen format and the logged flags, so a later BeginScene
  // builds everything anew and may try the depth texture again.
  f = PostProcessFrameState{};
  ResetPostProcessSettingsStore();
}

void ForceCompositeBuildFailureForTest() { ForceCompositeSourceFailure(); }

// Turns a rectangle in window pixels into render pixels, relative to the saved viewport's corner.
// With 1920x1080 at (0, 0) rendered at 1280x720, (300, 150, 600, 300) becomes (200, 100, 400,
// 200). Outside a scene, or without upscaling, the values stay as they are.
void ScaleViewportToRenderTarget(int& x, int& y, int& width, int& height) {
  const PostProcessFrameState& f = g_postProcessFrame;
  if (!f.sceneActive || !f.upscaleActive || f.savedViewport[2] <= 0 || f.savedViewport[3] <= 0) return;
  const double sx = static_cast<double>(f.renderWidth) / f.savedViewport[2];
  const double sy = static_cast<double>(f.renderHeight) / f.savedViewport[3];
  x = static_cast<int>(std::round((x - f.savedViewport[0]) * sx));
  y = static_cast<int>(std::round((y - f.savedViewport[1]) * sy));
  width = static_cast<int>(std::round(width * sx));
  height = static_cast<int>(std::round(height * sy));
  // Rounding can bring a thin rectangle down to 0, so each side is kept at one pixel or more.
  if (width < 1) width = 1;
  if (height < 1) height = 1;
}

}  // namespace qx::client::graphics
