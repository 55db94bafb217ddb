// The window kit on a real GL context: a framed window with a button and a
// slider, the message window's popup over its veil, and a sprite whose
// texture is missing, drawn from generated pictures and read back.
#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <string>
#include <memory>
#include <vector>

#include "app/UiFonts.h"
#include "graphics/GL.h"
#include "graphics/GLStateCache.h"
#include "graphics/RenderPasses.h"
#include "scenes/UIMng.h"
#include "scenes/winkit/Slider.h"
#include "scenes/winkit/WinEx.h"
#include "tests/support/RecordingLoginFlowWindows.h"
#include "tests/support/TagWindowHandle.h"
#include "tests/text/ClassicTextFixture.h"
#include "tests/ui/KitSnapshot.h"
#include "tests/ui/KitTestSupport.h"
#include "text/GlobalText.h"
#include "text/UIRenderText.h"
#include "ui/kit/KitClassicText.h"
#include "ui/kit/KitDrawLayer.h"
#include "world/Input.h"

#include "tests/scenes/WinKitPictures.h"
#include "tests/graphics/UiFrameCapture.h"

namespace qx::scenes {
namespace winkit_pixels_test {

namespace gfx = client::graphics;
using Rgb = winkit_pictures::WinKitRgb;
using winkit_pictures::WinKitSolid;
using winkit_pictures::WinKitStrip;
using winkit_pictures::LoadWinKitPicture;

constexpr int kWidth = 800;
constexpr int kHeight = 600;

// These are texture slot numbers. SetUp fills every one except kMissing, which must stay empty
// because the test draws a sprite from it to see what a missing texture looks like.
enum Picture : int32_t {
  kBack = 52201,
  kTop = 52202,
  kBottom = 52203,
  kEdge = 52204,
  kButtonStrip = 52205,  // three 80 x 24 frames: blue, cyan, white
  kTrack = 52206,
  kThumb = 52207,
  kGaugeFill = 52208,
  kDialog = 31136,
  kField = 31137,
  kOk = 31131,
  kCancel = 31132,
  kMissing = 52299,
};

// Frames stacked vertically, one colour each.
class WinKitPixelsTest : public text::testing::ClassicTextFixture {
 protected:
  // Each step relies on the ones before it: the GL window has to exist before fonts and textures
  // can be made. The globals it replaces are put back in TearDown.
  void SetUp() override {
    ClassicTextFixture::SetUp();
    // A skip inside the base SetUp returns only from that function, so it has to be checked here,
    // and again after the window is opened.
    if (IsSkipped()) return;
    OpenStripWindow(kWidth, kHeight);
    if (IsSkipped()) return;
    ui::SetKitDrawLayer(nullptr);
    ASSERT_TRUE(text::CUIRenderText::GetInstance().Create(0));
    // The two UI fonts are process-wide pointers, so the old values are kept for TearDown before
    // test fonts take their place.
    saved_[0] = client::UiFontNormal;
    saved_[1] = client::UiFontFixed;
    client::UiFontNormal = const_cast<client::UiFont*>(MakeFont("DejaVu Sans", 14));
    client::UiFontFixed = const_cast<client::UiFont*>(MakeFont("DejaVu Sans", 13));
    ui::RegisterClassicKitText();
    world::CInput::GetInstance().Create(qx::test::TagWindowHandle(dummyWindow_), kWidth, kHeight);
    // Parks the cursor at (5, 5), outside both the framed window, which starts at (40, 40), and
    // the dialog, which starts at (224, 243).
    Frame(5, 5);

    ASSERT_TRUE(LoadWinKitPicture(kBack, 64, 64, WinKitSolid(64, 64, {60, 60, 60})));
    ASSERT_TRUE(LoadWinKitPicture(kTop, 256, 32, WinKitSolid(256, 32, {180, 40, 40})));
    ASSERT_TRUE(LoadWinKitPicture(kBottom, 256, 16, WinKitSolid(256, 16, {200, 180, 40})));
    ASSERT_TRUE(LoadWinKitPicture(kEdge, 8, 16, WinKitSolid(8, 16, {40, 160, 40})));
    // Three frames of 24 rows make the 72 rows given as the height; the two figures have to agree
    // or the PNG would not match its pixels.
    ASSERT_TRUE(LoadWinKitPicture(kButtonStrip, 80, 72, WinKitStrip(80, 24, {{40, 40, 200}, {40, 200, 200}, {255, 255, 255}})));
    ASSERT_TRUE(LoadWinKitPicture(kTrack, 128, 8, WinKitSolid(128, 8, {90, 90, 90})));
    ASSERT_TRUE(LoadWinKitPicture(kThumb, 16, 16, WinKitSolid(16, 16, {230, 120, 0})));
    ASSERT_TRUE(LoadWinKitPicture(kGaugeFill, 8, 8, WinKitSolid(8, 8, {0, 220, 120})));
    ASSERT_TRUE(LoadWinKitPicture(kDialog, 352, 113, WinKitSolid(352, 113, {30, 60, 120})));
    ASSERT_TRUE(LoadWinKitPicture(kField, 171, 23, WinKitSolid(171, 23, {0, 0, 0})));
    // The first 30-row frame is the button's normal look, which the popup probe expects as {40,
    // 170, 40}. The other two frames differ, so a wrong frame shows up as a wrong colour.
    ASSERT_TRUE(LoadWinKitPicture(kOk, 54, 90, WinKitStrip(54, 30, {{40, 170, 40}, {90, 220, 90}, {20, 90, 20}})));
    ASSERT_TRUE(LoadWinKitPicture(kCancel, 54, 90, WinKitStrip(54, 30, {{170, 40, 40}, {220, 90, 90}, {90, 20, 20}})));
    text::MainTextTable().Replace(402, "A conexão com o servidor falhou.");
  }
  // A run skipped before its window opened has nothing of its own to undo and goes straight to the
  // base TearDown. Otherwise windows, fonts and textures are released first and the GL window is
  // closed after them, while the base class is torn down last.
  void TearDown() override {
    if (HasStripWindow()) {
      CUIMng::GetInstance().ReleaseAll();
      CUIMng::GetInstance().ResetState();
      ui::SetKitTextRenderer(nullptr);
      client::UiFontNormal = saved_[0];
      client::UiFontFixed = saved_[1];
      text::CUIRenderText::GetInstance().Destroy();
      for (int32_t n : {kBack, kTop, kBottom, kEdge, kButtonStrip, kTrack, kThumb, kGaugeFill, kDialog, kField, kOk,
                        kCancel})
        assets::CGlobalBitmap::GetInstance().UnloadImage(n, true);
      text::MainTextTable().Clear();
      CloseStripWindow();
    }
    ClassicTextFixture::TearDown();
  }
  void Frame(int x, int y) {
    world::MouseFrameInput in;
    in.cursorX = x;
    in.cursorY = y;
    world::CInput::GetInstance().Update(in);
  }
  // Rows come back bottom first, as GL orders them, and PixelAt turns them over. A row is 800 * 4
  // = 3200 bytes, a multiple of four, so GL's default pack alignment adds no padding.
  static std::vector<uint8_t> ReadFrame() {
    std::vector<uint8_t> pixels(static_cast<size_t>(kWidth) * kHeight * 4);
    glReadPixels(0, 0, kWidth, kHeight, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    return pixels;
  }
  // Takes y from the top, as the window kit does, and drops alpha. For (60, 50) the row is 600 - 1
  // - 50 = 549, so the index is (549 * 800 + 60) * 4 = 1757040. There is no bounds check, so
  // probes must stay inside 800 x 600.
  static Rgb PixelAt(const std::vector<uint8_t>& frame, int x, int yFromTop) {
    const size_t i = (static_cast<size_t>(kHeight - 1 - yFromTop) * kWidth + static_cast<size_t>(x)) * 4;
    return {frame[i], frame[i + 1], frame[i + 2]};
  }
  static void BeginFrame() {
    test::BeginUiFrame();
  }

  test::RecordingLoginFlowWindows windows_;

 private:
  client::UiFont* saved_[2] = {};
  int dummyWindow_ = 0;
};

// A framed window of six lines with a button and a gauge slider.
class FramedWindow : public CWinEx {
 public:
  void Build() {
    // The order is fixed by the piece indices: background, top, bottom, left edge, right edge.
    // Both sides share one texture, whose 16 pixel height is the height of a line.
    const SpriteInfo pieces[kWinExPieces] = {
        {kBack, 0, 0, 294, 40}, {kTop, 0, 0, 300, 32}, {kBottom, 0, 0, 300, 16}, {kEdge, 0, 0, 8, 16},
        {kEdge, 0, 0, 8, 16}};
    Create(pieces, 2, 20);
    button.Create(80, 24, kButtonStrip, 3, 2, 1);
    const uint32_t colours[4] = {0xFFFFFFFFu, 0xFF00FFFFu, 0xFF000000u, 0xFF808080u};
    button.SetText("Entrar", colours);
    AddButton(&button);
    const SpriteInfo thumb{kThumb, 0, 0, 16, 16};
    const SpriteInfo track{kTrack, 0, 0, 128, 8};
    const SpriteInfo fill{kGaugeFill, 0, 0, 4, 8};
    const GaugeRect inner{0, 0, 128, 8};
    slider.Create(thumb, track, &fill, &inner, false);
    // Value 2 of 4 fills half of the 128 pixel track, which is 64 pixels.
    slider.SetRange(4);
    slider.SetValue(2);
  }
  // The controls hold client coordinates, so they have to be moved along with the window. At (40,
  // 40) the button lands at (150, 90) and the slider at (126, 140), which the probes depend on.
  void SetPosition(int x, int y) override {
    CWinEx::SetPosition(x, y);
    button.SetPosition(x + 110, y + 50);
    slider.SetPosition(x + 86, y + 100);
  }
  // Each control has its own visibility, so showing the window alone would leave them hidden.
  void Show(bool show) override {
    CWinEx::Show(show);
    button.Show(show);
    slider.Show(show);
  }
  // The slider is not in the window's button list, so it is drawn by hand before the listed
  // buttons.
  void RenderControls() override {
    slider.Render();
    RenderButtons();
  }

  CButton button;
  CSlider slider;
};

// Draws the scene twice, first alone and then under the popup, and compares single pixels. The
// second pass reuses the same points to show how far the veil darkens them.
TEST_F(WinKitPixelsTest, AFramedWindowAndAPopupOverItsVeilLandOnTheirPixels) {
  FramedWindow window;
  window.Build();
  window.SetPosition(40, 40);
  window.SetLine(6);  // 32 + 96 + 16 = 144 high
  window.Show(true);
  CSprite missing;
  missing.Create(40, 40, kMissing);
  missing.SetPosition(700, 40);
  missing.Show(true);

  // The window alone.
  BeginFrame();
  window.Render();
  missing.Render();
  gfx::EndOrtho2D();
  glFinish();
  const std::vector<uint8_t> plain = ReadFrame();
  ui::kittest::WriteFrameSnapshot(plain, kWidth, kHeight);

  struct Probe {
    const char* what;
    int x, y;
    Rgb color;
  };
  const Probe windowProbes[] = {
      {"top piece", 60, 50, {180, 40, 40}},
      {"left edge", 43, 120, {40, 160, 40}},
      {"right edge", 336, 120, {40, 160, 40}},
      {"background", 60, 160, {60, 60, 60}},
      {"bottom piece", 60, 176, {200, 180, 40}},
      {"below the window", 60, 190, {0, 0, 0}},
      {"button face", 153, 93, {40, 40, 200}},
      {"gauge fill, half", 130, 143, {0, 220, 120}},
      {"track beyond the fill", 200, 143, {90, 90, 90}},
      {"thumb at value 2", 197, 146, {230, 120, 0}},
      {"missing texture: white quad", 720, 60, {255, 255, 255}},
  };
  // The window covers x 40..339 and y 40..183: top piece to 71, edges to 167, bottom piece after
  // that. The gauge fill ends at 126 + 64 = 190, so the thumb is probed at 197, past the fill, and
  // the bare track at 200. Each channel may be off by 3.
  for (const Probe& p : windowProbes) {
    const Rgb got = PixelAt(plain, p.x, p.y);
    for (int c = 0; c < 3; ++c)
      EXPECT_NEAR(got[static_cast<size_t>(c)], p.color[static_cast<size_t>(c)], 3) << p.what;
  }
  // The button text is drawn over its face in light pixels.
  int light = 0;
  // Scans exactly the button's 80 x 24 area. The face has a red value of 40, so a red above 200
  // can only come from the text.
  for (int y = 90; y < 114; ++y)
    for (int x = 150; x < 230; ++x)
      if (PixelAt(plain, x, y)[0] > 200) ++light;
  EXPECT_GT(light, 20) << "button text";

  // A popup through the manager: the veil dims the whole client area.
  CUIMng& manager = CUIMng::GetInstance();
  manager.CreateLoginWindows();
  ASSERT_EQ(manager.PopUpMsgWin(112), 0);
  BeginFrame();
  window.Render();
  missing.Render();
  // The manager draws last, so its veil falls over the window and the sprite already in the frame.
  manager.Render();
  gfx::EndOrtho2D();
  glFinish();
  const std::vector<uint8_t> popup = ReadFrame();
  // The popup picture is written only when the variable is set; a value of out/ui gives
  // out/ui.popup.png.
  if (const char* path = std::getenv("QX_UI_SNAPSHOT"))
    ui::kittest::WriteFramePng(popup, kWidth, kHeight, std::string(path) + ".popup.png");

  // Dialog at ((800 - 352) / 2, (600 - 113) / 2) = (224, 243); OK at (373, 315).
  const Probe popupProbes[] = {
      {"top piece under the veil", 60, 50, {90, 20, 20}},
      {"missing-texture quad under the veil", 720, 60, {127, 127, 127}},
      {"dialog corner", 230, 250, {30, 60, 120}},
      {"OK button, normal frame", 380, 320, {40, 170, 40}},
      {"right of the OK button", 430, 330, {30, 60, 120}},
      {"below the dialog", 400, 360, {0, 0, 0}},
  };
  // The veil is black at about half opacity, so 180 becomes 90, 40 becomes 20 and 255 becomes 127.
  // The dialog and its button keep their full colours because they are drawn above it. The button
  // spans x 373..426, which leaves 430 on the dialog.
  for (const Probe& p : popupProbes) {
    const Rgb got = PixelAt(popup, p.x, p.y);
    for (int c = 0; c < 3; ++c)
      EXPECT_NEAR(got[static_cast<size_t>(c)], p.color[static_cast<size_t>(c)], 4) << p.what;
  }
  int textPixels = 0;
  // The band covers the dialog's width but stops above the button row at y 315. The dialog's own
  // red is 30, so the pixels counted belong to the message.
  for (int y = 275; y < 300; ++y)
    for (int x = 224; x < 576; ++x)
      if (PixelAt(popup, x, y)[0] > 200) ++textPixels;
  EXPECT_GT(textPixels, 50) << "the popup's line";
}

}  // namespace winkit_pixels_test
}  // namespace qx::scenes
