// The client's own login scene services on a real GL context: the passes
// each kind of login picture opens and closes.
#include <gtest/gtest.h>

#include <cstdint>

#include "app/ClientWindowContext.h"
#include "graphics/GL.h"
#include "graphics/ProjectionState.h"
#include "graphics/ScreenProjection.h"
#include "scenes/LoginScene.h"
#include "tests/graphics/GLTestContext.h"

namespace qx::scenes {
namespace {

constexpr int kWindowSize = 64;  // the GL test window
constexpr int kUnsetWidth = -7;

GLint ReadInteger(GLenum what) {
  GLint v = 0;
  glGetIntegerv(what, &v);
  return v;
}

class LoginScenePicturePasses : public ::testing::Test {
 protected:
  void SetUp() override {
    savedWidth_ = client::WindowPixelWidth;
    savedHeight_ = client::WindowPixelHeight;
    client::WindowPixelWidth = kWindowSize;
    client::WindowPixelHeight = kWindowSize;
  }
  void TearDown() override {
    client::WindowPixelWidth = savedWidth_;
    client::WindowPixelHeight = savedHeight_;
  }

  // One login picture of the kind, with a quad over the whole window where
  // the interface draws, as the scene's render step draws it.
  static void Picture(ILoginSceneServices& services, bool offered) {
    if (offered) {
      services.BeginFrameUncleared();
      services.OfferVideoUnderInterface();
    } else {
      services.BeginFrame();
      services.DrawBackgroundVideo();
    }
    // As the interface draws: no texture, either winding.
    glDisable(GL_TEXTURE_2D);
    glDisable(GL_CULL_FACE);
    glColor4f(1, 1, 1, 1);
    glBegin(GL_QUADS);
    glVertex2f(0, 0);
    glVertex2f(kWindowSize, 0);
    glVertex2f(kWindowSize, kWindowSize);
    glVertex2f(0, kWindowSize);
    glEnd();
    services.EndFrame();
    glFinish();
  }

 private:
  unsigned savedWidth_ = 0;
  unsigned savedHeight_ = 0;
};

// The offered video's picture is 2D alone and begins no 3D pass (whose
// viewport, set on the window only for the 2D pass to set the window's back,
// makes a software driver under X ask the X server for the window's size at
// the next draw): what it opens and closes is its 2D pass. The picture of the
// video alone still opens and closes both. Either covers the window.
TEST_F(LoginScenePicturePasses, EachPictureClosesThePassesItOpensAndTheOfferedVideosOpensNo3DPass) {
  QX_REQUIRE_GL(ctx);
  ILoginSceneServices& services = GetClientLoginSceneServices();
  struct Case {
    const char* name;
    bool offered;
    bool opensThe3DPass;  // which sets the window's viewport to its own
  };
  const Case cases[] = {{"the video alone, cleared", false, true},
                        {"the video offered under the interface", true, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    while (glGetError() != GL_NO_ERROR) {
    }
    // A 3D pass stores its viewport where the world's projections read it.
    client::graphics::GetScreenProjection().viewportWidth = kUnsetWidth;
    const GLint projection = ReadInteger(GL_PROJECTION_STACK_DEPTH);
    const GLint modelview = ReadInteger(GL_MODELVIEW_STACK_DEPTH);
    const size_t passes = client::graphics::GetProjectionStack().Depth();
    Picture(services, c.offered);
    Picture(services, c.offered);
    EXPECT_EQ(ReadInteger(GL_PROJECTION_STACK_DEPTH), projection);
    EXPECT_EQ(ReadInteger(GL_MODELVIEW_STACK_DEPTH), modelview);
    EXPECT_EQ(client::graphics::GetProjectionStack().Depth(), passes);
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
    unsigned char pixel[4] = {};
    glReadPixels(kWindowSize - 1, kWindowSize - 1, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, pixel);
    EXPECT_EQ(pixel[1], 255) << "the picture covers the window";
    EXPECT_EQ(client::graphics::GetScreenProjection().viewportWidth != kUnsetWidth, c.opensThe3DPass);
  }
}

}  // namespace
}  // namespace qx::scenes
