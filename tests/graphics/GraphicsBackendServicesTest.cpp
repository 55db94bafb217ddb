#include "graphics/GraphicsBackendServices.h"

#include <gtest/gtest.h>

#include <string>

#include "graphics/OpenGLBackendServices.h"
#include "graphics/Render3DBackendHolder.h"
#include "platform/ClientLog.h"
#include "tests/support/TempGameFolder.h"

namespace qx::client::graphics {
namespace {

class BackendServicesTest : public ::testing::Test {
 protected:
  void SetUp() override { ClientLogOpen(folder_.PathOf("QxError.log").c_str()); }
  void TearDown() override {
    SetGraphicsBackendServices(nullptr);
    GetRender3DBackendHolder().SetBackend(nullptr);
    qx::glmodel::SetModelRenderExecutor(nullptr);
    SetCompatBatchingSwitch(false);
    ClientLogClose();
  }
  std::string Log() const { return folder_.ReadText("QxError.log"); }

  qx::test::TempGameFolder folder_;
};

TEST_F(BackendServicesTest, BeforeAnyBackendTheNullServicesAnswerHarmlessly) {
  IGraphicsBackendServices& services = GetGraphicsBackendServices();
  EXPECT_EQ(&services, &GetNullBackendServices());
  EXPECT_EQ(services.IsAvailable(), 0);
  EXPECT_STREQ(services.Name(), "None");
  ImageDesc desc;
  const uint8_t pixel[3] = {1, 2, 3};
  desc.width = 1;
  desc.height = 1;
  desc.plane0 = pixel;
  desc.pitch0 = 3;
  EXPECT_EQ(services.CreateImage(desc), 0u);
  TextureFileInfo info;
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
  GetNullBackendServices().Configure(GraphicsBackendFlags{});
}

TEST_F(BackendServicesTest, DefaultConfigurationAppliesTheSwitchesLogsThemAndBecomesActive) {
  GraphicsBackendFlags flags;
  flags.modernRender = true;
  flags.modelBatch = true;
  flags.compatibilityBatch = true;
  flags.terrainBufferCache = false;
  ConfigureDefaultGraphicsBackend(flags);
  IGraphicsBackendServices& services = GetGraphicsBackendServices();
  EXPECT_EQ(&services, &backends::opengl::GetOpenGLBackendServices());
  EXPECT_EQ(services.IsAvailable(), 1);
  EXPECT_STREQ(services.Name(), "OpenGL");
  EXPECT_TRUE(services.Config()->modernRender);
  EXPECT_FALSE(services.Config()->terrainBufferCache);
  EXPECT_EQ(GetRender3DBackendHolder().Backend(), &backends::opengl::GetOpenGLBackendServices().Render3DBackend());
  EXPECT_TRUE(qx::glmodel::GetModelRenderExecutor().IsEnabled()) << "the OpenGL executor follows modelBatch";
  EXPECT_NE(Log().find("[GraphicsBackendServices] backend=OpenGL modernRender=enabled modelBatch=enabled "
                       "modelEngineCompiled=yes compatibilityBatch=enabled terrainBufferCache=disabled\r\n"),
            std::string::npos);

  SetGraphicsBackendServices(nullptr);
  EXPECT_EQ(&GetGraphicsBackendServices(), &GetNullBackendServices()) << "null gives the null services back";
}

TEST_F(BackendServicesTest, LegacySwitchesLogDisabledForAllFour) {
  ConfigureDefaultGraphicsBackend(GraphicsBackendFlags{});
  EXPECT_NE(Log().find("[GraphicsBackendServices] backend=OpenGL modernRender=disabled modelBatch=disabled "
                       "modelEngineCompiled=yes compatibilityBatch=disabled terrainBufferCache=disabled\r\n"),
            std::string::npos);
  EXPECT_FALSE(qx::glmodel::GetModelRenderExecutor().IsEnabled());
  EXPECT_FALSE(IsCompatBatchingActive());
}

TEST_F(BackendServicesTest, ConfiguringAnInstanceDoesNotMakeItActive) {
  backends::opengl::OpenGLBackendServices own;
  GraphicsBackendFlags flags;
  flags.terrainBufferCache = true;
  own.Configure(flags);
  EXPECT_TRUE(own.Config()->terrainBufferCache);
  EXPECT_EQ(&GetGraphicsBackendServices(), &GetNullBackendServices());
}

}  // namespace
}  // namespace qx::client::graphics
