/*
 * Creates, describes, presents and tears down the OpenGL context of one window. Initialize starts
 * with a plain context and swaps it for a versioned one if asked. It then reads and logs the
 * driver's details, turns down the generic GDI renderer and sets the render flags from the version
 * reached. The window, device and context handles are also published through the main-context
 * helpers, so creation and Shutdown must keep both sides in step. Shutdown is the common way back:
 * it runs before each Initialize and on every failure path.
 */
#include "graphics/SdlGLGraphicsBackend.h"

#include "app/ConfigCache.h"
#include "app/IniFile.h"
#include "app/LowSpecMode.h"
#include "graphics/DeviceTexts.h"
#include "graphics/GL.h"
#include "graphics/GLContextInfo.h"
#include "graphics/GpuBenchmark.h"
#include "graphics/GraphicsBackendServices.h"
#include "graphics/GraphicsDriverCheck.h"
#include "graphics/MainContextHandles.h"
#include "platform/DialogKinds.h"
#include "platform/DisplayModes.h"
#include "platform/ClientLogWrite.h"
#include "platform/ServiceShortcuts.h"

namespace qx::client::graphics::backends::opengl::sdl {

namespace {

constexpr char kInstallDriverText[] = "Install the latest graphics card driver.";

std::string BackendGLText(GLenum name) {
  const auto* text = reinterpret_cast<const char*>(glGetString(name));
  // glGetString returns null on an error, such as a name the context does not know, and
  // std::string must not be built from null.
  return text ? std::string(text) : std::string();
}

int GLInteger(GLenum name) {
  // Stays 0 when the driver refuses the query, because GL then leaves the output untouched.
  GLint value = 0;
  glGetIntegerv(name, &value);
  return value;
}

const char* ModeText(int mode) {
  switch (mode) {
    case kContextLegacy:
      return "legacy";
    case kContextModern:
      return "modern";
    default:
      return "unknown";
  }
}

}  // namespace

// The log format must hold exactly one %s, for the error text. Shutdown comes before the message
// box, so a fullscreen mode is already undone when the user has to read and close it. The return
// value is false so that callers can return the call directly.
bool SdlGLGraphicsBackend::FailCreation(const char* logFormat, const char* caption, const std::string& error) {
  ClientLogWrite(logFormat, error.c_str());
  Shutdown();
  platform::ShowMessageBoxS(kInstallDriverText, caption, platform::kDialogWarning);
  return false;
}

bool SdlGLGraphicsBackend::Initialize(const GraphicsDeviceDesc& desc) {
  // Releases a context left by an earlier Initialize before window_ and rc_ are overwritten;
  // otherwise its handle would be lost.
  Shutdown();
  // A separate surface wins over the window when both are given.
  window_ = desc.surface ? desc.surface : desc.window;
  width_ = desc.width;
  height_ = desc.height;
  // Set before the first step that can fail, because Shutdown restores the desktop mode only when
  // this is true.
  fullscreen_ = desc.fullscreen;

  // The window is the drawable on this platform; without one there is nothing to draw into.
  if (window_ == nullptr) {
    return FailCreation("OpenGL Get DC Error - ErrorCode : %s\r\n", "OpenGL Get DC Error.", "no window");
  }
  dc_ = window_;
  SetMainDeviceContext(dc_);

  // The pixel format (RGBA 32, depth 24, stencil 8, double-buffered) is part
  // of the context request.
  std::string error;
  platform::GLContextRequest legacy;
  // Without a version the driver chooses one, so the plain context may be 2.1 or 4.6; later checks
  // look at the version it really has.
  legacy.versioned = false;
  rc_ = platform::CreateGLContext(window_, legacy, error);
  if (rc_ == nullptr) {
    return FailCreation("OpenGL Create Context Error - ErrorCode : %s\r\n", "OpenGL Create Context Error.", error);
  }
  // Published before it is made current, so the failure path below has both the handle and its
  // published copy to release.
  SetMainGLContext(rc_);
  if (!platform::MakeGLContextCurrent(window_, rc_)) {
    ClientLogWrite("OpenGL Make Current Error - ErrorCode : %s\r\n", "the context could not be made current");
    Shutdown();
    platform::ShowMessageBoxS(DeviceText(4), "OpenGL Make Current Error.", platform::kDialogWarning);
    return false;
  }
  // Needs a current context, as GL functions are looked up for the one that is bound.
  qx::gl::LoadEntryPoints();

  GLContextInfo& info = GetGLContextInfo();
  info.SetModernRequested(desc.requestModern);
  bool modernCreated = false;
  if (desc.requestModern) {
    const UpgradeResult upgrade = UpgradeToModernContext(desc, error);
    // Only the loss of both contexts ends Initialize. A refused version comes back as kLegacy and
    // goes on with a new plain context.
    if (upgrade == UpgradeResult::kNoContext) {
      return FailCreation("OpenGL Create Context Error - ErrorCode : %s\r\n", "OpenGL Create Context Error.", error);
    }
    modernCreated = upgrade == UpgradeResult::kModern;
  }
  info.SetModernCreated(modernCreated);
  // Runs after a possible upgrade, so the information describes the context that stays.
  // IsAtLeast33 is asked for the render flags further down.
  info.Refresh();
  // Records how the context was made, not which render path runs: a plain 4.6 context is logged as
  // legacy yet can still turn the modern flags on.
  contextMode_ = modernCreated ? kContextModern : kContextLegacy;

  ReadContextDetails();
  LogDxgiAdapters();
  ClientLogWrite("OpenGL vendor: %s\r\n", vendor_.c_str());
  ClientLogWrite("OpenGL renderer: %s\r\n", renderer_.c_str());
  ClientLogWrite("OpenGL version: %s\r\n", version_.c_str());
  ClientLogWrite("OpenGL GLSL version: %s\r\n", glslVersion_.c_str());
  ClientLogWrite("OpenGL max texture size: %d\r\n", maxTextureSize_);
  ClientLogWrite("OpenGL max vertex attribs: %d\r\n", maxVertexAttribs_);
  ClientLogWrite("OpenGL max uniform vectors: %d\r\n", maxVertexUniformVectors_);
  ClientLogWrite("OpenGL context mode: %s\r\n", ModeText(contextMode_));

  // SDL picks the pixel format inside the context request, so there is no index to report.
  LogOpenGLDiagnostics(ModeText(contextMode_), -1);
  GraphicsDriverCheck();

  const bool generic = IsGdiGenericRenderer();
  // Uses the renderer and version strings, so it must follow ReadContextDetails. It also runs for
  // the generic renderer, before that one is turned down.
  DecideLowSpecMode(renderer_, version_, LargestDedicatedVideoMemoryMiB(EnumerateDxgiAdapters()), generic);
  if (generic) {
    // Built before Shutdown, which clears the stored driver strings.
    const std::string message = BuildGdiGenericMessage();
    ClientLogWrite("[GraphicsPreflight] Unsupported graphics driver.\r\n");
    ClientLogWrite("[GraphicsPreflight] %s\r\n", message.c_str());
    platform::ShowMessageBoxS(message, "Graphics driver not supported", platform::kDialogError);
    Shutdown();
    return false;
  }

  // A plain context of 3.3 or newer also runs the modern path when it was asked for.
  const bool modern = desc.requestModern && info.IsAtLeast33();
  GraphicsBackendFlags flags;
  flags.modernRender = modern;
  flags.modelBatch = modern;
  flags.compatibilityBatch = modern;
  flags.terrainBufferCache = modern;
  ConfigureDefaultGraphicsBackend(flags);
  if (desc.requestModern && !info.IsAtLeast33()) {
    ClientLogWrite("OpenGL fallback to legacy context. Requested modern backend, got version: %s\r\n",
                        version_.c_str());
  }

  glEnable(GL_MULTISAMPLE);
  ApplyVSync(desc.forceVSync);
  // Queries the driver does not know leave errors behind; drawing starts
  // clean. Bounded, since a lost context reports an error on every call.
  for (int i = 0; i < 16 && glGetError() != GL_NO_ERROR; ++i) {
  }
  // Set last, so IsInitialized stays false on every early return above.
  initialized_ = true;
  return true;
}

SdlGLGraphicsBackend::UpgradeResult SdlGLGraphicsBackend::UpgradeToModernContext(const GraphicsDeviceDesc& desc,
                                                                                std::string& error) {
  // The plain context goes before the versioned one is made: a window that
  // had a context of another configuration current refuses the new one on
  // some drivers (Mesa's among them).
  platform::ReleaseCurrentGLContext(window_);
  // Released from the window first, then deleted, then withdrawn from the main handles. rc_ is
  // cleared only after that, since ReleaseMainGLContext is given the old handle.
  platform::DeleteGLContext(rc_);
  ReleaseMainGLContext(rc_);
  rc_ = nullptr;

  platform::GLContextRequest request;
  request.versioned = true;
  request.major = desc.requestedMajor;
  request.minor = desc.requestedMinor;
  // The compatibility profile keeps the fixed-function calls that a core profile drops, such as
  // the glColor4f of the icon dump.
  request.compatibilityProfile = true;
  UpgradeResult result = UpgradeResult::kModern;
  rc_ = platform::CreateGLContext(window_, request, error);
  if (rc_ == nullptr) {
    // A failed upgrade is no failure: a plain context takes its place again.
    result = UpgradeResult::kLegacy;
    platform::GLContextRequest legacy;
    legacy.versioned = false;
    rc_ = platform::CreateGLContext(window_, legacy, error);
    // rc_ is null here and the old handle is already withdrawn, so the caller's Shutdown has no
    // context left to delete.
    if (rc_ == nullptr) return UpgradeResult::kNoContext;
  }
  // The new handle takes the place of the one withdrawn above; both the versioned and the
  // replacement plain context pass through here.
  SetMainGLContext(rc_);
  platform::MakeGLContextCurrent(window_, rc_);
  // The extension flags belong to the context they were read on.
  qx::gl::LoadEntryPoints();
  if (result == UpgradeResult::kModern) ClientLogWrite("OpenGL Make Current : [MODERM]\r\n");
  return result;
}

// Needs a current context. Initialize calls it after the upgrade, so the strings and limits belong
// to the final context and not to the first plain one.
void SdlGLGraphicsBackend::ReadContextDetails() {
  vendor_ = BackendGLText(GL_VENDOR);
  renderer_ = BackendGLText(GL_RENDERER);
  version_ = BackendGLText(GL_VERSION);
  glslVersion_ = BackendGLText(GL_SHADING_LANGUAGE_VERSION);
  // OpenGL ES drivers begin the version string with "OpenGL ES", which is nine characters long, so
  // a shorter string cannot match.
  isES_ = version_.size() >= 9 && version_.find("OpenGL ES") != std::string::npos;
  maxTextureSize_ = GLInteger(GL_MAX_TEXTURE_SIZE);
  maxVertexAttribs_ = GLInteger(GL_MAX_VERTEX_ATTRIBS);
  maxVertexUniformVectors_ = GLInteger(GL_MAX_VERTEX_UNIFORM_VECTORS);
}

void SdlGLGraphicsBackend::ApplyVSync(bool forceVSync) {
  // forceVSync decides first, and the ini file is then not read. Without it, a missing VSync entry
  // in the FPS section counts as 0, so vsync is off.
  const bool vsync =
      forceVSync || qx::clientconfig::ReadIniInt(qx::clientconfig::kCustomConfigPath, "FPS", "VSync", 0) != 0;
  // An interval of 1 waits for one vertical refresh per swap, 0 swaps at once. A refusal is only
  // logged and does not fail Initialize.
  const bool ok = platform::SetGLSwapInterval(vsync ? 1 : 0);
  ClientLogWrite("[FPS] VSync %s (%s)\r\n", vsync ? "ligado" : "desligado",
                      ok ? "ok" : "SDL_GL_SetSwapInterval indisponivel");
}

// Can be called repeatedly and after a half-finished Initialize: each handle starts as null and is
// set back to null here, so a second call deletes nothing. The context goes before the device
// handle, and window_ is cleared only after the last call that needs it.
void SdlGLGraphicsBackend::Shutdown() {
  if (rc_ != nullptr) {
    // A context should not be deleted while it is still current, so it is unbound from the window
    // first.
    platform::ReleaseCurrentGLContext(window_);
    platform::DeleteGLContext(rc_);
  }
  ReleaseMainGLContext(rc_);
  rc_ = nullptr;
  ReleaseMainDeviceContext(dc_);
  dc_ = nullptr;
  // Only a fullscreen start needs the desktop mode and the cursor back. The flag is cleared below,
  // so a second Shutdown does not restore them again.
  if (fullscreen_) {
    platform::GetDisplayService().RestoreDesktopMode(window_);
    platform::ShowSystemCursor(true);
  }
  window_ = nullptr;
  fullscreen_ = false;
  vendor_.clear();
  renderer_.clear();
  version_.clear();
  glslVersion_.clear();
  maxTextureSize_ = 0;
  maxVertexAttribs_ = 0;
  maxVertexUniformVectors_ = 0;
  isES_ = false;
  contextMode_ = kContextUnknown;
  width_ = 0;
  height_ = 0;
  initialized_ = false;
}

bool SdlGLGraphicsBackend::MakeCurrent() {
  // False before Initialize and after Shutdown; AcquireContext passes the same answer on.
  if (dc_ == nullptr || rc_ == nullptr) return false;
  return platform::MakeGLContextCurrent(window_, rc_);
}

bool SdlGLGraphicsBackend::Present() {
  if (dc_ == nullptr) return false;
  // Runs before the swap, once per presented frame, while the finished picture is still in the
  // back buffer.
  BenchFrameHook();
  return platform::SwapGLWindow(window_);
}

void SdlGLGraphicsBackend::Flush() { glFlush(); }

void SdlGLGraphicsBackend::Finish() { glFinish(); }

void SdlGLGraphicsBackend::SetClearColor(const float* rgba) { glClearColor(rgba[0], rgba[1], rgba[2], rgba[3]); }

void SdlGLGraphicsBackend::Clear(int bits) {
  // Translates the device's own clear bits to GL's. Bits outside the three known ones are dropped,
  // and a mask of 0 makes no GL call.
  GLbitfield mask = 0;
  if (bits & kClearColor) mask |= GL_COLOR_BUFFER_BIT;
  if (bits & kClearDepth) mask |= GL_DEPTH_BUFFER_BIT;
  if (bits & kClearStencil) mask |= GL_STENCIL_BUFFER_BIT;
  if (mask != 0) glClear(mask);
}

// The four values go to GL unchanged as x, y, width and height, so y counts from the bottom of the
// window.
void SdlGLGraphicsBackend::SetViewportRect(const int* rect) { glViewport(rect[0], rect[1], rect[2], rect[3]); }

void SdlGLGraphicsBackend::BindDefaultFramebuffer() {
  // The entry point can be null when the context offers no framebuffer objects; the call is then
  // skipped. Framebuffer 0 is the window itself.
  if (glBindFramebuffer != nullptr) glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

// Only stores the size; the GL viewport stays as it is until SetViewportRect is called.
void SdlGLGraphicsBackend::SetSize(int width, int height) {
  width_ = width;
  height_ = height;
}

bool SdlGLGraphicsBackend::SetSwapInterval(int interval) { return platform::SetGLSwapInterval(interval); }

// The caller owns the device and must call Initialize before use and Shutdown before dropping it,
// as the destructor does not release the context.
std::unique_ptr<SdlGLGraphicsBackend> CreateSdlGLGraphicsBackend() { return std::make_unique<SdlGLGraphicsBackend>(); }

}  // namespace qx::client::graphics::backends::opengl::sdl
