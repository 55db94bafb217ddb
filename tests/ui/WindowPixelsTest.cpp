// The window manager on a real GL context: two textured windows, one of
// them with a scroll bar and a text box, drawn through the manager; a
// scripted drag of one window's grab strip moves its pixels by its offset in
// the read-back frame and leaves the other window in place.
#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <vector>

#include "app/InputState.h"
#include "app/UiFonts.h"
#include "assets/BitmapIdsLoading.h"
#include "graphics/GL.h"
#include "graphics/DrawBoundsReport.h"
#include "graphics/GLStateCache.h"
#include "graphics/GraphicsBackendServices.h"
#include "graphics/OpenGLBackendServices.h"
#include "graphics/RenderPasses.h"
#include "tests/graphics/GLTestContext.h"
#include "tools/writers/WrappedImageWriter.h"
#include "tests/text/ClassicTextFixture.h"
#include "tests/ui/KitTestSupport.h"
#include "tests/graphics/UiFrameCapture.h"
#include "text/UIRenderText.h"
#include "ui/NewUIManager.h"
#include "ui/NewUIScrollBar.h"
#include "ui/NewUITextBox.h"
#include "ui/UIWindowPlacement.h"
#include "ui/kit/ImageHelpers.h"
#include "ui/kit/KeyStates.h"
#include "ui/kit/KitClassicText.h"
#include "tests/support/MouseButtonEvents.h"

namespace qx::ui {
namespace window_pixels_test {

namespace gfx = client::graphics;

constexpr int kWidth = 640;
constexpr int kHeight = 480;
constexpr int32_t kRedPicture = 39051;
constexpr int32_t kBluePicture = 39052;

using Rgb = std::array<int, 3>;

// A window drawing one picture over its rectangle; the first also holds a
// scroll bar and a text box.
class PictureWindow final : public CNewUIObj {
 public:
  PictureWindow(int32_t picture, float x, float y, float depth) : picture_(picture), x_(x), y_(y), depth_(depth) {}
  bool Render() override {
    RenderImage(picture_, x_, y_, 200, 150);
    if (bar != nullptr) bar->Render();
    if (box != nullptr) box->Render();
    return true;
  }
  bool Update() override { return true; }
  bool UpdateMouseEvent() override {
    seenX = client::PointerX;
    seenY = client::PointerY;
    return true;
  }
  bool UpdateKeyEvent() override { return true; }
  float GetLayerDepth() override { return depth_; }

  CNewUIScrollBar* bar = nullptr;
  CNewUITextBox* box = nullptr;
  float seenX = -1, seenY = -1;

 private:
  int32_t picture_;
  float x_, y_, depth_;
};

class WindowPixelsTest : public text::testing::ClassicTextFixture {
 protected:
  void SetUp() override {
    ClassicTextFixture::SetUp();
    if (IsSkipped()) return;
    gl_ = std::make_unique<test::GLTestContext>(kWidth, kHeight);
    if (!gl_->Ready()) GTEST_FAIL() << "no OpenGL display available";
    gfx::SetGraphicsBackendServices(&gfx::backends::opengl::GetOpenGLBackendServices());
    client::WindowPixelWidth = kWidth;
    client::WindowPixelHeight = kHeight;
    client::ResetInput();
    GetKeyStateTable().fill(0);
    ResetUIWindowPlacement();
    // As the boot wires it: the quads' drawn rectangles grow the window being drawn.
    RegisterUIDrawBounds();
    SetUIProjectionBackend(nullptr);
    SetKitDrawLayer(nullptr);
    folder_.WriteFile("Data/Interface/FontInput.OZT",
                      test::WrapImage(test::EncodeTga(256, 32, 4, std::vector<uint8_t>(256 * 32 * 4, 0)), 4));
    client::data::ClearPathCache();
    ASSERT_TRUE(assets::CGlobalBitmap::GetInstance().LoadImage(assets::BITMAP_FONT,
                                                               "Data\\Interface\\FontInput.tga", GL_NEAREST,
                                                               GL_CLAMP_TO_EDGE));
    ASSERT_TRUE(text::CUIRenderText::GetInstance().Create(0));
    savedFont_ = client::UiFontNormal;
    client::UiFontNormal = const_cast<client::UiFont*>(MakeFont("DejaVu Sans", 14));
    ASSERT_NE(client::UiFontNormal, nullptr);
    RegisterClassicKitText();
    LoadPictures({{kRedPicture, {200, 40, 40}}, {kBluePicture, {40, 40, 200}}});
  }
  static void LoadPictures(const std::vector<std::pair<int32_t, Rgb>>& pictures) {
    for (const auto& [number, c] : pictures)
      ASSERT_TRUE(kittest::LoadTestTexture(number, 16, 16,
                                           {static_cast<uint8_t>(c[0]), static_cast<uint8_t>(c[1]),
                                            static_cast<uint8_t>(c[2]), 255}));
  }
  void TearDown() override {
    if (gl_ && gl_->Ready()) {
      SetKitTextRenderer(nullptr);
      client::UiFontNormal = savedFont_;
      text::CUIRenderText::GetInstance().Destroy();
      for (int32_t n : {kRedPicture, kBluePicture, assets::BITMAP_FONT})
        assets::CGlobalBitmap::GetInstance().UnloadImage(n, true);
      gfx::SetGraphicsBackendServices(nullptr);
      gfx::SetDrawBoundsRecorder(nullptr);
      ResetUIWindowPlacement();
    }
    gl_.reset();
    client::ResetInput();
    ClassicTextFixture::TearDown();
  }
  // One frame: key table, mouse pass, then the 2D draw; the frame read back.
  std::vector<uint8_t> Frame(CNewUIObjManager& manager, float mx, float my, bool down) {
    qx::test::HoldMouseKey(1, down);
    UpdateKeyStates();
    client::PointerX = mx;
    client::PointerY = my;
    manager.UpdateMouseEvent();
    manager.Update();
    test::BeginUiFrame();
    manager.Render();
    std::vector<uint8_t> pixels = test::EndUiFrame(kWidth, kHeight);
    return pixels;
  }
  static Rgb At(const std::vector<uint8_t>& frame, int x, int yFromTop) {
    const size_t i = (static_cast<size_t>(kHeight - 1 - yFromTop) * kWidth + static_cast<size_t>(x)) * 4;
    return {frame[i], frame[i + 1], frame[i + 2]};
  }
  // With QX_UI_SNAPSHOT set, the frame is written there as a PNG.
  static void Snapshot(const std::vector<uint8_t>& frame, const char* suffix) {
    if (const char* path = std::getenv("QX_UI_SNAPSHOT"))
      kittest::WriteFramePng(frame, kWidth, kHeight, std::string(path) + suffix + ".png");
  }
  // Some pixel of the rectangle is bright (text drawn there).
  static bool AnyBright(const std::vector<uint8_t>& frame, int x, int y, int w, int h) {
    for (int j = y; j < y + h; ++j)
      for (int i = x; i < x + w; ++i) {
        const Rgb c = At(frame, i, j);
        if (c[0] > 180 && c[1] > 180 && c[2] > 180) return true;
      }
    return false;
  }

  // The platform window in front, so the key table advances.
  test::FakePlatformApp app_{test::AppSlot::kRegister};
  std::unique_ptr<test::GLTestContext> gl_;
  client::UiFont* savedFont_ = nullptr;
};

void ExpectColor(const Rgb& got, const Rgb& want, const char* what) {
  for (size_t c = 0; c < 3; ++c) EXPECT_NEAR(got[c], want[c], 3) << what << " channel " << c;
}

TEST_F(WindowPixelsTest, DraggedWindowMovesByItsOffsetAndTheOtherStays) {
  PictureWindow red(kRedPicture, 50, 50, 4.0f);
  PictureWindow blue(kBluePicture, 350, 250, 4.5f);
  CNewUIScrollBar bar;
  bar.Create(230, 60, 110);
  // Our own pictures in place of the sample folder's (the bar loads its own).
  LoadPictures({{kScrollBarTopTexture, {0, 200, 0}},
                {kScrollBarTrackTexture, {0, 120, 0}},
                {kScrollBarBottomTexture, {0, 200, 0}},
                {kScrollBarThumbOnTexture, {230, 230, 0}}});
  bar.SetPercent(0.5f);
  red.bar = &bar;
  CNewUITextBox box;
  box.Create(60, 120, 160, 60);
  box.AddText("Window text#second line");
  red.box = &box;
  CNewUIObjManager manager;
  manager.AddUIObj(13, &red);
  manager.AddUIObj(16, &blue);

  const std::vector<uint8_t> before = Frame(manager, 600, 20, false);
  Snapshot(before, "_before");
  ExpectColor(At(before, 100, 60), {200, 40, 40}, "red body");
  ExpectColor(At(before, 400, 300), {40, 40, 200}, "blue body");
  ExpectColor(At(before, 233, 80), {0, 120, 0}, "scroll track");
  ExpectColor(At(before, 233, 62), {0, 200, 0}, "scroll top cap");
  ExpectColor(At(before, 231, 110), {230, 230, 0}, "thumb at half travel (y 100..130)");
  EXPECT_TRUE(AnyBright(before, 60, 120, 160, 36)) << "text rows";

  // Press in red's grab strip, move 60 right and 40 down with the button held.
  Frame(manager, 100, 55, true);
  Frame(manager, 130, 75, true);
  const std::vector<uint8_t> moved = Frame(manager, 160, 95, true);
  Frame(manager, 160, 95, false);
  const std::vector<uint8_t> after = Frame(manager, 600, 20, false);
  Snapshot(after, "_after");
  const UIWindowPlacement* r = FindUIWindowPlacement(&red);
  ASSERT_NE(r, nullptr);
  EXPECT_FLOAT_EQ(r->offsetX, 60);
  EXPECT_FLOAT_EQ(r->offsetY, 40);
  (void)moved;
  ExpectColor(At(after, 55, 55), {0, 0, 0}, "old top-left corner is empty");
  ExpectColor(At(after, 115, 95), {200, 40, 40}, "the corner moved by the offset");
  ExpectColor(At(after, 293, 120), {0, 120, 0}, "scroll track moved with its window");
  EXPECT_TRUE(AnyBright(after, 120, 160, 160, 36)) << "text moved with its window";
  EXPECT_FALSE(AnyBright(after, 60, 120, 40, 36)) << "no text left behind";
  ExpectColor(At(after, 400, 300), {40, 40, 200}, "blue stays put");

  // The moved window sees the mouse in its own coordinates.
  Frame(manager, 200, 150, false);
  EXPECT_FLOAT_EQ(red.seenX, 140);
  EXPECT_FLOAT_EQ(red.seenY, 110);
  EXPECT_FLOAT_EQ(client::PointerX, 200) << "restored after the window";
}

}  // namespace window_pixels_test
}  // namespace qx::ui
