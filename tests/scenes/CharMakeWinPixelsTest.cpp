// The creation window on a real GL context at a UI scale of 1.25: the veil,
// the class backs by state, the statistics and description, the name field
// with the typed name, the two buttons and the preview's rectangle (filled
// by a drawer that clears its viewport), read back.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "app/ClientCustomData.h"
#include "app/ClientWindowContext.h"
#include "app/UiFonts.h"
#include "assets/BitmapIdsLoading.h"
#include "graphics/GL.h"
#include "graphics/GLStateCache.h"
#include "graphics/RenderPasses.h"
#include "scenes/UIMng.h"
#include "scenes/character/CharMakePreview.h"
#include "scenes/character/CharMakeWin.h"
#include "scenes/winkit/LoginFlowWindows.h"
#include "tests/support/FakePlatform.h"
#include "tests/support/TagWindowHandle.h"
#include "tests/text/ClassicTextFixture.h"
#include "tests/ui/KitSnapshot.h"
#include "text/GlobalText.h"
#include "text/UIRenderText.h"
#include "ui/TextInputBox.h"
#include "ui/kit/KitClassicText.h"
#include "ui/kit/KitDrawLayer.h"
#include "ui/kit/KitText.h"
#include "world/Input.h"
#include "world/character/CharacterRecords.h"
#include "world/character/CharacterRelease.h"

#include "tests/scenes/WinKitPictures.h"
#include "tests/graphics/UiFrameCapture.h"

namespace qx::scenes {
namespace char_make_win_pixels_test {

namespace gfx = client::graphics;
using MakeRgb = winkit_pictures::WinKitRgb;
using winkit_pictures::WinKitPicture;

// Renders the creation window once into a real GL frame and checks the pixels that come back.
// SetUp replaces fonts, UI scale, window size, texts, pictures and the feature block with known
// values, and the character drawing with a plain fill, so each region has a predictable colour.
// The test then opens the window, updates it once, draws it over a grey background and compares
// single pixels for surfaces and pixel counts for texts. Everything replaced is global, so
// TearDown restores it, but only if the GL window was really opened.
constexpr int kMakeShotWidth = 800;
constexpr int kMakeShotHeight = 600;
// Unlike any other colour probed, so finding it proves that the preview was drawn there.
constexpr MakeRgb kPreviewFill = {20, 90, 100};

// Each entry is a texture id, its size and its pixels. A strip stacks equally high frames: four of
// 26 rows give 104, three of 30 rows give 90. The first frames of the last two strips are the
// green and red that the probes expect on the ok and cancel buttons, so a swapped button or a
// wrong frame shows up.
std::vector<WinKitPicture> MakePictures() {
  return {{assets::BITMAP_LOG_IN, 346, 38, winkit_pictures::WinKitSolid(346, 38, {60, 45, 30})},
          {kCharMakeButtonTexture, 108, 104, winkit_pictures::WinKitStrip(108, 26, {{1, 1, 1}, {2, 2, 2}, {3, 3, 3}, {4, 4, 4}})},
          {31131, 54, 90, winkit_pictures::WinKitStrip(54, 30, {{40, 170, 40}, {90, 220, 90}, {20, 90, 20}})},
          {31132, 54, 90, winkit_pictures::WinKitStrip(54, 30, {{170, 40, 40}, {220, 90, 90}, {90, 20, 20}})}};
}

// Stands in for the character drawing: fills the pass's viewport.
void FillPreviewViewport(world::CHARACTER&) {
  // The rectangle is read back from GL, so the fill covers exactly what the preview pass has set
  // and a wrong viewport becomes visible in the picture.
  GLint viewport[4] = {};
  glGetIntegerv(GL_VIEWPORT, viewport);
  // glClear ignores the viewport and obeys the scissor box; without the scissor the fill would
  // wipe the whole frame.
  glEnable(GL_SCISSOR_TEST);
  glScissor(viewport[0], viewport[1], viewport[2], viewport[3]);
  glClearColor(kPreviewFill[0] / 255.0f, kPreviewFill[1] / 255.0f, kPreviewFill[2] / 255.0f, 1.0f);
  glClear(GL_COLOR_BUFFER_BIT);
  // Left enabled, the scissor would clip everything drawn after the preview.
  glDisable(GL_SCISSOR_TEST);
}

class CharMakeWinPixelsTest : public text::testing::ClassicTextFixture {
 protected:
  void SetUp() override {
    ClassicTextFixture::SetUp();
    // A skip inside the base SetUp only returns from that function, so it has to be checked for
    // here; the same holds after opening the window.
    if (IsSkipped()) return;
    OpenStripWindow(kMakeShotWidth, kMakeShotHeight);
    if (IsSkipped()) return;
    ui::SetKitDrawLayer(nullptr);
    ASSERT_TRUE(text::CUIRenderText::GetInstance().Create(0));
    // Saved before they are replaced, so TearDown can put the same pointers back.
    savedFonts_[0] = client::UiFontNormal;
    savedFonts_[1] = client::UiFontFixed;
    client::UiFontNormal = const_cast<client::UiFont*>(MakeFont("DejaVu Sans", 14));
    client::UiFontFixed = const_cast<client::UiFont*>(MakeFont("DejaVu Sans", 13));
    ui::RegisterClassicKitText();
    savedScale_ = {client::UiScaleX, client::UiScaleY};
    savedWindow_ = {client::WindowPixelWidth, client::WindowPixelHeight};
    // A scale other than 1 on purpose: the probes add plain pixel offsets to the places the window
    // reports, so a control drawn at a scaled place would miss them.
    client::UiScaleX = client::UiScaleY = 1.25f;
    client::WindowPixelWidth = kMakeShotWidth;
    client::WindowPixelHeight = kMakeShotHeight;
    world::CInput::GetInstance().Create(qx::test::TagWindowHandle(inputWindow_), kMakeShotWidth, kMakeShotHeight);
    ASSERT_TRUE(winkit_pictures::LoadWinKitPictures(MakePictures()));
    const char* names[] = {"Mago", "Cavaleiro", "Elfa", "Gladiador", "Lorde", "Invocadora", "Lutador"};
    // The text id comes from the class table, so the names reach their buttons whatever ids the
    // classes use.
    for (int c = 0; c < 7; ++c) text::MainTextTable().Replace(CharMakeClass(c).nameText, names[c]);
    text::MainTextTable().Replace(1701, "Força");
    text::MainTextTable().Replace(1702, "Agilidade");
    text::MainTextTable().Replace(1703, "Vitalidade");
    text::MainTextTable().Replace(1704, "Energia");
    text::MainTextTable().Replace(1706,
                                  "Guerreiro de linha de frente, forte e resistente, que protege os aliados "
                                  "com a espada e o escudo.");
    // One statement does both: it keeps the original block for TearDown and starts the edited copy
    // from it, so bytes outside the class list keep their values.
    std::array<uint8_t, client::ClientCustomData::kFeatureBlockSize> block =
        savedBlock_ = client::GetClientCustomData().FeatureBlock();
    // One byte per class, indexed by class number: 0 to 6 are offered and the rest are not.
    for (int i = 0; i < kCharClassCount; ++i)
      block[client::ClientCustomData::kFeatureByteOffset + static_cast<size_t>(i)] = i < 7 ? 1 : 0;
    client::GetClientCustomData().SetFeatureBlock(block);
    SpecialClassCount = 0;  // 4, 3 and 6 held back
    ClassUnlockFlags = {1, 1, 1, 1};
    nameBox_.InitOnMainWindow(200, 20, 50, 0);
    nameBox_.SetFont(client::UiFontFixed);
    nameBox_.SetTextColor(255, 255, 230, 210);
    SetCharMakeNameBox(&nameBox_);
    world::PreviewCharacter = &preview_;
    // Only the drawing of the character is replaced; the pass that sets up the viewport is the
    // real one.
    SetPreviewCharacterDrawer(&FillPreviewViewport);
    // The windows come last, when pictures, texts, offered classes and name box are all in place.
    CUIMng::GetInstance().ReleaseAll();
    CUIMng::GetInstance().ResetState();
    CUIMng::GetInstance().CreateCharacterWindows();
  }
  void TearDown() override {
    // A skipped test has saved nothing, and its saved fields still hold zeros and null pointers;
    // restoring those would leave the globals with a UI scale of 0.
    if (HasStripWindow()) {
      CUIMng::GetInstance().ReleaseAll();
      CUIMng::GetInstance().ResetState();
      SetPreviewCharacterDrawer(nullptr);
      SetCharMakeNameBox(nullptr);
      world::PreviewCharacter = nullptr;
      SpecialClassCount = 0;
      ClassUnlockFlags = {};
      client::GetClientCustomData().SetFeatureBlock(savedBlock_);
      client::UiScaleX = savedScale_[0];
      client::UiScaleY = savedScale_[1];
      client::WindowPixelWidth = savedWindow_[0];
      client::WindowPixelHeight = savedWindow_[1];
      ui::SetKitTextRenderer(nullptr);
      client::UiFontNormal = savedFonts_[0];
      client::UiFontFixed = savedFonts_[1];
      text::CUIRenderText::GetInstance().Destroy();
      // Textures can only be deleted while their GL context exists, so this comes before the
      // window closes.
      winkit_pictures::UnloadWinKitPictures(MakePictures());
      text::MainTextTable().Clear();
      CloseStripWindow();
    }
    ClassicTextFixture::TearDown();
  }
  // The frame holds four bytes per pixel with the bottom row first, so a row counted from the top
  // has to be flipped: row 20 of 600 is row 579 in memory, and pixel (20, 20) starts at byte (579
  // * 800 + 20) * 4. Alpha is dropped. The coordinates must lie inside the frame, as nothing
  // checks them.
  static MakeRgb PixelAt(const std::vector<uint8_t>& frame, int x, int yFromTop) {
    const size_t i =
        (static_cast<size_t>(kMakeShotHeight - 1 - yFromTop) * kMakeShotWidth + static_cast<size_t>(x)) * 4;
    return {frame[i], frame[i + 1], frame[i + 2]};
  }

  // The name box lives on the main window.
  test::FakePlatformApp app_{test::AppSlot::kRegister};
  // Declared after the platform app, so it is constructed after it and destroyed before it.
  ui::CUITextInputBox nameBox_;
  world::CHARACTER preview_;

 private:
  client::UiFont* savedFonts_[2] = {};
  std::array<float, 2> savedScale_{};
  std::array<unsigned, 2> savedWindow_{};
  std::array<uint8_t, client::ClientCustomData::kFeatureBlockSize> savedBlock_{};
  int inputWindow_ = 0;
};

TEST_F(CharMakeWinPixelsTest, TheVeilBacksStatisticsNameButtonsAndPreviewLandOnTheirPixels) {
  CCharMakeWin& make = *static_cast<CCharMakeWin*>(GetLoginFlowWindows().Window(LoginFlowWindow::kCharMake));
  make.RefreshClasses();
  CUIMng::GetInstance().ShowWin(&make);
  make.ResetForOpen(0);
  nameBox_.SetText("Halvard");
  // One frame with the cursor away from every control, so the buttons take their frames.
  world::MouseFrameInput in;
  // The point (5, 5) lies outside the centred window, so no button is drawn in its hover frame.
  in.cursorX = 5;
  in.cursorY = 5;
  world::CInput::GetInstance().Update(in);
  CUIMng::GetInstance().Update(16.0);

  // Earlier GL calls went past the cache. Resetting it, with markers for an unknown blend mode and
  // an unbound texture, makes the first state changes of the frame reach GL instead of being
  // dropped as already set.
  gfx::GetGLStateCache() = gfx::GLStateCache{};
  gfx::GetGLStateCache().blendMode = gfx::kBlendModeUnknown;
  gfx::GetGLStateCache().lastBoundTexture = gfx::kTextureRebindMarker;
  // The grey of 100 makes the veil measurable: halved, it reads 50 in the probes.
  glClearColor(100 / 255.0f, 100 / 255.0f, 100 / 255.0f, 1);
  glClear(GL_COLOR_BUFFER_BIT);
  gfx::BeginOrtho2D();
  gfx::EnableAlphaTestWhite();
  CUIMng::GetInstance().Render();
  std::vector<uint8_t> frame = test::EndUiFrame(kMakeShotWidth, kMakeShotHeight);
  ui::kittest::WriteFrameSnapshot(frame, kMakeShotWidth, kMakeShotHeight);

  const int x = make.InnerFrame().X();
  const int y = make.InnerFrame().Y();
  // With classes 0 to 6 listed in order, position and class number coincide here.
  const CButton& checked = make.ClassButton(1);                     // class 1, the first choice
  const CButton& idle = make.ClassButton(0);                        // class 0
  const CButton& heldBack = make.ClassButton(make.ClassPosition(4));  // held back by the count
  // Turns an offset from a sprite's top left corner into frame coordinates.
  const auto below = [](const CSprite& s, int dx, int dy) {
    return std::array<int, 2>{static_cast<int>(s.Left()) + dx, static_cast<int>(s.Top()) + dy};
  };
  struct Probe {
    const char* what;
    std::array<int, 2> at;
    MakeRgb color;
    int tolerance;
  };
  // The checked border is opaque, so it can be worked out directly: 0.63, 0.78 and 1.0 times 255
  // give 161, 199 and 255. The held-back and idle backs are translucent, so their values also
  // contain the veiled grey beneath. Offsets of 90 and 100 keep clear of the class name, which is
  // looked for between 20 and 89, and rows 4 and 20 fall in different halves of the 26 pixel
  // button.
  const Probe probes[] = {
      {"the veil halves the scene outside the window", {20, 20}, {50, 50, 50}, 3},
      {"the preview's rectangle", {x + 150, y + 150}, kPreviewFill, 3},
      {"above the statistics, beyond the preview's width: only the veil", {x + 430, y + 10}, {50, 50, 50}, 3},
      {"the checked class's border", below(checked, 0, 0), {161, 199, 255}, 4},
      {"the checked class's upper half", below(checked, 90, 4), {89, 158, 255}, 4},
      {"the checked class's lower half", below(checked, 90, 20), {13, 77, 230}, 4},
      // Over the veil: the frame colour, then the inset back over it.
      {"a held-back class", below(heldBack, 90, 12), {39, 39, 39}, 4},
      {"an idle class", below(idle, 100, 12), {30, 29, 24}, 4},
      {"the name field", below(make.NameField(), 4, 4), {60, 45, 30}, 3},
      {"the ok button", below(make.OkButton(), 3, 3), {40, 170, 40}, 3},
      {"the cancel button", below(make.CancelButton(), 3, 3), {170, 40, 40}, 3},
  };
  for (const Probe& p : probes) {
    const MakeRgb got = PixelAt(frame, p.at[0], p.at[1]);
    for (size_t c = 0; c < 3; ++c) EXPECT_NEAR(got[c], p.color[c], p.tolerance) << p.what;
  }
  // Texts: orange values and white labels in the statistics, the description, the typed name.
  auto countIn = [&](int left, int top, int w, int h, auto test) {
    int n = 0;
    // The right and bottom edges are exclusive, so exactly w times h pixels are tested.
    for (int py = top; py < top + h; ++py)
      for (int px = left; px < left + w; ++px)
        if (test(PixelAt(frame, px, py))) ++n;
    return n;
  };
  // The two tests cannot overlap: orange needs blue below 60, light needs it above 150. A value is
  // therefore never counted as a label.
  const auto orange = [](const MakeRgb& c) { return c[0] > 150 && c[1] > 90 && c[1] < 200 && c[2] < 60; };
  const auto light = [](const MakeRgb& c) { return c[0] > 150 && c[1] > 150 && c[2] > 150; };
  const int sx = static_cast<int>(make.StatsBox().Left());
  const int sy = static_cast<int>(make.StatsBox().Top());
  // The counts are low minimums rather than exact numbers, because glyph edges are smoothed.
  // Labels are searched from 20 to 69 and values from 70 to 99, so each kind is also checked for
  // its column.
  EXPECT_GT(countIn(sx + 70, sy + 8, 30, 70, orange), 20) << "statistic values";
  EXPECT_GT(countIn(sx + 20, sy + 8, 50, 70, light), 20) << "statistic labels";
  const int dx = static_cast<int>(make.DescriptionBox().Left());
  const int dy = static_cast<int>(make.DescriptionBox().Top());
  EXPECT_GT(countIn(dx + 8, dy + 10, 400, 36, light), 60) << "description lines";
  EXPECT_GT(countIn(x + 80, y + 317, 200, 38, light), 10) << "the typed name";
  // The checked back itself is not light, its red being 89 or 13, but its border of (161, 199,
  // 255) would be. The rectangle stays inside the border, so only glyph pixels count.
  EXPECT_GT(countIn(static_cast<int>(checked.Left()) + 20, static_cast<int>(checked.Top()) + 4, 70, 18, light), 10)
      << "the checked class's name";
}

}  // namespace char_make_win_pixels_test
}  // namespace qx::scenes
