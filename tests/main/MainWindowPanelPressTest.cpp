// A press over a login screen's HTML panel while a veil window (a message,
// the system menu, the options) stands over it: the window procedure gives
// the press and its release to the game's input, so the veil's buttons take
// it, and the panel none; without a veil the panel under the pointer takes
// it. A release of a press the panel took before the veil came still
// reaches the panel.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/InputState.h"
#include "html/RmlDocuments.h"
#include "html/RmlHost.h"
#include "html/RmlHostState.h"
#include "main/MainWindowHandler.h"
#include "platform/ClientLogFile.h"
#include "platform/PlatformEvent.h"
#include "platform/WindowMessages.h"
#include "scenes/UIMng.h"
#include "tests/graphics/GLTestContext.h"
#include "tests/support/SystemFontFace.h"
#include "tests/support/TempGameFolder.h"
#include "tools/writers/IniWriter.h"

namespace qx::client {
namespace {

namespace pf = platform;

constexpr int kWidth = 320;
constexpr int kHeight = 240;

intptr_t Point(int x, int y) { return static_cast<intptr_t>((y << 16) | (x & 0xFFFF)); }

class MainWindowPanelPress : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!gl_.Ready()) GTEST_FAIL() << "no OpenGL display available";
    ClientLogOpen(folder_.PathOf("QxError.log").c_str());
    test::IniWriter config;
    config.Section("RMLUI").Key("Enable", 1);
    folder_.WriteText("Data/Custom/config.ini", config.Text());
    folder_.WriteFile("Data/Font/arial unicode ms.ttf", qx::test::SystemFontFace());
    window_ = gl_.Window().NativeHandle();
    ASSERT_TRUE(qxrml::Initialize(window_, kWidth, kHeight));
    // The panel: a body over the whole window with a button at its top left.
    qxrml::RegisterInlineDocument(
        "VeilPanel",
        "<rml><head><style>body { display: block; width: 320px; height: 240px; background-color: #203040; }"
        " button { display: block; width: 80px; height: 30px; }</style></head>"
        "<body><button id='room'>Aurora</button></body></rml>");
    ASSERT_NE(qxrml::OpenDocument("VeilPanel", true), nullptr);
    qxrml::RenderMainContext();
    GetMainWindowHandler().ResetForLoop();
    scenes::CUIMng::GetInstance().MsgWin().Show(false);
  }
  void TearDown() override {
    scenes::CUIMng::GetInstance().MsgWin().Show(false);
    ReleaseEveryButton();
    qxrml::Shutdown();
    ClientLogClose();
  }
  void Send(unsigned message, int x, int y) {
    GetMainWindowHandler().HandleMessage(pf::MakePlatformEvent(window_, message, 0, Point(x, y)));
  }
  static void ReleaseEveryButton() {
    InputState& input = GetInputState();
    for (unsigned key : {1u, 2u}) input.SetKey(key, false);
  }
  // The panel's element the left button holds pressed, if any.
  static const rml::Element* PanelPressed() { return qxrml::GetHostState().main->ActiveElement(); }
  // The game's input took the last press: the button held as the window
  // procedure fed it (a double click's second press counts too).
  static bool GameSawPress() { return GetInputState().AnyButtonDown(); }

  test::GLTestContext gl_{kWidth, kHeight};
  test::TempGameFolder folder_;
  client::platform::NativeWindow* window_ = nullptr;
};

TEST_F(MainWindowPanelPress, UnderAVeilThePressAndReleaseAreTheGamesWhateverThePanelHovers) {
  scenes::CUIMng& manager = scenes::CUIMng::GetInstance();
  for (const int x : {20, 200}) {  // on the panel's button, then on its bare body
    SCOPED_TRACE(x);
    Send(pf::WM_MOUSEMOVE, x, 15);
    ASSERT_TRUE(qxrml::IsPointerOnMainPanels()) << "the panel is under the pointer";

    manager.MsgWin().Show(true);
    for (const unsigned press : {pf::WM_LBUTTONDOWN, pf::WM_LBUTTONDBLCLK}) {
      Send(press, x, 15);
      EXPECT_EQ(PanelPressed(), nullptr) << "the panel took a press under the veil";
      EXPECT_TRUE(GameSawPress()) << "the veil's press reached the game";
      Send(pf::WM_LBUTTONUP, x, 15);
      EXPECT_FALSE(GetInputState().AnyButtonDown()) << "and its release";
    }
    manager.MsgWin().Show(false);

    Send(pf::WM_LBUTTONDOWN, x, 15);
    EXPECT_NE(PanelPressed(), nullptr) << "without a veil the panel takes the press";
    EXPECT_FALSE(GetInputState().AnyButtonDown()) << "and the game none";
    // The veil comes while the panel's press is held: the release reaches both.
    manager.MsgWin().Show(true);
    Send(pf::WM_LBUTTONUP, x, 15);
    EXPECT_EQ(PanelPressed(), nullptr) << "the panel kept a press it never saw released";
    manager.MsgWin().Show(false);
    ReleaseEveryButton();
  }
}

}  // namespace
}  // namespace qx::client
