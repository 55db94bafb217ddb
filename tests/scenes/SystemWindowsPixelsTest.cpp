// The system menu and the option window on a real GL context, drawn from the
// sample folder's pictures over a light backdrop, and read back.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "app/UiFonts.h"
#include "graphics/GL.h"
#include "graphics/GLStateCache.h"
#include "graphics/RenderPasses.h"
#include "scenes/SceneState.h"
#include "scenes/UIMng.h"
#include "scenes/winkit/LoginFlowWindows.h"
#include "scenes/winkit/OptionWin.h"
#include "scenes/winkit/SysMenuWin.h"
#include "scenes/winkit/SystemWindows.h"
#include "tests/support/TagWindowHandle.h"
#include "tools/writers/SystemWindowPictureWriter.h"
#include "tests/text/ClassicTextFixture.h"
#include "tests/ui/KitSnapshot.h"
#include "tests/ui/KitTestSupport.h"
#include "tests/graphics/UiFrameCapture.h"
#include "text/GlobalText.h"
#include "text/UIRenderText.h"
#include "ui/NewUISystem.h"
#include "ui/OptionWindow.h"
#include "ui/kit/KitClassicText.h"
#include "ui/kit/KitDrawLayer.h"
#include "world/Input.h"

namespace qx::scenes {
namespace system_windows_pixels_test {

namespace gfx = client::graphics;
using SysRgb = std::array<int, 3>;

// The window, the input's client size, the frame capture and the index in At all use this size.
// The fixed probe points assume it too.
constexpr int kSysShotWidth = 800;
constexpr int kSysShotHeight = 600;

// The sample pictures under the numbers the windows draw.
struct SysPictureNumber {
  // The file name without folder or extension, as Find looks it up.
  const char* file;
  int32_t number;
};
// SetUp loads each row and TearDown unloads it, so a picture added here needs no other change.
constexpr SysPictureNumber kSysPictureNumbers[] = {
    {"op1_stone", 31139},   {"op1_back1", 31140},   {"op1_back2", 31141},   {"op1_back3", 31142},
    {"op1_back4", 31143},   {"op1_b_all", 31769},   {"op2_back1", 31770},   {"op2_ch", 31771},
    {"op2_volume3", 32207}, {"op2_volume2", 32208}, {"op2_volume1", 32209},
};

// Each test gets a GL window, two fonts, the sample pictures and fresh game options, then calls
// DrawWindows for a frame and compares it with texels of the same pictures. The fonts, texts,
// scene id, window manager and textures are shared by the whole process, so TearDown has to put
// back what SetUp changed.
class SystemWindowsPixelsTest : public text::testing::ClassicTextFixture {
 protected:
  void SetUp() override {
    ClassicTextFixture::SetUp();
    // A skip inside the base set-up leaves just that function, so it has to be asked for here
    // before any GL call. The same goes for OpenStripWindow below.
    if (IsSkipped()) return;
    OpenStripWindow(kSysShotWidth, kSysShotHeight);
    if (IsSkipped()) return;
    ui::SetKitDrawLayer(nullptr);
    ASSERT_TRUE(text::CUIRenderText::GetInstance().Create(0));
    // The fonts are global pointers; the old ones are kept so that TearDown can restore them for
    // other tests.
    savedFonts_[0] = client::UiFontNormal;
    savedFonts_[1] = client::UiFontFixed;
    client::UiFontNormal = const_cast<client::UiFont*>(MakeFont("DejaVu Sans", 14));
    client::UiFontFixed = const_cast<client::UiFont*>(MakeFont("DejaVu Sans", 13));
    ui::RegisterClassicKitText();
    world::CInput::GetInstance().Create(qx::test::TagWindowHandle(inputWindow_), kSysShotWidth, kSysShotHeight);
    for (const SysPictureNumber& n : kSysPictureNumbers) {
      const test::SystemWindowPicture* picture = Find(n.file);
      ASSERT_NE(picture, nullptr) << n.file;
      const std::vector<uint8_t> png =
          test::EncodePng(picture->width, picture->height, 4, test::SystemWindowPicturePixels(*picture));
      // The number may still hold a picture from elsewhere, so it is freed before the sample is
      // loaded under it.
      assets::CGlobalBitmap::GetInstance().UnloadImage(n.number, true);
      // Nearest filtering and clamped edges keep texels unblended at their own size, which lets
      // the probes compare a screen pixel with a single texel.
      ASSERT_TRUE(assets::CGlobalBitmap::GetInstance().LoadImageFromMemory(
          n.number, png.data(), png.size(), std::string(n.file) + ".png", GL_NEAREST, GL_CLAMP_TO_EDGE));
    }
    // The wording does not matter to these tests, which count light pixels; it has to be non-empty
    // so that captions and labels draw something.
    for (int id : {381, 382, 385, 386, 387, 388, 389, 919, 1840})
      text::MainTextTable().Replace(id, "Texto " + std::to_string(id));
    // A new system gives each test its own option values instead of those a previous test set.
    ui::CNewUISystem::Destroy();
    ui::CNewUISystem::Create();
  }
  void TearDown() override {
    // If set-up was skipped before the window opened, nothing below was created. After a failed
    // assertion later in SetUp the window exists and the whole block runs.
    if (HasStripWindow()) {
      // Windows, text renderer and textures are released while the GL context is still there;
      // CloseStripWindow comes last for that reason.
      CUIMng::GetInstance().ReleaseAll();
      CUIMng::GetInstance().ResetState();
      CurrentSceneId = kSceneNone;
      ui::CNewUISystem::Destroy();
      ui::SetKitTextRenderer(nullptr);
      client::UiFontNormal = savedFonts_[0];
      client::UiFontFixed = savedFonts_[1];
      text::CUIRenderText::GetInstance().Destroy();
      for (const SysPictureNumber& n : kSysPictureNumbers) assets::CGlobalBitmap::GetInstance().UnloadImage(n.number, true);
      text::MainTextTable().Clear();
      CloseStripWindow();
    }
    ClassicTextFixture::TearDown();
  }
  // Returns the first picture whose path has the name between a slash and a dot, so op2_ch matches
  // "/op2_ch." but no longer name. Null means there is no such picture.
  static const test::SystemWindowPicture* Find(const std::string& file) {
    for (const test::SystemWindowPicture& p : test::SystemWindowPictures())
      if (p.relative.find("/" + file + ".") != std::string::npos) return &p;
    return nullptr;
  }
  // The sample picture's texel, as the window should show it.
  static SysRgb PictureTexel(const std::string& file, int x, int y) {
    // The name must be one from kSysPictureNumbers: SetUp has asserted that those are found, and
    // the pointer is used here without a test.
    const test::SystemWindowPicture* p = Find(file);
    const std::vector<uint8_t> rgba = test::SystemWindowPicturePixels(*p);
    // Four bytes per texel, row after row. In a picture 108 wide, texel (10, 22) starts at (22 *
    // 108 + 10) * 4 = 9544.
    const size_t i = (static_cast<size_t>(y) * static_cast<size_t>(p->width) + static_cast<size_t>(x)) * 4;
    return {rgba[i], rgba[i + 1], rgba[i + 2]};
  }
  // The scene's windows in front of a light grey backdrop, after one idle frame.
  std::vector<uint8_t> DrawWindows(int scene, CWin& shown) {
    CurrentSceneId = scene;
    CUIMng& manager = CUIMng::GetInstance();
    // The previous window set goes first, so a test may call this more than once and get newly
    // placed windows.
    manager.ReleaseAll();
    manager.ResetState();
    if (scene == kSceneCharacterSelect) manager.CreateCharacterWindows();
    else manager.CreateLoginWindows();
    // Only the window under test in front of the backdrop (not the selection
    // strip, nor the creation window the empty roster opens).
    for (LoginFlowWindow other : {LoginFlowWindow::kCharSelMain, LoginFlowWindow::kCharMake})
      if (CWin* window = GetLoginFlowWindows().Window(other)) manager.HideWin(window);
    manager.ShowWin(&shown);
    // The cursor rests in the corner, away from the centred frames and with no button set, so no
    // control is drawn as hovered or pressed.
    world::MouseFrameInput in;
    in.cursorX = 2;
    in.cursorY = 2;
    world::CInput::GetInstance().Update(in);
    manager.Update(16.0);

    // The cache may describe state from earlier drawing. It is reset, with blend mode and texture
    // marked as unknown, so that the first draw sets both again rather than taking them as already
    // set.
    gfx::GetGLStateCache() = gfx::GLStateCache{};
    gfx::GetGLStateCache().blendMode = gfx::kBlendModeUnknown;
    gfx::GetGLStateCache().lastBoundTexture = gfx::kTextureRebindMarker;
    // A clear colour of 200 in each channel is what the veil probe relies on: halved, it reads as
    // 100.
    glClearColor(200.0f / 255.0f, 200.0f / 255.0f, 200.0f / 255.0f, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    gfx::BeginOrtho2D();
    gfx::EnableAlphaTestWhite();
    manager.Render();
    std::vector<uint8_t> frame = test::EndUiFrame(kSysShotWidth, kSysShotHeight);
    return frame;
  }
  static SysRgb At(const std::vector<uint8_t>& frame, int x, int yFromTop) {
    // The captured rows run from the bottom up, while the windows count from the top. For (20, 20)
    // the row is 600 - 1 - 20 = 579 and the index (579 * 800 + 20) * 4 = 1852880.
    const size_t i = (static_cast<size_t>(kSysShotHeight - 1 - yFromTop) * kSysShotWidth + static_cast<size_t>(x)) * 4;
    return {frame[i], frame[i + 1], frame[i + 2]};
  }
  // Counts the pixels above 170 in all three channels, which is how text shows up against the
  // stone. The bare backdrop at 200 would count as well, so the rectangle should lie inside a
  // frame. Right and bottom edges are exclusive.
  static int LightPixels(const std::vector<uint8_t>& frame, int left, int top, int w, int h) {
    int light = 0;
    for (int y = top; y < top + h; ++y)
      for (int x = left; x < left + w; ++x) {
        const SysRgb c = At(frame, x, y);
        if (c[0] > 170 && c[1] > 170 && c[2] > 170) ++light;
      }
    return light;
  }
  struct Probe {
    const char* what;
    int x, y;
    SysRgb colour;
  };
  // Each channel may be off by 8, so an expected 100 accepts 92 to 108. These are expectations,
  // not assertions, so one wrong probe does not hide the others.
  static void Check(const std::vector<uint8_t>& frame, const Probe& p) {
    const SysRgb got = At(frame, p.x, p.y);
    for (size_t c = 0; c < 3; ++c) EXPECT_NEAR(got[c], p.colour[c], 8) << p.what << " channel " << c;
  }

 private:
  client::UiFont* savedFonts_[2] = {};
  // Used just to make the handle CInput is created with. As a member it lasts as long as the test
  // does.
  int inputWindow_ = 0;
};

TEST_F(SystemWindowsPixelsTest, TheMenuDrawsItsVeilFrameAndFourCaptionedButtonsInTheCharacterScene) {
  CSysMenuWin& menu = SysMenuWindow();
  const std::vector<uint8_t> frame = DrawWindows(kSceneCharacterSelect, menu);
  ui::kittest::WriteFrameSnapshot(frame, kSysShotWidth, kSysShotHeight);
  // Positions are read after DrawWindows, because that call creates and places the windows again.
  const int fx = menu.Frame().X();
  const int fy = menu.Frame().Y();
  const int fh = menu.Frame().GetHeight();
  const CButton& exit = menu.Button(kSysMenuExit);
  const int bx = static_cast<int>(exit.Left());
  // Each expected texel follows from where its piece starts. The bottom piece is 43 high, so 10
  // above the frame's end is its row 33. The side pieces start below the 64 rows of the top piece
  // and repeat every 8, so row 70 of the frame is their row 6.
  const Probe probes[] = {
      {"the veil halves the backdrop", 20, 20, {100, 100, 100}},
      {"top piece", fx + 100, fy + 20, PictureTexel("op1_back1", 100, 20)},
      {"bottom piece", fx + 100, fy + fh - 10, PictureTexel("op1_back2", 100, 33)},
      {"left edge rim", fx, fy + 70, PictureTexel("op1_back3", 0, 6)},
      {"exit button face", bx + 10, static_cast<int>(exit.Top()) + 22, PictureTexel("op1_b_all", 10, 22)},
      {"server list button face", bx + 10, static_cast<int>(menu.Button(kSysMenuServerList).Top()) + 22,
       PictureTexel("op1_b_all", 10, 22)},
  };
  for (const Probe& p : probes) Check(frame, p);
  for (int i = 0; i < kSysMenuButtons; ++i) {
    const CButton& b = menu.Button(i);
    // The rectangle leaves 10 pixels free on both sides of a 108 wide button. More than 15 light
    // pixels means that glyphs were drawn, not which ones.
    EXPECT_GT(LightPixels(frame, static_cast<int>(b.Left()) + 10, static_cast<int>(b.Top()) + 6, 88, 18), 15)
        << "caption of button " << i;
  }
}

TEST_F(SystemWindowsPixelsTest, TheLoginSceneMenuLeavesOutTheServerListRow) {
  CSysMenuWin& menu = SysMenuWindow();
  const std::vector<uint8_t> frame = DrawWindows(kSceneLogin, menu);
  // The row's top two pixels lie above the options button: the frame's stone shows there.
  const CButton& serverList = menu.Button(kSysMenuServerList);
  const int x = static_cast<int>(serverList.Left()) + 20;
  // The login frame is 155 high, so the options button starts at 155 - 86 = 69 below its top and
  // the server list row at 67. Just rows 67 and 68 are uncovered, and this reads row 68.
  const int y = static_cast<int>(serverList.Top()) + 1;
  const SysRgb got = At(frame, x, y);
  const SysRgb face = PictureTexel("op1_b_all", 20, 1);
  // The difference is summed over three channels. The tolerance of 8 that Check allows could add
  // up to 24 at most, so more than 30 is a different colour and not a rounding error.
  EXPECT_GT(std::abs(got[0] - face[0]) + std::abs(got[1] - face[1]) + std::abs(got[2] - face[2]), 30)
      << "no button rim at the hidden row";
}

// Between the top and bottom pieces the stone is tiled; beside the buttons it
// must read as one plain body joined to the pieces, not a band of hatching.
TEST_F(SystemWindowsPixelsTest, TheMenusMiddleIsOnePlainStoneJoinedToItsTopAndBottom) {
  CSysMenuWin& menu = SysMenuWindow();
  const std::vector<uint8_t> frame = DrawWindows(kSceneLogin, menu);
  const int fx = menu.Frame().X();
  const int fy = menu.Frame().Y();
  const int fh = menu.Frame().GetHeight();
  // The top piece takes 64 rows and the bottom piece 43. In the login menu that leaves 155 - 64 -
  // 43 = 48 rows, six lines of 8.
  const int middleTop = fy + 64;
  const int middleBottom = fy + fh - 43;
  ASSERT_GT(middleBottom - middleTop, 16) << "the login menu has a middle of six lines";
  const int buttonLeft = static_cast<int>(menu.Button(kSysMenuExit).Left());
  const int buttonRight = static_cast<int>(menu.Button(kSysMenuExit).Right());
  struct Band {
    const char* what;
    int left, right;
  };
  // The bands keep 6 pixels from the frame's outer sides, clear of the 5 wide edge pieces, and
  // stop short of the buttons so that no rim is measured.
  const Band bands[] = {{"left of the buttons", fx + 6, buttonLeft - 1}, {"right of the buttons", buttonRight + 1, fx + 207}};
  // The last row of the top piece and the first row below the middle serve as references for the
  // two joints.
  const SysRgb top = At(frame, fx + 20, middleTop - 1);
  const SysRgb bottom = At(frame, fx + 20, middleBottom);
  for (const Band& band : bands) {
    // The limits start reversed, so the first pixel replaces both.
    SysRgb low{255, 255, 255}, high{0, 0, 0};
    for (int y = middleTop; y < middleBottom; ++y)
      for (int x = band.left; x < band.right; ++x) {
        const SysRgb c = At(frame, x, y);
        for (size_t i = 0; i < 3; ++i) low[i] = std::min(low[i], c[i]), high[i] = std::max(high[i], c[i]);
      }
    // A spread of at most 2 rules out a visible pattern. With that settled, comparing the lowest
    // value is enough to judge the joints, where 6 is allowed.
    for (size_t i = 0; i < 3; ++i) {
      EXPECT_LE(high[i] - low[i], 2) << band.what << ": the stone varies in channel " << i;
      EXPECT_NEAR(low[i], top[i], 6) << band.what << ": a seam under the top piece, channel " << i;
      EXPECT_NEAR(low[i], bottom[i], 6) << band.what << ": a seam over the bottom piece, channel " << i;
    }
  }
}

TEST_F(SystemWindowsPixelsTest, TheOptionWindowShowsChecksSlidersLabelsAndTheCloseButton) {
  // The options are set before DrawWindows because the option window takes its start values when
  // it is created. One check is on and one off so that both looks appear, and 9 is the top of the
  // volume range.
  ui::CNewUISystem::GetInstance()->GetOptionWindow()->SetAutoAttack(true);
  ui::CNewUISystem::GetInstance()->GetOptionWindow()->SetWhisperSound(false);
  ui::CNewUISystem::GetInstance()->GetOptionWindow()->SetVolumeLevel(9);
  COptionWin& options = OptionWindow();
  const std::vector<uint8_t> frame = DrawWindows(kSceneLogin, options);
  ui::kittest::WriteFrameSnapshot(frame, kSysShotWidth, kSysShotHeight);
  const CButton& on = options.Check(kOptionAutoAttack);
  const CButton& off = options.Check(kOptionWhisperSound);
  const CSlider& volume = options.Slider(kOptionVolume);
  // The check picture is 16 x 32 and holds two boxes, the empty one above the ticked one. Four
  // pixels into a ticked box is therefore row 16 + 4 = 20, and into an empty one row 4.
  const Probe probes[] = {
      {"checked box shows its tick", static_cast<int>(on.Left()) + 4, static_cast<int>(on.Top()) + 4,
       PictureTexel("op2_ch", 4, 20)},
      {"unchecked box is empty", static_cast<int>(off.Left()) + 4, static_cast<int>(off.Top()) + 4,
       PictureTexel("op2_ch", 4, 4)},
      {"full volume gauge", volume.X() + 50, volume.Y() + 6, PictureTexel("op2_volume2", 1, 3)},
      {"close button face", static_cast<int>(options.CloseButton().Left()) + 10,
       static_cast<int>(options.CloseButton().Top()) + 22, PictureTexel("op1_b_all", 10, 22)},
  };
  for (const Probe& p : probes) Check(frame, p);
  const int fx = options.Frame().X();
  const int fy = options.Frame().Y();
  EXPECT_GT(LightPixels(frame, fx + 60, fy + 8, 100, 16), 15) << "title";
  EXPECT_GT(LightPixels(frame, static_cast<int>(on.Left()) + 24, static_cast<int>(on.Top()), 90, 16), 15)
      << "check label";
  EXPECT_GT(LightPixels(frame, volume.X(), volume.Y() - 18, 80, 14), 10) << "volume label";
  // The level is a single digit in a 12 pixel column, so far fewer light pixels are asked for than
  // for a label.
  EXPECT_GT(LightPixels(frame, volume.X() + 85, volume.Y() - 18, 12, 14), 3) << "volume level";
}

}  // namespace system_windows_pixels_test
}  // namespace qx::scenes
