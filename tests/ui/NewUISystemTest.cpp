// The window system owner over the stand-in windows: opening, closing and
// toggling by id with the steps that go with them, the holds and gates, the
// groups, and the creation order with a failing create step.
#include "ui/NewUISystem.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "platform/DataFileSystem.h"
#include "platform/ClientLogFile.h"
#include "tools/writers/GameFolderWriter.h"
#include "tools/writers/IniWriter.h"
#include "tools/writers/SlideTipWriter.h"
#include "tests/support/TempGameFolder.h"
#include "tests/support/TestCaseName.h"
#include "tests/ui/KitTestSupport.h"
#include "tests/ui/ScopedHudLook.h"
#include "text/LanguageService.h"
#include "text/GlobalText.h"
#include "ui/ChatLogWindow.h"
#include "ui/HelpWindow.h"
#include "ui/InterfaceNames.h"
#include "ui/MessageBoxManager.h"
#include "ui/NewUIManager.h"
#include "ui/SlideHelpMgr.h"
#include "ui/SlideWindow.h"
#include "ui/StubWindows.h"
#include "ui/mix/NewUIMixInventory.h"
#include "tools/writers/ItemAnswerWriter.h"
#include "world/character/ItemAttributes.h"
#include "tests/ui/WindowStepLog.h"

namespace qx::ui::kittest {
namespace new_ui_system_test {

using Log = std::vector<std::string>;

class NewUISystemTest : public KitFixture {
 protected:
  NewUISystemTest() {
    client::data::ClearPathCache();
    ClientLogOpen(folder_.PathOf("QxError.log").c_str());
    ResetClientFeatureGates();
    GetWindowSystemHooks() = WindowSystemHooks{};
    StubWindowStepLog().clear();
    GetChatLogWindow()->Clear();
    CNewUISystem::Destroy();
    CNewUISystem::Create();
  }
  ~NewUISystemTest() override {
    CNewUISystem::Destroy();
    SetFailingStubWindowId(0);
    GetWindowSystemHooks() = WindowSystemHooks{};
    ResetClientFeatureGates();
    GetChatLogWindow()->Clear();
    ClientLogClose();
  }
  CNewUISystem& System() { return *CNewUISystem::GetInstance(); }
  void Load() {
    ASSERT_TRUE(System().LoadMainSceneInterface());
    StubWindowStepLog().clear();
  }
  std::set<unsigned> Open() {
    std::set<unsigned> open;
    for (unsigned id = 1; id <= 128; ++id)
      if (System().IsVisible(id)) open.insert(id);
    return open;
  }
  test::TempGameFolder folder_;
};

struct ShowCase {
  std::string name;
  std::vector<unsigned> opened;  // shown first, by Show
  unsigned refusingId;           // its closing step answers false (0 = none)
  char action;                   // 'S' show, 'H' hide, 'T' toggle
  unsigned id;
  Log expectedSteps;             // after the opening ones
  std::set<unsigned> expectedOpen;
};

class ShowHideTest : public NewUISystemTest, public ::testing::WithParamInterface<ShowCase> {};

constexpr int kMixRefusalItem = 14 * 512 + 3;

TEST_P(ShowHideTest, RunsTheStepsOfTheWindow) {
  const ShowCase& c = GetParam();
  Load();
  for (unsigned id : c.opened) System().Show(id);
  if (c.refusingId == kMixInventoryWindowId) {
    // The mix window refuses to close while its box holds an item.
    world::CGMItemMng::GetInstance().GetItemAttribute(kMixRefusalItem).CellWidth = 1;
    world::CGMItemMng::GetInstance().GetItemAttribute(kMixRefusalItem).CellHeight = 1;
    const test::ItemBytes12 bytes = test::MakeItemBytes(kMixRefusalItem, 0, 1);
    ASSERT_TRUE(GetMixInventory()->InsertItem(0, bytes.data()));
  } else if (c.refusingId != 0) {
    System().GetStubWindow(c.refusingId)->SetClosingAnswer(false);
  }
  StubWindowStepLog().clear();
  if (c.action == 'S') System().Show(c.id);
  if (c.action == 'H') System().Hide(c.id);
  if (c.action == 'T') System().Toggle(c.id);
  EXPECT_EQ(StubWindowStepLog(), c.expectedSteps);
  std::set<unsigned> open = Open();
  // The chat log, the slide window, the box manager, the scripts, the main frame, the
  // skill list, the cameras of the frame's and the inventory's item models and
  // the hot-key router, the buff bar and the durability box show once made; the
  // hero position, party list and macro bar show again after every closing.
  for (unsigned shown : {41u, 46u, 48u, 95u, 53u, 54u, 96u, 97u, 98u, 82u, 55u, 42u, 47u, 81u, 56u}) open.erase(shown);
  EXPECT_EQ(open, c.expectedOpen);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ShowHideTest,
    ::testing::Values(
        // The move command list is closed through the command window's step.
        ShowCase{"HelpClosesTheMoveCommandList", {}, 0, 'S', 36, {"10.close"}, {36}},
        ShowCase{"HelpAndMoveCommandShareTheirPlace", {2}, 0, 'S', 36, {"10.close"}, {36}},
        // The warp list is a real window: its opening step is its own (no stub step).
        ShowCase{"MoveCommandOpensAtItsOwnStep", {36}, 0, 'S', 2, {}, {2}},
        ShowCase{"ToggleClosesAnOpenWindow", {5}, 0, 'T', 5, {"5.close"}, {}},
        // Opening the inventory does not ask the mix window to close.
        ShowCase{"InventoryLeavesTheMixAlone", {9}, 0, 'S', 13, {"13.open"}, {9, 13}},
        // The character window does, and a refusal keeps everything.
        ShowCase{"MixRefusesToLetTheCharacterWindowOpen", {9}, 9, 'S', 16, {"9.close"}, {9, 13}},
        ShowCase{"MixLetsTheCharacterWindowOpen", {9}, 0, 'S', 16, {"9.close", "16.open"}, {9, 13, 16}},
        ShowCase{"HidingTheInventoryAsksTheMixFirst", {9}, 9, 'H', 13, {"9.close"}, {9, 13}},
        ShowCase{"TheMixClosesWithTheInventory", {9}, 0, 'H', 13, {"9.close", "13.close"}, {}},
        ShowCase{"APanelWindowClosesThePanels", {13, 16}, 0, 'S', 6, {"13.close", "6.open"}, {6}},
        ShowCase{"TheChaosCastleTimeClosesTheChatInput", {33}, 0, 'S', 44, {}, {44}},
        ShowCase{"MenuPanelsCloseEachOther", {86}, 0, 'S', 87, {"87.open", "86.close"}, {87}}),
    test::CaseName());

TEST_F(NewUISystemTest, NothingOpensWhileTheShopOrALostConnectionHolds) {
  Load();
  System().Show(13);
  System().GetWindowManager()->ShowInterface(65, true);
  System().Show(16);
  EXPECT_FALSE(System().IsVisible(16));
  System().Hide(13);
  EXPECT_FALSE(System().IsVisible(13)) << "closing still works";
  System().GetWindowManager()->ShowInterface(65, false);
  GetWindowSystemHooks().reconnectWaiting = [] { return true; };
  System().Show(16);
  EXPECT_FALSE(System().IsVisible(16));
  GetWindowSystemHooks().reconnectWaiting = [] { return false; };
  System().Show(16);
  EXPECT_TRUE(System().IsVisible(16));
}

TEST_F(NewUISystemTest, TheMasterSkillTreeWaitsForItsFeatureByte) {
  Load();
  System().Show(57);
  EXPECT_FALSE(System().IsVisible(57));
}

TEST_F(NewUISystemTest, FeatureGatesAreReadOnceFromClientFeatures) {
  Load();
  System().Show(124);
  System().Show(126);
  EXPECT_FALSE(System().IsVisible(124)) << "no file: the soul window stays shut";
  EXPECT_FALSE(System().IsVisible(126)) << "and the daily reward window";
  folder_.WriteText("Data/Custom/ClientFeatures.ini",
                    test::IniWriter().Section("ClientFeatures").Key("SoulSystem", 1).Key("DailyReward", 1).Text());
  client::data::ClearPathCache();
  System().Show(124);
  EXPECT_FALSE(System().IsVisible(124)) << "the file is read once per run";
  ResetClientFeatureGates();
  System().Show(124);
  System().Show(126);
  EXPECT_TRUE(System().IsVisible(124));
  EXPECT_TRUE(System().IsVisible(126));
  // The switches the file does not set are named once, with the file.
  const std::string log = folder_.ReadText("QxError.log");
  const std::string unset = "[FEATURES] .\\Data\\Custom\\ClientFeatures.ini sets no BattlePassShortcut: off\r\n";
  EXPECT_NE(log.find(unset), std::string::npos) << log;
  EXPECT_EQ(log.find(unset, log.find(unset) + 1), std::string::npos) << log;
  EXPECT_NE(log.find("ClientFeatures.ini sets no SoulSystem, DailyReward, BattlePassShortcut: off"), std::string::npos)
      << "the run without a file\n" << log;
}

struct SoulPhaseCase {
  std::string name;
  std::string language;
  std::string line;
};

class SoulPhaseTest : public NewUISystemTest, public ::testing::WithParamInterface<SoulPhaseCase> {};

TEST_P(SoulPhaseTest, TheChatLogSaysWhyTheSoulWindowStaysShut) {
  folder_.WriteText("Data/Custom/ClientFeatures.ini", test::IniWriter().Section("ClientFeatures").Key("SoulSystem", 1).Text());
  client::data::ClearPathCache();
  text::CLanguageService language(GetParam().language);
  Load();
  GetWindowSystemHooks().soulPhaseLocked = [] { return true; };
  System().Show(124);
  EXPECT_FALSE(System().IsVisible(124));
  // A line wider than the log goes in as a head and its continuation.
  std::string shown;
  for (const ChatLine& line : GetChatLogWindow()->Lines()) {
    EXPECT_EQ(line.type, 3);
    shown += line.text;
  }
  ASSERT_FALSE(GetChatLogWindow()->Lines().empty());
  EXPECT_EQ(shown, GetParam().line);
}

INSTANTIATE_TEST_SUITE_P(Cases, SoulPhaseTest,
                         ::testing::Values(SoulPhaseCase{"English", "Eng", "Soul System is disabled in this phase."},
                                           SoulPhaseCase{"Spanish", "Spn", "Soul System está desactivado en esta fase."},
                                           SoulPhaseCase{"Portuguese", "Por", "Soul System desativado nesta fase."}),
                         test::CaseName());

TEST_F(NewUISystemTest, HideAllKeepsExactlyThePersistentWindows) {
  Load();
  for (unsigned id = 1; id <= 128; ++id) System().GetWindowManager()->ShowInterface(id, true);
  System().HideAll();
  std::set<unsigned> expected;
  for (unsigned id = 1; id <= 128; ++id)
    if (System().GetWindowManager()->FindUIObj(id) != nullptr && IsPersistentWindowId(id)) expected.insert(id);
  expected.insert(81);  // the macro bar is not kept, but every later closing shows it again
  EXPECT_EQ(Open(), expected);
  for (unsigned id : {42u, 53u, 54u, 82u, 95u}) EXPECT_TRUE(System().IsVisible(id)) << id;
  for (unsigned id : {33u, 72u}) EXPECT_FALSE(System().IsVisible(id)) << id;
}

TEST_F(NewUISystemTest, AFailingCreateStepIsLoggedAndLeavesLaterWindowsUncreated) {
  SetFailingStubWindowId(13);
  EXPECT_FALSE(System().LoadMainSceneInterface());
  ClientLogClose();
  EXPECT_NE(folder_.ReadText("QxError.log").find("CNewUIMyInventory (13) failed its create step"), std::string::npos);
  for (unsigned id : {33u, 82u, 53u, 54u, 1u}) EXPECT_NE(System().GetWindow(id), nullptr) << id;
  for (unsigned id : {13u, 12u, 11u, 95u}) EXPECT_EQ(System().GetWindowManager()->FindUIObj(id), nullptr) << id;
  EXPECT_EQ(System().GetWindow(12), nullptr);
  System().Show(12);
  EXPECT_FALSE(System().IsVisible(12)) << "an uncreated window is quietly not there";
}

TEST_F(NewUISystemTest, StandInsCarryTheirIdsConstants) {
  Load();
  for (size_t i = 0; i < kWindowCreationCount; ++i) {
    const WindowCreationStep& step = kWindowCreationOrder[i];
    if (step.id < 0) continue;
    INewUIBase* window = System().GetWindowManager()->FindUIObj(static_cast<unsigned>(step.id));
    ASSERT_NE(window, nullptr) << step.className;
    const WindowIdRecord* record = FindWindowIdRecord(static_cast<unsigned>(step.id));
    EXPECT_FLOAT_EQ(window->GetLayerDepth(), record->layerDepth) << step.className;
    EXPECT_FLOAT_EQ(window->GetKeyEventOrder(), record->keyEventOrder) << step.className;
  }
  EXPECT_TRUE(System().IsVisible(95));
  EXPECT_EQ(System().GetWindowManager()->FindUIObj(48), &CNewUIMessageBoxMng::GetInstance());
}

// Every window the main scene registers is named in the client's lines (the
// key routing's "Escape taken by", the layout check): the guild manager and
// the other newer windows by their classes, none as an unknown id.
TEST_F(NewUISystemTest, EveryRegisteredWindowHasANameInTheClientsLines) {
  Load();
  std::set<unsigned> registered;
  for (unsigned id = 0; id < 256; ++id)
    if (System().GetWindowManager()->FindUIObj(id) != nullptr) registered.insert(id);
  ASSERT_TRUE(registered.count(128) != 0) << "the guild manager is one of them";
  for (unsigned id : registered)
    EXPECT_EQ(GetLayoutPanelName(static_cast<int>(id)).find("INTERFACE_UNKNOWN"), std::string::npos) << id;
  EXPECT_EQ(GetLayoutPanelName(128), "CNewUIGuildManager(128)");
}

TEST_F(NewUISystemTest, TheSlideWindowHostsTheLanguagesTips) {
  CNewUISystem::Destroy();
  folder_.WriteFile("Data/Local/Por/Slide.bmd", test::WriteSlideTipFile(test::SampleSlideTips(), test::TestXorMask3()));
  client::data::ClearPathCache();
  CNewUISystem::Create();
  CNewUISlideWindow* slide = System().GetSlideWindow();
  ASSERT_NE(slide, nullptr);
  EXPECT_EQ(GetSlideWindow(), slide);
  EXPECT_EQ(System().GetWindowManager()->FindUIObj(46), slide);
  EXPECT_TRUE(slide->IsVisible());
  EXPECT_FLOAT_EQ(slide->GetLayerDepth(), FindWindowIdRecord(46)->layerDepth);
  ASSERT_NE(slide->GetSlideMgr(), nullptr);
  bool anyTip = false;
  for (const auto& block : slide->GetSlideMgr()->Tips().blocks) anyTip = anyTip || !block.tips.empty();
  EXPECT_TRUE(anyTip);
  EXPECT_TRUE(slide->Update());
  EXPECT_TRUE(slide->Render());
}

TEST_F(NewUISystemTest, ReleaseTearsDownOnce) {
  Load();
  System().Show(13);
  System().Release();
  EXPECT_TRUE(System().IsReleased());
  EXPECT_EQ(System().GetWindow(13), nullptr);
  EXPECT_EQ(System().GetWindowManager()->Count(), 0u);
  EXPECT_FALSE(CNewUIMessageBoxMng::GetInstance().IsCreated());
  System().Release();  // a second teardown changes nothing
  EXPECT_FALSE(System().IsVisible(13));
}

}  // namespace new_ui_system_test
}  // namespace qx::ui::kittest

namespace qx::ui::kittest {
namespace help_window_test {

std::vector<std::vector<TooltipLine>>& DrawnPages() {
  static std::vector<std::vector<TooltipLine>> pages;
  return pages;
}

int& ExpectedHelpTop() {
  static int top = 1;
  return top;
}

class HelpWindowTest : public new_ui_system_test::NewUISystemTest {
 protected:
  HelpWindowTest() {
    DrawnPages().clear();
    ExpectedHelpTop() = 1;
    SetTooltipTextRenderer([](const TooltipTextRequest& request, const std::vector<TooltipLine>& lines) {
      EXPECT_EQ(request.x, 1);
      EXPECT_EQ(request.y, ExpectedHelpTop());
      EXPECT_EQ(request.alignment, 3);
      EXPECT_TRUE(request.windowBody) << "the page is the window: the notice board keeps clear of it";
      DrawnPages().push_back(lines);
    });
  }
  ~HelpWindowTest() override { SetTooltipTextRenderer(nullptr); }
  static void PressF1() {
    client::GetInputState().SetKey(112, true);
    UpdateKeyStates();
  }
  static void ReleaseF1() {
    client::GetInputState().SetKey(112, false);
    UpdateKeyStates();
  }
};

TEST_F(HelpWindowTest, PagesHoldTheirNumberedTexts) {
  text::SetGlobalText(120, "Title one");
  text::SetGlobalText(139, std::string(150, 'x'));
  const std::vector<TooltipLine> first = BuildHelpPage(0);
  ASSERT_EQ(first.size(), 23u);
  EXPECT_EQ(first[1].text, "Title one");
  EXPECT_TRUE(first[1].bold);
  EXPECT_EQ(first[1].colorCode, 1);
  EXPECT_EQ(first[21].text.size(), 99u) << "a line holds at most 99 bytes";
  EXPECT_EQ(first[22].text, "\n");
  const std::vector<TooltipLine> second = BuildHelpPage(1);
  ASSERT_EQ(second.size(), 20u);
  EXPECT_EQ(second[3].text, text::GetGlobalText(141));
  EXPECT_TRUE(BuildHelpPage(2).empty());
  text::ClearGlobalTexts();
}

TEST_F(HelpWindowTest, F1TurnsThePageAndClosesWithTheClick) {
  Load();
  CNewUIHelpWindow* help = System().GetHelpWindow();
  ASSERT_NE(help, nullptr);
  EXPECT_FALSE(System().IsVisible(36));
  System().Show(36);  // the hot key's first F1
  help->Render();
  ASSERT_EQ(DrawnPages().size(), 1u);
  EXPECT_EQ(DrawnPages()[0].size(), 23u);
  PressF1();
  EXPECT_FALSE(help->UpdateKeyEvent()) << "F1 never reaches the hot keys while the help is open";
  EXPECT_EQ(help->GetPage(), 1);
  ReleaseF1();
  EXPECT_TRUE(help->UpdateKeyEvent());
  PressF1();
  EXPECT_FALSE(help->UpdateKeyEvent());
  EXPECT_FALSE(System().IsVisible(36));
  EXPECT_EQ(sounds.Ids(), std::vector<int>{25});
  ReleaseF1();
  System().Show(36);
  EXPECT_EQ(help->GetPage(), 0) << "every opening starts at page 0";
  // The window menu's row turns pages without a sound.
  sounds.Clear();
  help->NextPage();
  help->NextPage();
  EXPECT_FALSE(System().IsVisible(36));
  EXPECT_TRUE(sounds.Ids().empty());
}

// Under the look-6 top bar the page starts below it, so "Menu Principal
// (F10)" stays whole.
TEST_F(HelpWindowTest, UnderTheTopBarThePageStartsBelowTheBar) {
  Load();
  CNewUIHelpWindow* help = System().GetHelpWindow();
  ASSERT_NE(help, nullptr);
  System().Show(36);
  const kittest::ScopedHudLook look(6);
  // Its background reaches 8 pixels above its top: it starts 4 units under the bar, which ends at 15.
  const float scaleY = client::UiScaleY > 0.0f ? client::UiScaleY : 1.0f;
  ExpectedHelpTop() = 19 + static_cast<int>(std::ceil(8.0f / scaleY));
  help->Render();
  ASSERT_EQ(DrawnPages().size(), 1u);
}

TEST_F(HelpWindowTest, EscClosesAndAClosedHelpLetsKeysThrough) {
  Load();
  CNewUIHelpWindow* help = System().GetHelpWindow();
  EXPECT_TRUE(help->UpdateKeyEvent()) << "closed: keys go on";
  System().Show(36);
  client::GetInputState().SetKey(27, true);
  UpdateKeyStates();
  EXPECT_FALSE(help->UpdateKeyEvent());
  EXPECT_FALSE(System().IsVisible(36));
  EXPECT_FLOAT_EQ(help->GetLayerDepth(), FindWindowIdRecord(36)->layerDepth);
  EXPECT_FLOAT_EQ(help->GetKeyEventOrder(), FindWindowIdRecord(36)->keyEventOrder);
}

}  // namespace help_window_test
}  // namespace qx::ui::kittest
