/*
 * Follows the one graphics device of the process from its absence through creation and replacement
 * to its end, using both GraphicsPresenter and the free functions that reach the device. The
 * device, its factory, the modern render request, the backend holder and the dialog service are
 * shared by the whole process, so TearDown resets them. Where a device is needed, a test installs
 * a factory for headless ones, except for the failed initialisation and the last test, which use
 * the default factory. The last test needs a display.
 */
#include "graphics/GraphicsPresenter.h"

#include <gtest/gtest.h>

#include <string>

#include "graphics/GraphicsBackendServices.h"
#include "graphics/HeadlessGraphicsContext.h"
#include "graphics/Render3DBackendHolder.h"
#include "platform/ClientLogFile.h"
#include "platform/PlatformServices.h"
#include "platform/SdlWindow.h"
#include "tests/support/FakePlatform.h"
#include "tests/support/TempGameFolder.h"

namespace qx::client::graphics {
namespace {

// Counts calls as well as keeping the value, so that a repeated request can be told from one that
// never arrived.
class RecordingBackend final : public IRender3DBackend {
 public:
  void SetShaderEnabled(bool enabled) override {
    ++calls;
    shaderEnabled = enabled;
  }
  int calls = 0;
  bool shaderEnabled = false;
};

class GraphicsPresenterTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ClientLogOpen(folder_.PathOf("QxError.log").c_str());
    // The fake stands in for the user's dialogs: a failed device then leaves a caption to check
    // instead of a message box that waits for a click.
    platform::SetUserDialogService(&dialogs_);
  }
  void TearDown() override {
    // The device goes first, while the log and the fake dialogs are still in place.
    GraphicsPresenter::DestroyDevice();
    GraphicsPresenter::SetDeviceFactory(nullptr);
    // This reaches whatever backend the holder still has. A test that puts a local backend there
    // must take it out before its body ends.
    GraphicsPresenter::SetModernRenderRequested(false);
    GetRender3DBackendHolder().SetBackend(nullptr);
    platform::SetUserDialogService(nullptr);
    ClientLogClose();
  }
  void UseHeadlessDevices() {
    // The factory gives up ownership of the device it makes.
    GraphicsPresenter::SetDeviceFactory([] { return std::make_unique<HeadlessGraphicsContext>(); });
  }
  std::string Log() const { return folder_.ReadText("QxError.log"); }

  qx::test::TempGameFolder folder_;
  qx::test::FakeDialogs dialogs_;
};

TEST_F(GraphicsPresenterTest, FreeFunctionsAreSafeWithoutADevice) {
  ASSERT_FALSE(GraphicsPresenter::HasDevice());
  const float colour[4] = {1, 0, 0, 1};
  EXPECT_FALSE(MakeGraphicsCurrent());
  EXPECT_FALSE(PresentGraphics());
  EXPECT_EQ(GetGraphicsDC(), nullptr);
  // Unlike the two calls at the top, these two answer true when there is no device.
  EXPECT_TRUE(EndGraphicsFrame());
  EXPECT_TRUE(IsPresentEnabled());
  ClearGraphics(kClearColor | kClearDepth | kClearStencil);
  SetGraphicsClearColor(colour);
  BeginGraphicsFrame();
  FlushGraphics();
  GraphicsPresenter::Clear(7);
  GraphicsPresenter::SetClearColor(colour);
  EXPECT_FALSE(IsModernRenderActive()) << "the null services have every switch off";
  // Destroying without a device has to be harmless.
  GraphicsPresenter::DestroyDevice();
  EXPECT_FALSE(MakeGraphicsCurrent()) << "and again after DestroyDevice";
}

TEST_F(GraphicsPresenterTest, CreatedDeviceIsCurrentAndPresentsUntilDestroyed) {
  UseHeadlessDevices();
  GraphicsDeviceDesc desc;
  // Only the width is set, to see below that the description reaches the device. requestModern
  // keeps its default, and the log then names the legacy scene.
  desc.width = 800;
  ASSERT_TRUE(GraphicsPresenter::CreateDevice(desc));
  EXPECT_NE(Log().find("Present mode: legacy scene\r\n"), std::string::npos);
  // The cast is valid only because the headless factory made this device.
  auto* device = static_cast<HeadlessGraphicsContext*>(GraphicsPresenter::Device());
  ASSERT_NE(device, nullptr);
  EXPECT_EQ(device->Desc().width, 800);
  EXPECT_TRUE(MakeGraphicsCurrent());
  EXPECT_TRUE(PresentGraphics());
  EXPECT_EQ(device->PresentCount(), 1);

  // Modern rendering counts as active through the switches of the active services, so it goes off
  // again when DestroyDevice puts the null services back.
  ConfigureDefaultGraphicsBackend(GraphicsBackendFlags{true, true, true, true});
  EXPECT_TRUE(IsModernRenderActive());
  GraphicsPresenter::DestroyDevice();
  EXPECT_FALSE(GraphicsPresenter::HasDevice());
  EXPECT_FALSE(MakeGraphicsCurrent());
  EXPECT_EQ(&GetGraphicsBackendServices(), &GetNullBackendServices()) << "the null services are active again";
  EXPECT_FALSE(IsModernRenderActive());
}

TEST_F(GraphicsPresenterTest, FailedInitialisationLeavesNoDevice) {
  // With no window and the default factory, initialisation fails when it asks for the device
  // context.
  GraphicsDeviceDesc noWindow;
  EXPECT_FALSE(GraphicsPresenter::CreateDevice(noWindow));
  EXPECT_FALSE(GraphicsPresenter::HasDevice());
  EXPECT_FALSE(MakeGraphicsCurrent());
  // The mode is logged only for a device that came up.
  EXPECT_EQ(Log().find("Present mode"), std::string::npos);
  EXPECT_EQ(dialogs_.Last().caption, u"OpenGL Get DC Error.");
}

TEST_F(GraphicsPresenterTest, ModernRequestIsStoredAndReachesTheShaderSwitch) {
  RecordingBackend backend;
  GetRender3DBackendHolder().SetBackend(&backend);
  SetModernRenderRequested(true);
  EXPECT_TRUE(GraphicsPresenter::IsModernRenderRequested());
  EXPECT_EQ(backend.calls, 1);
  EXPECT_TRUE(backend.shaderEnabled);
  GraphicsPresenter::SetModernRenderRequested(false);
  EXPECT_FALSE(GraphicsPresenter::IsModernRenderRequested());
  EXPECT_FALSE(backend.shaderEnabled);
  // Needed for more than the check below: TearDown sets the request once more, when this local
  // backend no longer exists.
  GetRender3DBackendHolder().SetBackend(nullptr);
  GraphicsPresenter::SetModernRenderRequested(true);
  // The count stays at the two calls made while the backend was in place.
  EXPECT_EQ(backend.calls, 2) << "without a backend the switch goes nowhere";
}

TEST_F(GraphicsPresenterTest, RealDeviceOnAWindowClearsAndPresents) {
  platform::SdlWindow window;
  platform::WindowDesc windowDesc;
  windowDesc.clientWidth = 64;
  windowDesc.clientHeight = 64;
  // A missing display fails the test rather than skipping it.
  if (!window.Create(windowDesc)) GTEST_FAIL() << "no display for a window";
  GraphicsDeviceDesc desc;
  desc.window = window.NativeHandle();
  desc.surface = window.SurfaceHandle();
  desc.requestModern = true;
  ASSERT_TRUE(GraphicsPresenter::CreateDevice(desc)) << Log();
  EXPECT_EQ(GetGraphicsDC(), window.SurfaceHandle());
  EXPECT_TRUE(MakeGraphicsCurrent());
  EXPECT_TRUE(IsModernRenderActive());
  const float blue[4] = {0, 0, 1, 1};
  SetGraphicsClearColor(blue);
  ClearGraphics(kClearColor);
  EXPECT_TRUE(PresentGraphics());
  // Made without destroying the first, so CreateDevice itself has to deal with the device that
  // still holds the window.
  ASSERT_TRUE(GraphicsPresenter::CreateDevice(desc)) << "a second device replaces the first";
  EXPECT_TRUE(MakeGraphicsCurrent());
  // The device must end before the window, which is a local and is gone by the time TearDown runs.
  GraphicsPresenter::DestroyDevice();
  EXPECT_FALSE(PresentGraphics());
}

}  // namespace
}  // namespace qx::client::graphics
