// The login window on a real GL context, drawn from generated pictures with
// two saved logins beside it, and read back.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <string>
#include <vector>

#include "app/Preferences.h"
#include "app/UiFonts.h"
#include "graphics/GL.h"
#include "graphics/GLStateCache.h"
#include "graphics/RenderPasses.h"
#include "platform/UserSecretKey.h"
#include "scenes/SavedAccountList.h"
#include "scenes/UIMng.h"
#include "scenes/login/LoginWin.h"
#include "scenes/login/SavedLoginPanel.h"
#include "scenes/login/ServerListManager.h"
#include "scenes/winkit/LoginFlowWindows.h"
#include "tests/support/TagWindowHandle.h"
#include "tests/support/TempRegistry.h"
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
namespace login_win_pixels_test {

namespace gfx = client::graphics;
using LoginRgb = winkit_pictures::WinKitRgb;
using winkit_pictures::WinKitPicture;

// Draws the login window with generated flat-coloured pictures in place of game art and reads the
// frame back to see where each part landed. SetUp opens a GL window, points the shared fonts,
// texts, chosen server and saved accounts at test values, and creates the login windows last;
// TearDown undoes this while the GL window is still open. The test shows the login window, runs
// one input and update pass, captures one render, then probes single pixels for the pictures and
// counts light pixels for the texts.
constexpr int kLoginShotWidth = 800;
constexpr int kLoginShotHeight = 600;

// Each entry gives a picture's number, width, height and pixels. A strip's height is its frame
// height times its colours: 30 x 3 = 90, 13 x 3 = 39, 16 x 2 = 32. No two frames share a colour,
// so one pixel tells which picture and which frame was drawn; keep that so when adding an entry.
std::vector<WinKitPicture> LoginPictures() {
  return {{31009, 329, 245, winkit_pictures::WinKitSolid(329, 245, {40, 50, 70})},
          {31010, 156, 23, winkit_pictures::WinKitSolid(156, 23, {10, 10, 10})},
          {31131, 54, 90, winkit_pictures::WinKitStrip(54, 30, {{40, 170, 40}, {90, 220, 90}, {20, 90, 20}})},
          {31132, 54, 90, winkit_pictures::WinKitStrip(54, 30, {{170, 40, 40}, {220, 90, 90}, {90, 20, 20}})},
          {31713, 15, 39, winkit_pictures::WinKitStrip(15, 13, {{200, 200, 0}, {230, 230, 0}, {120, 120, 0}})},
          {31771, 16, 32, winkit_pictures::WinKitStrip(16, 16, {{90, 90, 90}, {240, 240, 240}})}};
}

class LoginWinPixelsTest : public text::testing::ClassicTextFixture {
 protected:
  void SetUp() override {
    ClassicTextFixture::SetUp();
    // A skip raised inside a called set-up does not end this function, so it is checked after each
    // step that can raise one, before anything below touches GL or the shared state.
    if (IsSkipped()) return;
    OpenStripWindow(kLoginShotWidth, kLoginShotHeight);
    if (IsSkipped()) return;
    ui::SetKitDrawLayer(nullptr);
    ASSERT_TRUE(text::CUIRenderText::GetInstance().Create(0));
    // The shared font pointers are about to be aimed at the fixture's fonts; TearDown puts these
    // back.
    savedFonts_[0] = client::UiFontNormal;
    savedFonts_[1] = client::UiFontFixed;
    savedFonts_[2] = client::UiFontBold;
    client::UiFontNormal = const_cast<client::UiFont*>(MakeFont("DejaVu Sans", 14));
    client::UiFontFixed = const_cast<client::UiFont*>(MakeFont("DejaVu Sans", 13));
    client::UiFontBold = const_cast<client::UiFont*>(MakeFont("DejaVu Sans", 13, 700));
    ui::RegisterClassicKitText();
    world::CInput::GetInstance().Create(qx::test::TagWindowHandle(inputWindow_), kLoginShotWidth, kLoginShotHeight);
    ASSERT_TRUE(winkit_pictures::LoadWinKitPictures(LoginPictures()));
    text::MainTextTable().Replace(450, "Conta");
    text::MainTextTable().Replace(451, "Senha");
    text::MainTextTable().Replace(3130, "%s - Sala %d (PvP)");
    CServerListManager::GetInstance().SetNameSwitch(true);
    CServerListManager::GetInstance().SetSelectServerInfo("Valhalla", 3, 0, 2, 0);
    SavedLoginSwitch() = true;
    client::g_Preferences.SaveAccount = 1;
    GetSavedAccounts().Clear();
    // Two accounts, matching the 2 passed to LayoutSavedLoginList in the test.
    GetSavedAccounts().Add("halfdan", "pw1", true);
    GetSavedAccounts().Add("ingrid", "pw2", true);
    CUIMng::GetInstance().ReleaseAll();
    CUIMng::GetInstance().ResetState();
    CUIMng::GetInstance().CreateLoginWindows();
  }
  void TearDown() override {
    // What is undone here was set up after the GL window opened, so a skipped run has nothing to
    // restore.
    if (HasStripWindow()) {
      CUIMng::GetInstance().ReleaseAll();
      CUIMng::GetInstance().ResetState();
      GetSavedAccounts().Clear();
      std::remove(client::platform::UserSecretKeyPath().c_str());
      CServerListManager::GetInstance().SetNameSwitch(false);
      ui::SetKitTextRenderer(nullptr);
      client::UiFontNormal = savedFonts_[0];
      client::UiFontFixed = savedFonts_[1];
      client::UiFontBold = savedFonts_[2];
      text::CUIRenderText::GetInstance().Destroy();
      winkit_pictures::UnloadWinKitPictures(LoginPictures());
      text::MainTextTable().Clear();
      // Comes after the pictures are unloaded, as they belong to this window's GL context.
      CloseStripWindow();
    }
    ClassicTextFixture::TearDown();
  }
  // Rows are stored bottom first with four bytes a pixel, so the row is flipped: (5, 0) from the
  // top is row 599, giving (599 * 800 + 5) * 4 = 1916820. Alpha is dropped. Nothing checks the
  // range, so callers must stay inside 800 x 600.
  static LoginRgb PixelAt(const std::vector<uint8_t>& frame, int x, int yFromTop) {
    const size_t i = (static_cast<size_t>(kLoginShotHeight - 1 - yFromTop) * kLoginShotWidth + static_cast<size_t>(x)) * 4;
    return {frame[i], frame[i + 1], frame[i + 2]};
  }

  test::TempRegistry registry_;

 private:
  client::UiFont* savedFonts_[3] = {};
  int inputWindow_ = 0;
};

TEST_F(LoginWinPixelsTest, TheDialogItsControlsLabelsAndTheSavedPanelLandOnTheirPixels) {
  // The cast is unchecked: it relies on SetUp having created the windows and on this slot holding
  // a CLoginWin.
  CLoginWin& login = *static_cast<CLoginWin*>(GetLoginFlowWindows().Window(LoginFlowWindow::kLogin));
  CUIMng::GetInstance().ShowWin(&login);
  // Every position below is an offset from this corner, so the probes follow the window if it is
  // placed elsewhere.
  const int x = login.X();
  const int y = login.Y();
  // One frame with the cursor away from every control, so the buttons take their frames.
  world::MouseFrameInput in;
  in.cursorX = 5;
  in.cursorY = 5;
  world::CInput::GetInstance().Update(in);
  CUIMng::GetInstance().Update(16.0);

  test::BeginUiFrame();
  CUIMng::GetInstance().Render();
  std::vector<uint8_t> frame = test::EndUiFrame(kLoginShotWidth, kLoginShotHeight);
  ui::kittest::WriteFrameSnapshot(frame, kLoginShotWidth, kLoginShotHeight);

  struct Probe {
    const char* what;
    int px, py;
    LoginRgb color;
  };
  // The ok, cancel and toggle buttons are expected in the first colour of their strips, as the
  // cursor is on none of them, and the check box in its second, checked one. The last probe lies 5
  // pixels left of the window, where the frame stays black.
  const Probe probes[] = {
      {"background", x + 5, y + 5, {40, 50, 70}},
      {"account field frame", x + 112, y + 108, {10, 10, 10}},
      {"password field frame", x + 112, y + 133, {10, 10, 10}},
      {"ok button", x + 152, y + 180, {40, 170, 40}},
      {"cancel button", x + 213, y + 180, {170, 40, 40}},
      {"list toggle", x + 248, y + 114, {200, 200, 0}},
      {"remember check, checked", x + 248, y + 158, {240, 240, 240}},
      {"outside the window", x - 5, y + 5, {0, 0, 0}},
  };
  for (const Probe& p : probes) {
    const LoginRgb got = PixelAt(frame, p.px, p.py);
    // A difference of 3 per channel is let through. The closest colours to tell apart, the field
    // frame's 10 and the black outside, are still 10 apart.
    for (int c = 0; c < 3; ++c) EXPECT_NEAR(got[static_cast<size_t>(c)], p.color[static_cast<size_t>(c)], 3) << p.what;
  }
  // Label, server line and panel texts: light pixels where they are written.
  auto lightIn = [&](int left, int top, int w, int h) {
    int light = 0;
    for (int py = top; py < top + h; ++py)
      for (int px = left; px < left + w; ++px) {
        const LoginRgb c = PixelAt(frame, px, py);
        // Of the generated colours only the check box's 240 passes on all three channels, and none
        // of the areas counted below reaches the check box, so the pictures themselves add nothing
        // to the count.
        if (c[0] > 150 && c[1] > 150 && c[2] > 150) ++light;
      }
    return light;
  };
  // The limits only prove that something was written, not what: here more than 10 of 60 x 14 = 840
  // pixels.
  EXPECT_GT(lightIn(x + 30, y + 113, 60, 14), 10) << "account label";
  EXPECT_GT(lightIn(x + 30, y + 139, 60, 14), 10) << "password label";
  EXPECT_GT(lightIn(x + 111, y + 80, 180, 14), 20) << "server line";
  // The panel's place comes from the layout function, starting 10 pixels right of the window and
  // 14 below its top, so the area counted moves with the layout.
  const SavedLoginLayout panel = LayoutSavedLoginList(static_cast<float>(x + login.GetWidth() + 10),
                                                      static_cast<float>(y + 14), false, 2);
  EXPECT_GT(lightIn(static_cast<int>(panel.x) + 8, static_cast<int>(panel.y) + 30, 120, 50), 20)
      << "saved account names";
}

}  // namespace login_win_pixels_test
}  // namespace qx::scenes
