// The GL scene of the skinned-model tests: a context, the client log, the
// OpenGL backend with both skinned programs built, and every process-wide
// piece of the model flush reset before and after each test.
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "app/SceneId.h"
#include "renderer/CrowdMDI.h"
#include "renderer/CrowdSwitches.h"
#include "renderer/CrowdTable.h"
#include "graphics/GL.h"
#include "renderer/LegacyModelMetrics.h"
#include "renderer/ModelEffectsOption.h"
#include "renderer/ModelGpuBuffers.h"
#include "renderer/OpenGLRender3DBackend.h"
#include "renderer/PoseBankBuffer.h"
#include "renderer/PoseBankRuntime.h"
#include "renderer/ShadowCasterCapture.h"
#include "renderer/SkinnedModelShader.h"
#include "platform/ClientLogFile.h"
#include "tests/assets/MeshDrawSupport.h"
#include "tests/graphics/GLTestContext.h"
#include "tests/support/TempGameFolder.h"

namespace qx::test {

// SetUp and TearDown mirror one another. SetUp clears process-wide state that an earlier test may
// have left and saves the crowd switches; TearDown clears that state again, restores the switches
// and closes the log. A derived TearDown must do its own GL work before calling this one, because
// services_ is gone afterwards.
class SkinnedModelScene : public ::testing::Test {
 protected:
  // Derived fixtures call this first and stop when Unusable().
  void SetUp() override {
    using namespace client::graphics;
    context_ = std::make_unique<GLTestContext>();
    // GTEST_FAIL returns from this function alone, so a derived SetUp carries on after it; that is
    // why it has to ask Unusable(). services_ is still null at this point.
    if (!context_->Ready()) GTEST_FAIL() << "no OpenGL display available";
    ClientLogOpen(folder_.PathOf("QxError.log").c_str());
    services_ = std::make_unique<ActiveOpenGLServices>();
    GetSkinnedModelShader().ResetForTests();
    GetPoseBankRuntime().ResetForTests();
    GetLegacyModelMetrics().Reset();
    GetPoseBankStats().Zero();
    ForgetWhiteTextureForTests();
    ClearModelEffectsOption();
    ResetCrowdMDIForTests();
    ResetCrowdTableForTests();
    ResetPoseBankForTests();
    SetCrowdMDIEntryPointsMissingForTests(false);
    // Taken before a test can change the switches; TearDown writes this copy back.
    savedSwitches_ = CurrentCrowdSwitches();
    qx::glmodel::SetModelRenderExecutor(&backends::opengl::OpenGLModelRenderExecutor::Instance());
    backend_.SetShaderEnabled(true);
    backend_.InitShaders();
    qx::client::CurrentSceneId = qx::client::kSceneLogin;
    ResetMeshScene();
  }
  void TearDown() override {
    using namespace client::graphics;
    // GoogleTest runs TearDown even after a fatal failure in SetUp, so without this check the GL
    // calls below would run with no context.
    if (!context_ || !context_->Ready()) return;
    // A test that stops at a failed assertion may leave its table open, so it is ended before the
    // crowd resets.
    if (GetCrowdTableState().valid != 0) EndCrowdTable();
    gl::BindBuffer(GL_DRAW_INDIRECT_BUFFER, 0);
    GetRender3DBackendHolder().SetBackend(nullptr);
    SetCrowdSwitchKeysForTests(nullptr);
    SetCurrentCrowdSwitches(savedSwitches_);
    SetCrowdMDIEntryPointsMissingForTests(false);
    SetSkinCaptureActive(false);
    ResetCrowdMDIForTests();
    ResetCrowdTableForTests();
    ResetPoseBankForTests();
    backend_.SetShaderEnabled(false);
    qx::glmodel::SetModelRenderExecutor(nullptr);
    GetPoseBankRuntime().ResetForTests();
    services_.reset();
    ClientLogClose();
    qx::client::CurrentSceneId = qx::client::kSceneNone;
  }
  bool Unusable() const { return IsSkipped() || HasFatalFailure(); }
  std::string Log() const { return folder_.ReadText("QxError.log"); }

  // The kViewSize x kViewSize view, row by row.
  static std::vector<std::array<int, 4>> ReadView() {
    std::vector<std::array<int, 4>> pixels;
    for (int y = 0; y < kViewSize; ++y) {
      for (int x = 0; x < kViewSize; ++x) pixels.push_back(ReadPixel(x, y));
    }
    return pixels;
  }

  // Every pixel of got is within tolerance of want.
  static ::testing::AssertionResult SameView(const std::vector<std::array<int, 4>>& got,
                                             const std::vector<std::array<int, 4>>& want, int tolerance = 6) {
    if (got.size() != want.size()) return ::testing::AssertionFailure() << "views of different sizes";
    // ReadView stores row after row, so index i is column i % kViewSize and row i / kViewSize. The
    // first three channels of want are compared; its fourth is not passed on.
    for (size_t i = 0; i < got.size(); ++i) {
      ::testing::AssertionResult near = PixelNear(got[i], want[i][0], want[i][1], want[i][2], tolerance);
      if (!near) return near << " at pixel " << i % kViewSize << "," << i / kViewSize;
    }
    return ::testing::AssertionSuccess();
  }

  TempGameFolder folder_;
  // Members are destroyed in reverse order, so backend_ and services_ go before the context, and
  // the context before folder_.
  std::unique_ptr<GLTestContext> context_;
  std::unique_ptr<ActiveOpenGLServices> services_;
  client::graphics::backends::opengl::OpenGLRender3DBackend backend_;
  client::graphics::CrowdSwitches savedSwitches_;
};

}  // namespace qx::test
