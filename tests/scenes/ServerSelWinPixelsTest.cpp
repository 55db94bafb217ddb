// The server selection window on a real GL context, drawn from the sample
// folder's generated pictures with a chosen group, and read back.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "app/UiFonts.h"
#include "graphics/GL.h"
#include "graphics/GLStateCache.h"
#include "graphics/RenderPasses.h"
#include "scenes/SceneState.h"
#include "scenes/UIMng.h"
#include "scenes/login/SavedLoginPanel.h"
#include "scenes/login/ServerChoice.h"
#include "scenes/login/ServerListManager.h"
#include "scenes/login/ServerSelWin.h"
#include "scenes/winkit/LoginFlowWindows.h"
#include "tests/scenes/ServerSelTestSupport.h"
#include "tests/support/FakeClockService.h"
#include "tests/support/TagWindowHandle.h"
#include "tools/writers/ServerSelectPictures.h"
#include "tools/writers/WrappedImageWriter.h"
#include "tests/text/ClassicTextFixture.h"
#include "tests/ui/KitSnapshot.h"
#include "tests/graphics/UiFrameCapture.h"
#include "text/UIRenderText.h"
#include "ui/kit/KitClassicText.h"
#include "ui/kit/KitDrawLayer.h"
#include "ui/kit/KitText.h"
#include "world/Input.h"

namespace qx::scenes {
namespace server_sel_win_pixels_test {

namespace gfx = client::graphics;
using SelPixel = std::array<int, 3>;

// The window, the mouse input, the layout and the frame that is read back all use this one size.
// If they differed, the probes would miss the rectangles they are meant for.
constexpr int kSelShotWidth = 1024;
constexpr int kSelShotHeight = 768;

// The texture numbers the login scene loads the pictures into.
int32_t SelTextureOf(const std::string& relative) {
  // The first matching part of the name decides, and a name that matches none gets 31015. A second
  // unmatched picture would replace the first under that number.
  if (relative.find("cha_bt") != std::string::npos) return 31002;
  if (relative.find("server_b2_all") != std::string::npos) return 31003;
  if (relative.find("server_b2_loding") != std::string::npos) return 31004;
  if (relative.find("server_deco_all") != std::string::npos) return 31005;
  if (relative.find("server_ex03") != std::string::npos) return 31013;
  if (relative.find("server_ex01") != std::string::npos) return 31014;
  return 31015;
}

class ServerSelWinPixelsTest : public text::testing::ClassicTextFixture {
 protected:
  void SetUp() override {
    ClassicTextFixture::SetUp();
    // A skip inside the base SetUp or in OpenStripWindow returns only from that function, so it
    // must be checked here before anything needs a GL context.
    if (IsSkipped()) return;
    OpenStripWindow(kSelShotWidth, kSelShotHeight);
    if (IsSkipped()) return;
    ui::SetKitDrawLayer(nullptr);
    ASSERT_TRUE(text::CUIRenderText::GetInstance().Create(0));
    savedFont_ = client::UiFontNormal;
    client::UiFontNormal = const_cast<client::UiFont*>(MakeFont("DejaVu Sans", 13));
    ui::RegisterClassicKitText();
    world::CInput::GetInstance().Create(qx::test::TagWindowHandle(inputWindow_), kSelShotWidth, kSelShotHeight);
    for (const test::ServerSelectPicture& p : test::ServerSelectPictures()) {
      const std::vector<uint8_t> png = test::EncodePng(p.width, p.height, 4, p.rgba);
      const int32_t number = SelTextureOf(p.relative);
      // The number may still hold a picture from earlier, so it is freed before the sample picture
      // is loaded. GL_NEAREST then keeps neighbouring texels from blending, which the colour
      // probes rely on.
      assets::CGlobalBitmap::GetInstance().UnloadImage(number, true);
      ASSERT_TRUE(assets::CGlobalBitmap::GetInstance().LoadImageFromMemory(
          number, png.data(), png.size(), "serversel_" + std::to_string(number) + ".png", GL_NEAREST,
          GL_CLAMP_TO_EDGE));
    }
    CServerListManager::GetInstance().ResetForTest();
    serverseltest::DefineGroups({{0, "Aurora", 0, 0, {}}, {1, "Boreal", 1, 1, {}}});
    serverseltest::SetRoomStateTexts();
    text::MainTextTable().Replace(565, "Todas as salas");
    text::MainTextTable().Replace(566, "permitem");
    text::MainTextTable().Replace(567, "PvP.");
    SavedLoginSwitch() = false;
    ResetServerListTimer();
    CurrentSceneId = kSceneLogin;
    // The windows are created last, after the font, the pictures, the group definitions and the
    // texts they draw from are in place.
    CUIMng::GetInstance().ReleaseAll();
    CUIMng::GetInstance().ResetState();
    CUIMng::GetInstance().CreateLoginWindows();
  }
  void TearDown() override {
    // TearDown also runs after a skipped SetUp. Without a window none of this state was set up, so
    // only the base class cleans up.
    if (HasStripWindow()) {
      // The windows go before the font, the text renderer and the pictures they use, and the GL
      // window closes last because the textures are freed in its context.
      CUIMng::GetInstance().ReleaseAll();
      CUIMng::GetInstance().ResetState();
      CServerListManager::GetInstance().ResetForTest();
      SavedLoginSwitch() = true;
      ResetServerListTimer();
      CurrentSceneId = kSceneNone;
      ui::SetKitTextRenderer(nullptr);
      client::UiFontNormal = savedFont_;
      text::CUIRenderText::GetInstance().Destroy();
      for (const test::ServerSelectPicture& p : test::ServerSelectPictures())
        assets::CGlobalBitmap::GetInstance().UnloadImage(SelTextureOf(p.relative), true);
      text::MainTextTable().Clear();
      CloseStripWindow();
    }
    ClassicTextFixture::TearDown();
  }
  // Pressed is set only in the frame in which the button goes down, while up holds for as long as
  // it is not down. A click therefore takes two calls: (down, not wasDown), then (not down,
  // wasDown). Input is updated first, so the windows see this frame's mouse.
  static void MouseAt(int x, int y, bool down, bool wasDown) {
    world::MouseFrameInput in;
    in.cursorX = x;
    in.cursorY = y;
    in.pressed[0] = down && !wasDown;
    in.up[0] = !down;
    world::CInput::GetInstance().Update(in);
    CUIMng::GetInstance().Update(16.0);
  }
  static std::vector<uint8_t> Draw() {
    test::BeginUiFrame();
    CUIMng::GetInstance().Render();
    std::vector<uint8_t> frame = test::EndUiFrame(kSelShotWidth, kSelShotHeight);
    return frame;
  }
  static SelPixel PixelAt(const std::vector<uint8_t>& frame, int x, int yFromTop) {
    // The frame's rows start at the bottom, so y is flipped, and a pixel takes 4 bytes. For (5, 5)
    // the row is 762 and the offset is (762 * 1024 + 5) * 4 = 3121172. The fourth byte is left out
    // of the result.
    const size_t i = (static_cast<size_t>(kSelShotHeight - 1 - yFromTop) * kSelShotWidth + static_cast<size_t>(x)) * 4;
    return {frame[i], frame[i + 1], frame[i + 2]};
  }

  test::FakeClockService clock_;

 private:
  client::UiFont* savedFont_ = nullptr;
  int inputWindow_ = 0;
};

TEST_F(ServerSelWinPixelsTest, GroupsRoomsLoadBarsAndRoundTripBarsLandOnTheLayoutsRectangles) {
  CServerSelWin& win = *static_cast<CServerSelWin*>(GetLoginFlowWindows().Window(LoginFlowWindow::kServerSel));
  EXPECT_EQ(win.DescriptionBox().GetWidth(), test::kSampleServerSelDescriptionWidth);
  EXPECT_EQ(win.DescriptionBox().GetHeight(), test::kSampleServerSelDescriptionHeight);
  serverseltest::ReceiveRooms({{0, 50, "Aurora"}, {1, 100, "Aurora"}, {20, 10, "Boreal"}});
  CUIMng::GetInstance().ShowWin(&win);
  win.RefreshList();
  // The expected rectangles are computed with the same screen size, description size and room
  // count of 2 as the window, so the probes follow the layout instead of fixed coordinates.
  const ServerSelLayout layout =
      LayoutServerSelWinOnScreen(kSelShotWidth, kSelShotHeight, test::kSampleServerSelDescriptionWidth,
                                 test::kSampleServerSelDescriptionHeight, 2);
  const ServerSelRect aurora = layout.groupButtons[1];
  // The mouse rests outside, presses, releases and moves away again. The last step keeps a hover
  // picture from replacing the checked button's picture that is probed below.
  MouseAt(5, 5, false, false);
  MouseAt(aurora.CentreX(), aurora.CentreY(), true, false);
  MouseAt(aurora.CentreX(), aurora.CentreY(), false, true);
  MouseAt(5, 5, false, false);
  ASSERT_EQ(win.RoomCount(), 2);
  g_pingMs = 42;
  // A request pending since the current tick is not due again for 6000 ms, so the refresh timer
  // has no cause to send one while the frame is drawn.
  g_listRequestPending = true;
  g_lastListRequestTick = clock_.tickCount;
  const std::vector<uint8_t> frame = Draw();
  ui::kittest::WriteFrameSnapshot(frame, kSelShotWidth, kSelShotHeight);

  struct Probe {
    const char* what;
    int x, y;
    SelPixel colour;
    int tolerance;
  };
  const ServerSelRect boreal = layout.groupButtons[11];
  const ServerSelRect room0 = layout.rooms[0];
  const ServerSelRect bar0 = layout.loadBars[0];
  const ServerSelRect bar1 = layout.loadBars[1];
  // Room 0 has a load of 50, so its bar must end between 70 and 90 pixels from the left, while the
  // full room's bar is still lit at 150. At 42 ms the ping is below 60 and all four bars are lit,
  // in the green 0.4, 1.0, 0.45, which is 102, 255, 115 in bytes.
  const Probe probes[] = {
      {"checked group button (gold frame 4)", aurora.x + 4, aurora.y + 4, {148, 116, 51}, 12},
      {"normal group button", boreal.Right() - 6, boreal.y + 4, {46, 52, 70}, 12},
      {"room button", room0.x + 6, room0.y + 6, {30, 35, 49}, 12},
      {"load bar half filled", bar0.x + 70, bar0.y + 1, {100, 203, 104}, 30},
      {"beyond half the load", bar0.x + 90, bar0.y + 1, {26, 30, 43}, 20},
      {"a full room's bar", bar1.x + 150, bar1.y + 1, {100, 203, 104}, 30},
      {"first round-trip bar lit green", room0.Right() + 9, room0.CentreY() + 3, {102, 255, 115}, 20},
      {"fourth bar lit at 42 ms", room0.Right() + 8 + 12 + 1, room0.CentreY() - 4, {102, 255, 115}, 20},
      {"no rooms column beyond two rooms", layout.rooms[2].x + 6, layout.rooms[2].y + 6, {0, 0, 0}, 3},
      {"marker A beside the chosen group", aurora.Right() + 8, aurora.y + 12, {214, 176, 96}, 12},
      {"left of the window", layout.window.x - 30, aurora.y + 4, {0, 0, 0}, 3},
  };
  for (const Probe& p : probes) {
    const SelPixel got = PixelAt(frame, p.x, p.y);
    for (int c = 0; c < 3; ++c)
      EXPECT_NEAR(got[static_cast<size_t>(c)], p.colour[static_cast<size_t>(c)], p.tolerance)
          << p.what << " at " << p.x << "," << p.y;
  }
  auto lightIn = [&](int left, int top, int w, int h) {
    int light = 0;
    for (int py = top; py < top + h; ++py)
      for (int px = left; px < left + w; ++px) {
        const SelPixel c = PixelAt(frame, px, py);
        // A sum above 450 means an average channel above 150. The button colours probed above stay
        // below that, with 148 + 116 + 51 = 315 for the gold one, so the count picks out light
        // text.
        if (c[0] + c[1] + c[2] > 450) ++light;
      }
    return light;
  };
  EXPECT_GT(lightIn(aurora.x + 20, aurora.y + 5, 70, 16), 15) << "the group name";
  EXPECT_GT(lightIn(room0.x + 50, room0.y + 3, 100, 16), 15) << "the room name";
  int greenText = 0;
  for (int py = room0.CentreY() - 6; py < room0.CentreY() + 8; ++py)
    for (int px = room0.Right() + 28; px < room0.Right() + 70; ++px) {
      const SelPixel c = PixelAt(frame, px, py);
      // High green with low red accepts the label's colour of 102, 255, 115 and rejects both white
      // text and the dark background. Asking for more than 10 such pixels avoids depending on
      // exact glyph shapes.
      if (c[1] > 150 && c[0] < 140) ++greenText;
    }
  EXPECT_GT(greenText, 10) << "the \"42 ms\" label in the bars' green";
}

}  // namespace server_sel_win_pixels_test
}  // namespace qx::scenes
