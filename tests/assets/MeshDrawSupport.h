// Shared pieces of the model drawing tests: a backend that records captured
// mesh draws, textures of one colour in the texture table, and a known GL
// state with identity matrices on a small viewport.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "app/FrameClock.h"
#include "assets/GlobalBitmap.h"
#include "graphics/GL.h"
#include "graphics/GLStateCache.h"
#include "graphics/GraphicsBackendServices.h"
#include "graphics/MeshDrawArgs.h"
#include "graphics/ModelBatch.h"
#include "graphics/OpenGLBackendServices.h"
#include "graphics/Render3DBackendHolder.h"
#include "tests/support/TempGameFolder.h"
#include "tools/writers/WrappedImageWriter.h"

namespace qx::test {

struct CapturedMeshDraw {
  const assets::BMD* model = nullptr;
  client::graphics::render3d::MeshDrawArgs args;
  float batchColor[4] = {};
};

// A ready backend that records SubmitModel, registered for its lifetime.
class RecordingModelBackend final : public client::graphics::render3d::IRender3DBackend {
 public:
  RecordingModelBackend() { client::graphics::GetRender3DBackendHolder().SetBackend(this); }
  ~RecordingModelBackend() override { client::graphics::GetRender3DBackendHolder().SetBackend(nullptr); }
  RecordingModelBackend(const RecordingModelBackend&) = delete;
  RecordingModelBackend& operator=(const RecordingModelBackend&) = delete;

  bool IsReady() const override { return true; }
  void ResetExecutorMode() override { ++executorResets; }
  void SubmitModel(assets::BMD* model, const client::graphics::render3d::MeshDrawArgs& args) override {
    CapturedMeshDraw draw{model, args, {}};
    client::graphics::GetModelBatchColor(draw.batchColor);
    draws.push_back(draw);
  }

  std::vector<CapturedMeshDraw> draws;
  int executorResets = 0;
};

// The OpenGL backend services for the texture uploads of one test.
class ActiveOpenGLServices {
 public:
  ActiveOpenGLServices() {
    client::graphics::SetGraphicsBackendServices(&client::graphics::backends::opengl::GetOpenGLBackendServices());
  }
  ~ActiveOpenGLServices() {
    assets::CGlobalBitmap::GetInstance().UnloadAllImages();
    client::graphics::SetGraphicsBackendServices(nullptr);
  }
  ActiveOpenGLServices(const ActiveOpenGLServices&) = delete;
  ActiveOpenGLServices& operator=(const ActiveOpenGLServices&) = delete;
};

// Loads a width × height texture of the texels (components bytes each) as
// number into the process-wide texture table: 3 components through a JPEG
// (the table keeps them as RGB; keep such textures of one colour), 4 through a TGA.
inline bool LoadTestTexture(const TempGameFolder& folder, int32_t number, int width, int height, int components,
                            const std::vector<uint8_t>& texels) {
  const std::string name = "tex" + std::to_string(number);
  const bool jpeg = components == 3;
  folder.WriteFile("Data/" + name + (jpeg ? ".OZJ" : ".OZT"),
                   jpeg ? WrapImage(EncodeJpeg(width, height, 3, texels), kOzjPrefix)
                        : WrapImage(EncodeTga(width, height, components, texels), kOztPrefix));
  return assets::CGlobalBitmap::GetInstance().LoadImage(number, "Data\\" + name + (jpeg ? ".jpg" : ".tga"),
                                                        GL_NEAREST, GL_CLAMP_TO_EDGE);
}

inline constexpr int kViewSize = 16;

// The 3D pass state of the client with culling and depth test off, identity
// matrices, a white current colour and the frame clock at 0.
inline void ResetMeshScene(float clearGrey = 0.0f) {
  using namespace client::graphics;
  GetGLStateCache() = GLStateCache{};
  GetGLStateCache().blendMode = kBlendModeUnknown;
  glDisable(GL_BLEND);
  glDisable(GL_FOG);
  ForcePerspectivePassState();
  DisableCullFace();
  DisableDepthTest();
  DisableAlphaBlend();
  glMatrixMode(GL_PROJECTION);
  glLoadIdentity();
  glMatrixMode(GL_MODELVIEW);
  glLoadIdentity();
  glViewport(0, 0, kViewSize, kViewSize);
  glClearColor(clearGrey, clearGrey, clearGrey, 1.0f);
  glClear(GL_COLOR_BUFFER_BIT);
  glColor4f(1.0f, 1.0f, 1.0f, 1.0f);
  client::WorldTimeMs = 0.0;
  ResetModelBatchColor();
}

// The pixel at (x, y) as 0..255 channels.
inline std::array<int, 4> ReadPixel(int x, int y) {
  uint8_t pixel[4] = {};
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(x, y, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, pixel);
  return {pixel[0], pixel[1], pixel[2], pixel[3]};
}

inline ::testing::AssertionResult PixelNear(const std::array<int, 4>& pixel, int r, int g, int b, int tolerance = 4) {
  const int want[3] = {r, g, b};
  for (int i = 0; i < 3; ++i) {
    if (std::abs(pixel[i] - want[i]) > tolerance) {
      return ::testing::AssertionFailure() << "pixel (" << pixel[0] << ", " << pixel[1] << ", " << pixel[2]
                                           << ") wanted (" << r << ", " << g << ", " << b << ")";
    }
  }
  return ::testing::AssertionSuccess();
}

}  // namespace qx::test
