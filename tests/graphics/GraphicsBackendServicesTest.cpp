/*
 * Checks which graphics services object is active and how a set of switches travels from a
 * configuration call to the log, the model backend holder and the model executor. These targets
 * are process-wide, so the fixture opens a log in a temporary folder before a test and puts them
 * back to their empty state afterwards. A test registers its model renderer first and configures
 * second, because configuration takes the backend and executor to install from that registration.
 */
#include "graphics/GraphicsBackendServices.h"

#include <gtest/gtest.h>

#include <string>

#include "graphics/OpenGLBackendServices.h"
#include "graphics/Render3DBackendHolder.h"
#include "platform/ClientLogFile.h"
#include "tests/support/TempGameFolder.h"

namespace qx::client::graphics {
namespace {

// A model renderer's executor that only keeps its switch.
class SwitchExecutor final : public qx::glmodel::IModelRenderExecutor {
 public:
  void SetEnabled(bool on) override { enabled = on; }
  bool IsEnabled() const override { return enabled; }
  void UseProgram(int) override {}
  void SetMatrices(const float*, const float*) override {}
  void SetDrawState(const render3d::ModelDrawCommand&, const float*) override {}
  void SetUseInstanceBodyOrigin(bool) override {}
  // OpenGL itself gives -1 for a uniform that does not exist, and ignores writes to that location.
  int BonesLocation() const override { return -1; }

  // Public, so that a test can preset it and then see whether configuration wrote it.
  bool enabled = false;
};

class BackendServicesTest : public ::testing::Test {
 protected:
  void SetUp() override { ClientLogOpen(folder_.PathOf("QxError.log").c_str()); }
  // The renderer, backend and executor are registered by the address of locals in the test body,
  // which are gone when this runs. Leaving one in place would hand the next test a dangling
  // pointer.
  void TearDown() override {
    backends::opengl::SetOpenGLModelRenderer({});
    SetGraphicsBackendServices(nullptr);
    GetRender3DBackendHolder().SetBackend(nullptr);
    qx::glmodel::SetModelRenderExecutor(nullptr);
    SetCompatBatchingSwitch(false);
    ClientLogClose();
  }
  // Reads the file anew while the log is still open, so an expectation sees what was written up to
  // that moment.
  std::string Log() const { return folder_.ReadText("QxError.log"); }

  qx::test::TempGameFolder folder_;
};

TEST_F(BackendServicesTest, BeforeAnyBackendTheNullServicesAnswerHarmlessly) {
  IGraphicsBackendServices& services = GetGraphicsBackendServices();
  EXPECT_EQ(&services, &GetNullBackendServices());
  EXPECT_EQ(services.IsAvailable(), 0);
  EXPECT_STREQ(services.Name(), "None");
  ImageDesc desc;
  // One complete RGB pixel with a pitch of 3 bytes, so the 0 returned below does not come from an
  // empty description.
  const uint8_t pixel[3] = {1, 2, 3};
  desc.width = 1;
  desc.height = 1;
  desc.plane0 = pixel;
  desc.pitch0 = 3;
  EXPECT_EQ(services.CreateImage(desc), 0u);
  TextureFileInfo info;
  // Values other than zero show that a failed load clears the three fields instead of leaving them
  // as they were.
  info.width = 5;
  info.height = 6;
  info.name = 7;
  EXPECT_FALSE(services.LoadTextureFile("Data\\x.dds", info));
  EXPECT_EQ(info.width, 0);
  EXPECT_EQ(info.height, 0);
  EXPECT_EQ(info.name, 0u);
  uint32_t name = 9;
  services.DeleteTexture(&name);
  services.DrawImage(1, 0, 0, 1, 1);
  services.DestroyImage(1);
  GraphicsBackendFlags flags;
  flags.modelBatch = true;
  services.Configure(flags);
  EXPECT_TRUE(services.Config()->modelBatch) << "the null services keep what they are given";
  EXPECT_EQ(Log().find("[GraphicsBackendServices]"), std::string::npos) << "and log nothing";
  // The null services are one shared object and TearDown does not reconfigure them, so modelBatch
  // would otherwise stay on for later tests.
  GetNullBackendServices().Configure(GraphicsBackendFlags{});
}

TEST_F(BackendServicesTest, DefaultConfigurationAppliesTheSwitchesLogsThemAndBecomesActive) {
  IRender3DBackend modelBackend;
  SwitchExecutor executor;
  backends::opengl::SetOpenGLModelRenderer({&modelBackend, &executor});
  GraphicsBackendFlags flags;
  flags.modernRender = true;
  flags.modelBatch = true;
  flags.compatibilityBatch = true;
  // The one switch that is off: a log line that printed the same word for all four would not
  // match.
  flags.terrainBufferCache = false;
  ConfigureDefaultGraphicsBackend(flags);
  IGraphicsBackendServices& services = GetGraphicsBackendServices();
  EXPECT_EQ(&services, &backends::opengl::GetOpenGLBackendServices());
  EXPECT_EQ(services.IsAvailable(), 1);
  EXPECT_STREQ(services.Name(), "OpenGL");
  EXPECT_TRUE(services.Config()->modernRender);
  EXPECT_FALSE(services.Config()->terrainBufferCache);
  EXPECT_EQ(GetRender3DBackendHolder().Backend(), &modelBackend);
  EXPECT_EQ(&qx::glmodel::GetModelRenderExecutor(), &executor);
  EXPECT_TRUE(executor.enabled) << "the registered executor follows modelBatch";
  // No flag stands behind modelEngineCompiled; it reads yes here and also when all four switches
  // are off.
  EXPECT_NE(Log().find("[GraphicsBackendServices] backend=OpenGL modernRender=enabled modelBatch=enabled "
                       "modelEngineCompiled=yes compatibilityBatch=enabled terrainBufferCache=disabled\r\n"),
            std::string::npos);

  SetGraphicsBackendServices(nullptr);
  EXPECT_EQ(&GetGraphicsBackendServices(), &GetNullBackendServices()) << "null gives the null services back";
}

TEST_F(BackendServicesTest, LegacySwitchesLogDisabledForAllFour) {
  SwitchExecutor executor;
  // Preset to on, so that the false expected at the end proves configuration wrote the switch.
  executor.enabled = true;
  // An executor may be registered without a backend.
  backends::opengl::SetOpenGLModelRenderer({nullptr, &executor});
  ConfigureDefaultGraphicsBackend(GraphicsBackendFlags{});
  EXPECT_NE(Log().find("[GraphicsBackendServices] backend=OpenGL modernRender=disabled modelBatch=disabled "
                       "modelEngineCompiled=yes compatibilityBatch=disabled terrainBufferCache=disabled\r\n"),
            std::string::npos);
  EXPECT_FALSE(executor.enabled);
  EXPECT_FALSE(IsCompatBatchingActive());
}

TEST_F(BackendServicesTest, WithoutARegisteredModelRendererModelsHaveNoBackend) {
  // A backend left over from before must be replaced by null, not merely left alone for want of a
  // new one.
  IRender3DBackend stale;
  GetRender3DBackendHolder().SetBackend(&stale);
  // Relies on TearDown having emptied the registration after earlier tests.
  ASSERT_FALSE(backends::opengl::OpenGLModelRendererRegistered());
  GraphicsBackendFlags flags;
  flags.modelBatch = true;
  ConfigureDefaultGraphicsBackend(flags);
  EXPECT_EQ(GetRender3DBackendHolder().Backend(), nullptr);
  EXPECT_FALSE(GetRender3DBackendHolder().IsReady());
  EXPECT_FALSE(qx::glmodel::GetModelRenderExecutor().IsEnabled()) << "the null executor";
  EXPECT_NE(Log().find("modelBatch=enabled"), std::string::npos) << "the switch is still logged";
}

TEST_F(BackendServicesTest, ConfiguringAnInstanceDoesNotMakeItActive) {
  // A local object: if Configure made it active, the global pointer would outlive it. Becoming
  // active is the separate step that ConfigureDefaultGraphicsBackend takes.
  backends::opengl::OpenGLBackendServices own;
  GraphicsBackendFlags flags;
  flags.terrainBufferCache = true;
  own.Configure(flags);
  EXPECT_TRUE(own.Config()->terrainBufferCache);
  EXPECT_EQ(&GetGraphicsBackendServices(), &GetNullBackendServices());
}

}  // namespace
}  // namespace qx::client::graphics
