// The classic UI manager and its popup: the window kinds' flags (only kind 14
// opens, once, with its sounds, never while a logout waits, and again after
// the windows close), the popup's heights and close codes, a second open
// refused, and the harmony table it registers.
#include "ui/UIManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/DataFileHelpers.h"
#include "net/requests/LoginRequests.h"
#include "platform/ClientLog.h"
#include "platform/DataFileSystem.h"
#include "tests/support/FakeClockService.h"
#include "tests/support/TempGameFolder.h"
#include "tests/ui/KitTestSupport.h"
#include "tools/writers/GameFolderWriter.h"
#include "tools/writers/HarmonyOptionWriter.h"
#include "ui/NewUISystem.h"
#include "ui/UIPopup.h"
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

}  // namespace ui_manager_test
}  // namespace qx::ui
