/*
 * Runs the SDL OpenGL device against a real window and checks which context it ends up with, what
 * it publishes to the rest of the client and what it writes to the log. A test opens the window,
 * builds a description from its handles and calls Initialize; the outcome is then read from the
 * device, the global context info and handles, the backend services, the log text and the recorded
 * dialogs. Pixel reads confirm that the resulting context really draws.
 */
#include "graphics/SdlGLGraphicsBackend.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "graphics/GL.h"
#include "graphics/GLContextInfo.h"
#include "graphics/GraphicsBackendServices.h"
#include "graphics/MainContextHandles.h"
#include "platform/ClientLogFile.h"
#include "platform/PlatformServices.h"
#include "platform/SdlWindow.h"
#include "tests/support/FakePlatform.h"
#include "tests/support/TempGameFolder.h"

namespace qx::client::graphics::backends::opengl::sdl {
namespace {

// The device is declared after the window, so it is destroyed first and never outlives the window
// it draws to.
class SdlGLDeviceTest : public ::testing::Test {
 protected:
  // Log and dialog service must be in place before Initialize, since the tests judge its steps by
  // what reaches them.
  void SetUp() override {
    ClientLogOpen(folder_.PathOf("QxError.log").c_str());
    platform::SetUserDialogService(&dialogs_);
  }
  // The device goes first, while window, log and dialogs still exist. The dialog service points at
  // a member of this fixture, so it must be cleared before the fixture is destroyed. This also
  // runs when a test stops early at a failed ASSERT.
  void TearDown() override {
    device_.Shutdown();
    SetGraphicsBackendServices(nullptr);
    platform::SetUserDialogService(nullptr);
    ClientLogClose();
  }

  bool OpenWindow() {
    platform::WindowDesc desc;
    desc.clientWidth = 64;
    desc.clientHeight = 48;
    desc.title = u"device test";
    return window_.Create(desc);
  }
  // Call this after OpenWindow, because both handles are taken from the window. The size repeats
  // the one the window was created with.
  GraphicsDeviceDesc Desc(bool modern) const {
    GraphicsDeviceDesc desc;
    desc.window = window_.NativeHandle();
    desc.surface = window_.SurfaceHandle();
    desc.width = 64;
    desc.height = 48;
    desc.requestModern = modern;
    return desc;
  }
  std::string Log() const { return folder_.ReadText("QxError.log"); }
  // Searches everything logged since SetUp, so a line from an earlier Initialize in the same test
  // also matches.
  bool Logged(const std::string& text) const { return Log().find(text) != std::string::npos; }
  // Reads one RGBA pixel inside the 64 by 48 area. Call it before Present, because the back
  // buffer's content is undefined after a swap.
  static std::vector<uint8_t> Pixel() {
    std::vector<uint8_t> out(4, 0);
    glReadPixels(10, 10, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, out.data());
    return out;
  }

  qx::test::TempGameFolder folder_;
  qx::test::FakeDialogs dialogs_;
  platform::SdlWindow window_;
  SdlGLGraphicsBackend device_;
};

// This is a macro because GTEST_FAIL returns from the enclosing function; inside a helper it would
// leave only the helper and the test would go on without a window.
#define QX_REQUIRE_WINDOW() \
  if (!OpenWindow()) GTEST_FAIL() << "no display for a window"

TEST_F(SdlGLDeviceTest, ModernRequestGivesA33CompatibilityContextWithEverySwitchOn) {
  QX_REQUIRE_WINDOW();
  ASSERT_TRUE(device_.Initialize(Desc(true))) << Log();
  EXPECT_TRUE(device_.IsInitialized());
  EXPECT_EQ(device_.Mode(), kContextModern);
  EXPECT_TRUE(GetGLContextInfo().IsAtLeast33());
  EXPECT_TRUE(GetGLContextInfo().ModernRequested());
  EXPECT_TRUE(GetGLContextInfo().ModernCreated());
  // Starting from zero makes the check below fail if the query is rejected, since glGetIntegerv
  // then leaves the variable untouched.
  GLint profile = 0;
  glGetIntegerv(GL_CONTEXT_PROFILE_MASK, &profile);
  EXPECT_NE(profile & GL_CONTEXT_COMPATIBILITY_PROFILE_BIT, 0) << "immediate mode stays available";
  EXPECT_EQ(MainGLContext(), device_.GLRC()) << "the replacement context is the published one";
  EXPECT_EQ(MainDeviceContext(), device_.DC());
  EXPECT_GT(device_.MaxTextureSize(), 0);
  EXPECT_FALSE(device_.IsES());

  // Log lines are matched byte for byte, including this spelling and the line end, so text and
  // test have to change together.
  EXPECT_TRUE(Logged("OpenGL Make Current : [MODERM]\r\n"));
  EXPECT_TRUE(Logged("OpenGL context mode: modern\r\n"));
  EXPECT_TRUE(Logged("[OpenGL] Context mode: modern\r\n"));
  EXPECT_TRUE(Logged("[GraphicsDriverCheck] OK: OpenGL is not using Microsoft GDI Generic.\r\n"));
  EXPECT_TRUE(Logged("[GraphicsBackendServices] backend=OpenGL modernRender=enabled modelBatch=enabled "
                     "modelEngineCompiled=yes compatibilityBatch=enabled terrainBufferCache=enabled\r\n"));
  EXPECT_TRUE(Logged("OpenGL vendor: " + std::string(device_.VendorString()) + "\r\n"));
  EXPECT_FALSE(Logged("fallback to legacy"));
  EXPECT_TRUE(GetGraphicsBackendServices().Config()->modernRender);
  EXPECT_TRUE(dialogs_.boxes.empty());
}

TEST_F(SdlGLDeviceTest, WithoutTheRequestThePlainContextStaysAndEverySwitchIsOff) {
  QX_REQUIRE_WINDOW();
  ASSERT_TRUE(device_.Initialize(Desc(false))) << Log();
  EXPECT_EQ(device_.Mode(), kContextLegacy);
  EXPECT_FALSE(GetGLContextInfo().ModernCreated());
  EXPECT_TRUE(Logged("OpenGL context mode: legacy\r\n"));
  // modelEngineCompiled stays yes although the other switches are off, as it does not follow the
  // request.
  EXPECT_TRUE(Logged("[GraphicsBackendServices] backend=OpenGL modernRender=disabled modelBatch=disabled "
                     "modelEngineCompiled=yes compatibilityBatch=disabled terrainBufferCache=disabled\r\n"));
  EXPECT_FALSE(Logged("[MODERM]"));
  // A legacy context that was asked for is no fallback, so that message must not appear.
  EXPECT_FALSE(Logged("fallback to legacy"));
  EXPECT_FALSE(GetGraphicsBackendServices().Config()->modelBatch);
}

TEST_F(SdlGLDeviceTest, RefusedVersionKeepsAPlainContextThatStillRunsTheModernPathFrom33) {
  QX_REQUIRE_WINDOW();
  GraphicsDeviceDesc desc = Desc(true);
  // No driver offers OpenGL 9.9, which forces the upgrade to fail after a plain context was
  // already possible.
  desc.requestedMajor = 9;
  desc.requestedMinor = 9;
  ASSERT_TRUE(device_.Initialize(desc)) << "a failed upgrade is no failure";
  EXPECT_EQ(device_.Mode(), kContextLegacy);
  EXPECT_NE(device_.GLRC(), nullptr);
  EXPECT_EQ(MainGLContext(), device_.GLRC());
  EXPECT_FALSE(GetGLContextInfo().ModernCreated());
  EXPECT_TRUE(Logged("OpenGL context mode: legacy\r\n"));
  EXPECT_FALSE(Logged("[MODERM]"));
  ASSERT_TRUE(GetGLContextInfo().IsAtLeast33()) << "this driver's plain context is new enough";
  // The switch follows the request and the version reached, not the mode: the mode is legacy here,
  // yet rendering is enabled, while the same driver without the request has it disabled.
  EXPECT_TRUE(Logged("[GraphicsBackendServices] backend=OpenGL modernRender=enabled"));
  EXPECT_FALSE(Logged("fallback to legacy"));
  const float red[4] = {1.0f, 0.0f, 0.0f, 1.0f};
  device_.SetClearColor(red);
  device_.Clear(kClearColor);
  EXPECT_EQ(Pixel(), (std::vector<uint8_t>{255, 0, 0, 255})) << "the plain context made afresh draws";
}

TEST_F(SdlGLDeviceTest, VSyncFollowsTheDescriptionOrElseTheConfigFile) {
  QX_REQUIRE_WINDOW();
  ASSERT_TRUE(device_.Initialize(Desc(false)));
  EXPECT_TRUE(Logged("[FPS] VSync desligado (")) << "no config file means off";

  folder_.WriteText("Data/Custom/config.ini", "[FPS]\r\nVSync=1\r\n");
  // Initialize is called again without a Shutdown and must read the file anew. The searched text
  // cannot match the earlier line, where desligado follows VSync.
  ASSERT_TRUE(device_.Initialize(Desc(false)));
  EXPECT_TRUE(Logged("[FPS] VSync ligado ("));

  folder_.WriteText("Data/Custom/config.ini", "[FPS]\r\nVSync=0\r\n");
  GraphicsDeviceDesc forced = Desc(false);
  forced.forceVSync = true;
  // The second Initialize already logged the same words, so only text after this offset can prove
  // what the third one did.
  const size_t before = Log().size();
  ASSERT_TRUE(device_.Initialize(forced));
  EXPECT_NE(Log().find("[FPS] VSync ligado (", before), std::string::npos) << "the description wins over the file";
}

TEST_F(SdlGLDeviceTest, ClearIssuesNothingForNoBitsAndEverythingForSeven) {
  QX_REQUIRE_WINDOW();
  ASSERT_TRUE(device_.Initialize(Desc(true)));
  const float red[4] = {1.0f, 0.0f, 0.0f, 1.0f};
  const float green[4] = {0.0f, 1.0f, 0.0f, 1.0f};
  device_.SetClearColor(red);
  device_.Clear(kClearColor);
  // The new colour is set before the empty clear, so the pixel would turn green if anything were
  // cleared; red proves that it was not.
  device_.SetClearColor(green);
  device_.Clear(0);
  EXPECT_EQ(Pixel(), (std::vector<uint8_t>{255, 0, 0, 255})) << "bits 0 cleared nothing";
  EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR)) << "and issued no invalid call";

  // Both values differ from the OpenGL defaults of 1 and 0, so finding them in the buffers shows
  // that the depth and stencil bits were honoured. The colour is still the green set above.
  glClearDepth(0.25);
  glClearStencil(5);
  device_.Clear(kClearColor | kClearDepth | kClearStencil);
  EXPECT_EQ(Pixel(), (std::vector<uint8_t>{0, 255, 0, 255}));
  GLfloat depth = 0.0f;
  glReadPixels(10, 10, 1, 1, GL_DEPTH_COMPONENT, GL_FLOAT, &depth);
  // The depth buffer may store the value with limited precision, hence the tolerance.
  EXPECT_NEAR(depth, 0.25f, 0.001f);
  GLint stencilBits = 0;
  glGetIntegerv(GL_STENCIL_BITS, &stencilBits);
  // Off-screen drivers without a display may give no stencil buffer.
  if (stencilBits > 0) {
    GLubyte stencil = 0;
    glReadPixels(10, 10, 1, 1, GL_STENCIL_INDEX, GL_UNSIGNED_BYTE, &stencil);
    EXPECT_EQ(stencil, 5);
  }
  EXPECT_TRUE(device_.Present());
  EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}

TEST_F(SdlGLDeviceTest, ShutdownReleasesTheContextAndForgetsTheDetails) {
  QX_REQUIRE_WINDOW();
  ASSERT_TRUE(device_.Initialize(Desc(true)));
  // TearDown shuts the device down a second time, so a repeated Shutdown has to be harmless as
  // well.
  device_.Shutdown();
  EXPECT_FALSE(device_.IsInitialized());
  EXPECT_EQ(device_.GLRC(), nullptr);
  EXPECT_EQ(device_.DC(), nullptr);
  EXPECT_EQ(MainGLContext(), nullptr);
  EXPECT_EQ(MainDeviceContext(), nullptr);
  EXPECT_STREQ(device_.VendorString(), "");
  EXPECT_EQ(device_.Mode(), kContextUnknown);
  EXPECT_EQ(device_.MaxTextureSize(), 0);
  // Both calls must report failure once the context is gone, and the check below shows that they
  // raise no dialog.
  EXPECT_FALSE(device_.MakeCurrent());
  EXPECT_FALSE(device_.Present());
  EXPECT_TRUE(dialogs_.boxes.empty());
}

TEST_F(SdlGLDeviceTest, ANewDeviceHasNothingAndShutdownChangesNothing) {
  // A separate device is used so that its whole life, from construction to Shutdown, happens
  // without an Initialize.
  SdlGLGraphicsBackend fresh;
  EXPECT_FALSE(fresh.Present()) << "no drawable before Initialize";
  EXPECT_FALSE(fresh.MakeCurrent());
  EXPECT_FALSE(fresh.AcquireContext());
  fresh.Shutdown();
  EXPECT_FALSE(fresh.IsInitialized());
  EXPECT_EQ(fresh.DC(), nullptr);
  EXPECT_TRUE(dialogs_.boxes.empty());
  EXPECT_EQ(Log().find("OpenGL"), std::string::npos);
}

TEST_F(SdlGLDeviceTest, NoWindowFailsAtTheDrawableStepAndTellsTheUser) {
  // Neither window nor surface is filled in, so Initialize stops before any context exists. This
  // needs no display, which is why the window macro is absent.
  GraphicsDeviceDesc desc;
  EXPECT_FALSE(device_.Initialize(desc));
  EXPECT_FALSE(device_.IsInitialized());
  EXPECT_TRUE(Logged("OpenGL Get DC Error - ErrorCode : no window\r\n"));
  // An ASSERT is needed because the lines below index the first box.
  ASSERT_EQ(dialogs_.boxes.size(), 1u);
  EXPECT_EQ(dialogs_.boxes[0].caption, u"OpenGL Get DC Error.");
  EXPECT_EQ(dialogs_.boxes[0].text, u"Install the latest graphics card driver.");
  EXPECT_EQ(dialogs_.boxes[0].kind, static_cast<unsigned>(platform::kDialogWarning));
}

TEST_F(SdlGLDeviceTest, SurfaceIsUsedInPlaceOfTheWindow) {
  QX_REQUIRE_WINDOW();
  GraphicsDeviceDesc desc = Desc(false);
  // Only the surface handle remains, and DC must return that same handle.
  desc.window = nullptr;
  ASSERT_TRUE(device_.Initialize(desc));
  EXPECT_EQ(device_.DC(), window_.SurfaceHandle());
  EXPECT_EQ(device_.Width(), 64);
  device_.SetSize(32, 16);
  EXPECT_EQ(device_.Width(), 32);
  EXPECT_EQ(device_.Height(), 16);
}

}  // namespace
}  // namespace qx::client::graphics::backends::opengl::sdl
