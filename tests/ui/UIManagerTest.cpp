// The classic UI manager and its popup: the window kinds' flags (only kind 14
// opens, once, with its sounds, never while a logout waits, and again after
// the windows close), the popup's heights and close codes, a second open
// refused, and the harmony table it registers.
#include "ui/UIManager.h"

#include <gtest/gtest.h>

#include <iterator>
#include <string>
#include <vector>

#include "app/ClientWindowContext.h"
#include "app/DataFileHelpers.h"
#include "net/requests/LoginRequests.h"
#include "platform/ClientLogFile.h"
#include "platform/DataFileSystem.h"
#include "tests/support/FakeClockService.h"
#include "tests/support/TempGameFolder.h"
#include "tests/ui/KitTestSupport.h"
#include "tools/writers/GameFolderWriter.h"
#include "tools/writers/HarmonyOptionWriter.h"
#include "ui/NewUISystem.h"
#include "ui/UIPopup.h"
#include "ui/kit/KitNeighbours.h"
#include "ui/kit/PanelFrames.h"
#include "world/items/ItemSystemServices.h"
#include "world/items/JewelHarmonyInfo.h"

namespace qx::ui {
namespace ui_manager_test {

int g_closeCode = 0;
int g_closeCalls = 0;
int RecordClose(int code) {
  g_closeCode = code;
  ++g_closeCalls;
  return 0;
}

class UIManagerTest : public kittest::KitFixture {
 protected:
  UIManagerTest() {
    client::SetXorMask3(test::TestXorMask3());
    ClientLogOpen(folder_.PathOf("QxError.log").c_str());
    folder_.WriteFile("Data/Local/Por/JewelOfHarmonyOption.bmd",
                      test::WriteHarmonyOptionFile(test::SampleHarmonyOptions(), test::TestXorMask3()));
    client::data::ClearPathCache();
    network::ClearLogOutRequested();
    clock_.tickCount = 5000;
    g_closeCode = g_closeCalls = 0;
  }
  ~UIManagerTest() override {
    network::ClearLogOutRequested();
    ClientLogClose();
  }
  test::TempGameFolder folder_;
  test::FakeClockService clock_;
};

TEST_F(UIManagerTest, OnlyKind14OpensOnceAndClosesWithTheWindows) {
  CUIManager manager;
  EXPECT_FALSE(manager.IsClassicWindowOpen(0));
  for (int kind : {1, 7, 12, 18, 27, 31}) EXPECT_FALSE(manager.Open(kind)) << kind;
  EXPECT_FALSE(manager.IsClassicWindowOpen(0));
  EXPECT_TRUE(manager.Open(kClassicNpcWindowKind));
  EXPECT_TRUE(manager.IsClassicWindowOpen(14));
  EXPECT_TRUE(manager.IsClassicWindowOpen(0));
  EXPECT_FALSE(manager.IsClassicWindowOpen(12));
  EXPECT_FALSE(manager.IsClassicWindowOpen(18));
  EXPECT_FALSE(manager.Open(kClassicNpcWindowKind)) << "a second open while it is open";
  // Closing it lets the next NPC talk open it again.
  manager.Close(kClassicNpcWindowKind);
  EXPECT_FALSE(manager.IsClassicWindowOpen(0));
  EXPECT_TRUE(manager.Open(kClassicNpcWindowKind));
  manager.ResetClassicState();
  EXPECT_FALSE(manager.IsClassicWindowOpen(14));
}

// An NPC talk first hides every window; kind 14 closes with them, so the
// castle lord's next talk opens it again.
TEST_F(UIManagerTest, HidingEveryWindowClosesKind14) {
  CUIManager manager;
  SetUIManager(&manager);
  CNewUISystem::Destroy();
  CNewUISystem::Create();
  ASSERT_TRUE(manager.Open(kClassicNpcWindowKind));
  CNewUISystem::GetInstance()->HideAll();
  EXPECT_FALSE(manager.IsClassicWindowOpen(0));
  EXPECT_TRUE(manager.Open(kClassicNpcWindowKind));
  CNewUISystem::Destroy();
  SetUIManager(nullptr);
}

TEST_F(UIManagerTest, APendingLogoutKeepsKind14Closed) {
  CUIManager manager;
  network::SendRequestLogOut(1);
  EXPECT_FALSE(manager.Open(kClassicNpcWindowKind));
  EXPECT_FALSE(manager.IsClassicWindowOpen(14));
  network::ClearLogOutRequested();
  EXPECT_TRUE(manager.Open(kClassicNpcWindowKind));
}

TEST_F(UIManagerTest, ThePopupsHeightFollowsItsLinesAndFlags) {
  struct Case {
    const char* name;
    std::vector<std::string> lines;
    uint32_t flags;
    int height;
  };
  // The fixed-advance text is 12 pixels high: a line adds 14.
  const Case cases[] = {
      {"one_line_ok", {"Castelo"}, kPopupOk, 14 + 63},
      {"two_lines_no_buttons", {"a", "b"}, 0, 28 + 43},
      {"empty_line_adds_nothing", {"a", "", "b"}, kPopupTwoChoices, 28 + 63},
      {"timer_and_input", {"a"}, kPopupOkCancel | kPopupTimerBar | kPopupInputLine, 14 + 63 + 34},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CUIPopup popup;
    EXPECT_EQ(popup.Open(c.lines, c.flags, nullptr), 5000u);
    EXPECT_EQ(popup.Height(), c.height);
    EXPECT_EQ(popup.Width(), 213);
    EXPECT_EQ(popup.LineCount(), static_cast<int>(c.lines.size()));
  }
  CUIPopup popup;
  const std::vector<std::string> eleven(11, "x");
  EXPECT_EQ(popup.Open(eleven, kPopupOk, nullptr), 0u);
  EXPECT_FALSE(popup.IsOpen());
}

TEST_F(UIManagerTest, ClosingHandsTheCallbackItsCodeOnceAndASecondOpenIsRefused) {
  const struct {
    uint32_t flags;
    int code;
  } cases[] = {{kPopupOk | kPopupTwoChoices, 2}, {kPopupOkCancel, 4}, {kPopupTwoChoices, 16}, {kPopupTimerBar, 1}};
  const std::vector<std::string> line{"Aviso"};
  for (const auto& c : cases) {
    CUIPopup popup;
    g_closeCalls = 0;
    ASSERT_NE(popup.Open(line, c.flags, &RecordClose), 0u);
    EXPECT_EQ(popup.Open(line, c.flags, &RecordClose), 0u) << "a second open while one is open";
    popup.Close();
    popup.Close();
    EXPECT_EQ(g_closeCalls, 1);
    EXPECT_EQ(g_closeCode, c.code) << c.flags;
    EXPECT_FALSE(popup.IsOpen());
  }
}

TEST_F(UIManagerTest, TheManagerRegistersTheHarmonyTableWhileItLives) {
  assets::ITEM item;
  item.Type = 0;
  item.HarmonyOption = 3;
  item.HarmonyLevel = 2;
  {
    CUIManager manager;
    ASSERT_NE(manager.Harmony(), nullptr);
    const world::HarmonyOption option = world::GetJewelHarmonyInfo().GetItemOption(item);
    EXPECT_TRUE(option.valid);
    EXPECT_EQ(option.values[0], 4 * 3);
    EXPECT_EQ(world::HarmonyRestoreCost(0, 3, 2), 300000u);
  }
  EXPECT_FALSE(world::GetJewelHarmonyInfo().GetItemOption(item).valid);
  EXPECT_EQ(world::HarmonyRestoreCost(0, 3, 2), 0u);
}

// The classic popup frame: 213 units wide, a 5-unit edge, 40-unit middle
// pieces with the last one cut to what is left, and the other edge; its
// default place is 214 units into the middle 640 of the UI and no higher
// than 40. HUD looks 1 and 2 draw it behind the message boxes.
TEST_F(UIManagerTest, ThePopupFrameStacksItsPiecesToTheHeightAtItsPlace) {
  client::UiMetrics ui{640.0f, 480.0f};
  client::RegisterUiMetrics(&ui);
  const ClassicPopupFrameCorner corner = RenderClassicPopupFrame(100, -1, -1);
  EXPECT_EQ(corner.left, 214);
  EXPECT_EQ(corner.top, 80);
  const struct {
    int32_t texture;
    float y, h, vh;
  } pieces[] = {{31045, 80, 5, 0.625f}, {31044, 85, 40, 0.625f}, {31044, 125, 40, 0.625f},
                {31044, 165, 10, 0.15625f}, {31045, 175, 5, 0.625f}};
  const std::vector<kittest::DrawCall> quads = draw.Quads();
  ASSERT_EQ(quads.size(), std::size(pieces));
  for (size_t i = 0; i < quads.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(quads[i].texture, pieces[i].texture);
    EXPECT_FLOAT_EQ(quads[i].x, 214.0f);
    EXPECT_FLOAT_EQ(quads[i].y, pieces[i].y);
    EXPECT_FLOAT_EQ(quads[i].w, 213.0f);
    EXPECT_FLOAT_EQ(quads[i].h, pieces[i].h);
    EXPECT_FLOAT_EQ(quads[i].uw, 0.83203125f);
    EXPECT_FLOAT_EQ(quads[i].vh, pieces[i].vh);
    EXPECT_TRUE(quads[i].scaled) << "640 x 480 units";
  }
  const std::vector<kittest::DrawCall> colours = draw.OfKind("setcolor");
  ASSERT_FALSE(colours.empty());
  EXPECT_FLOAT_EQ(colours.front().a, 0.8f);
  EXPECT_FLOAT_EQ(colours.back().a, 1.0f) << "opaque white after";

  ui.width = 1024.0f;
  const struct {
    int height, x, y, left, top;
  } places[] = {{300, -1, -1, 406, 40}, {100, 30, 50, 30, 50}, {0, -1, 200, 406, 200}};
  for (const auto& p : places) {
    draw.calls.clear();
    const ClassicPopupFrameCorner c = RenderClassicPopupFrame(p.height, p.x, p.y);
    EXPECT_EQ(c.left, p.left) << p.height;
    EXPECT_EQ(c.top, p.top) << p.height;
    if (p.height == 0) {
      EXPECT_EQ(draw.Quads().size(), 2u) << "a box lower than its edges has no middle";
    }
  }

  // Looks 1 and 2 frame the message boxes with it once the boot registered it.
  GetKitNeighbourHooks().hudLook = [] { return 1; };
  RegisterClassicPopupFrame();
  draw.calls.clear();
  RenderMsgBoxBackground(MsgBoxRect{0, 60, 230, 117}, 0);
  ASSERT_FALSE(draw.Quads().empty());
  EXPECT_EQ(draw.Quads().front().texture, 31045);
  EXPECT_FLOAT_EQ(draw.Quads().front().x, 406.0f) << "centred";
  EXPECT_FLOAT_EQ(draw.Quads().front().y, 60.0f);
  client::UnregisterUiMetrics(&ui);
}

}  // namespace ui_manager_test
}  // namespace qx::ui
