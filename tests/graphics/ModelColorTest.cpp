/*
 * Checks where the model colour calls send their colour: to the model batch while a ready backend
 * is capturing, otherwise to OpenGL's current colour. Each parameter row holds one form of the
 * call and the four floats it must yield, and both tests run for each row. The fixture starts with
 * GL's colour at zero and no batch colour, so the side that changes shows the route taken.
 */
#include "graphics/ModelColor.h"

#include <gtest/gtest.h>

#include <array>

#include "graphics/GL.h"
#include "graphics/ModelBatch.h"
#include "graphics/Render3DBackendHolder.h"
#include "tests/graphics/GLTestContext.h"
#include "tests/support/TestCaseName.h"

namespace qx::client::graphics {
namespace {

// Answers with two separate flags, so that a test can turn off readiness and capturing one at a
// time.
class CapturingBackend final : public IRender3DBackend {
 public:
  bool IsReady() const override { return ready; }
  bool IsCapturing() const override { return capturing; }
  bool ready = true;
  bool capturing = true;
};

using Colour = std::array<float, 4>;

struct ColourCase {
  const char* name;
  void (*call)();
  Colour expected;
};

void Call3f() { ModelColor3f(0.5f, 0.25f, 1.0f); }
void Call3fv() {
  const float rgb[3] = {0.5f, 0.25f, 1.0f};
  ModelColor3fv(rgb);
}
void Call4f() { ModelColor4f(0.5f, 0.25f, 1.0f, 0.75f); }

class ModelColourRouting : public ::testing::TestWithParam<ColourCase> {
 protected:
  void SetUp() override {
    if (!gl_.Ready()) GTEST_FAIL() << "no OpenGL display available";
    GetRender3DBackendHolder().SetBackend(&backend_);
    ResetModelBatchColor();
    // No row expects four zeros, so a GL colour that was left alone can be told from one that was
    // written.
    glColor4f(0.0f, 0.0f, 0.0f, 0.0f);
  }
  void TearDown() override {
    GetRender3DBackendHolder().SetBackend(nullptr);
    ResetModelBatchColor();
  }
  static Colour GLColour() {
    Colour c{};
    glGetFloatv(GL_CURRENT_COLOR, c.data());
    return c;
  }

  test::GLTestContext gl_;
  CapturingBackend backend_;
};

TEST_P(ModelColourRouting, WhileCapturingTheColourGoesToTheModelBatchOnly) {
  GetParam().call();
  Colour batch{};
  ASSERT_TRUE(GetModelBatchColor(batch.data()));
  // Comparing floats exactly works here because 0.25, 0.5, 0.75 and 1 all have exact binary forms.
  EXPECT_EQ(batch, GetParam().expected);
  EXPECT_EQ(GLColour(), (Colour{0, 0, 0, 0})) << "GL's colour is untouched";
}

// The batch takes the colour only if both flags are true, so each is turned off in turn while the
// other stays on.
TEST_P(ModelColourRouting, OtherwiseTheColourGoesToGL) {
  backend_.capturing = false;
  GetParam().call();
  EXPECT_EQ(GLColour(), GetParam().expected);
  Colour batch{};
  EXPECT_FALSE(GetModelBatchColor(batch.data()));

  backend_.capturing = true;
  backend_.ready = false;
  GetParam().call();
  EXPECT_FALSE(GetModelBatchColor(batch.data())) << "capturing without a ready backend does not count";
}

INSTANTIATE_TEST_SUITE_P(Forms, ModelColourRouting,
                         ::testing::Values(ColourCase{"ThreeFloatsGetAlphaOne", &Call3f, {0.5f, 0.25f, 1.0f, 1.0f}},
                                           ColourCase{"ArrayGetsAlphaOne", &Call3fv, {0.5f, 0.25f, 1.0f, 1.0f}},
                                           ColourCase{"FourFloats", &Call4f, {0.5f, 0.25f, 1.0f, 0.75f}}),
                         test::CaseName{});

}  // namespace
}  // namespace qx::client::graphics
