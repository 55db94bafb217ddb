// The steps opening and closing a window asks of its neighbours: the main
// frame's menu buttons by the menu mode, the side columns at two screen
// widths, the friend list's own manager, the inventory and storage
// extensions, the own shop's open button, the right-edge HUD placement (by
// default the play area's edge, which the jewel bank stands beside) and
// the interaction windows' group.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <set>
#include <string>
#include <vector>

#include "tests/ui/WindowStepLog.h"
#include "app/ClientCustomData.h"
#include "app/ClientWindowContext.h"
#include "tests/support/TestCaseName.h"
#include "tests/ui/KitTestSupport.h"
#include "net/requests/ItemRequests.h"
#include "ui/NewUIManager.h"
#include "ui/NewUISystem.h"
#include "ui/WindowSystemNeighbours.h"
#include "ui/character/CharacterInfoWindow.h"
#include "ui/inventory/NewUIInventoryJewel.h"

namespace qx::ui::kittest {
namespace window_system_steps_test {

using Log = std::vector<std::string>;

// Writes every neighbour call into the stand-ins' step log, so the order of
// both shows; the reset panel and the right-edge calls only when asked.
class RecordingWindowNeighbours final : public IWindowSystemNeighbours {
 public:
  // Logged as one readable entry, so pressing button 3 gives "button 3 on" and releasing it
  // "button 3 off"; the expected logs below match these texts exactly.
  void SetMenuButtonState(int button, bool pressed) override {
    Add("button " + std::to_string(button) + (pressed ? " on" : " off"));
  }
  void OpenFriendMainWindow(int x, int y) override { Add("friend open " + Pair(x, y)); }
  void HideAllFriendWindows() override { Add("friend hide"); }
  // Only writes the request down and moves no window, so a test reads the asked place from the
  // log: window 13 sent to the first column at width 1024 gives "pos 13 834,0".
  void SetWindowPos(unsigned id, int x, int y) override { Add("pos " + std::to_string(id) + " " + Pair(x, y)); }
  // The answer decides how window 77 opens. On true the caller takes it as placed and asks for no
  // column, so the log goes from "place77 for 0" on to the closing and opening steps. On false it
  // falls back to the column place, as in "pos 77 420,0" at width 800.
  bool PlaceInvenExpansionFor(unsigned id) override {
    Add("place77 for " + std::to_string(id));
    return expansionPlacesItself;
  }
  bool IsInvenExpansionExtended() override { return expansionExtended; }
  bool IsCursedTempleWorld() override { return cursedTempleWorld; }
  void SetShopOpenButtonLocked(bool locked) override { Add(locked ? "shop lock" : "shop unlock"); }
  void HideResetPanel() override {
    // Silent unless a test asks, because the group calls reach it too and the case table's
    // expected logs do not list it.
    if (recordResetPanel) Add("reset hide");
  }
  int GameViewRight() override { return gameViewRight; }
  void PlaceAtRight(unsigned id, int right) override {
    // Off by default for the same reason: showing or hiding even a window without steps places 55
    // and 56 again, which would add entries to every expected log.
    if (recordRightEdge) Add("right " + std::to_string(id) + " " + std::to_string(right));
  }
  bool IsEnduranceInfoToggled() override { return enduranceToggled; }
  bool PartyListFollowsRightEdge() override { return partyFollowsEdge; }
  void PlacePartyListAtX(int x) override {
    if (recordRightEdge) Add("party x " + std::to_string(x));
  }
  void CancelTrade() override { Add("trade cancel"); }
  void ClearLayouts() override { layouts.clear(); }
  // Kept in a list of its own rather than in the step log, which Start clears after loading; the
  // layouts registered while the windows are made can so still be read afterwards.
  void RegisterLayout(const char* name, const char* path) override {
    layouts.push_back(std::string(name) + "=" + path);
  }

  // With these answers left at false the steps use the plain columns, keep the hero position and
  // party list in view, and log neither the reset panel nor the edge. A test sets only what it
  // needs.
  bool expansionPlacesItself = false;
  bool expansionExtended = false;
  bool cursedTempleWorld = false;
  bool recordResetPanel = false;
  bool recordRightEdge = false;
  bool enduranceToggled = false;
  bool partyFollowsEdge = false;
  // A fixed answer that does not follow the width given to Start or the windows flagged open; a
  // test that needs another edge sets it by hand.
  int gameViewRight = 1024;
  std::vector<std::string> layouts;

 private:
  static std::string Pair(int x, int y) { return std::to_string(x) + "," + std::to_string(y); }
  static void Add(std::string entry) { StubWindowStepLog().push_back(std::move(entry)); }
};

// Shares process-wide state with other tests: the window system, its neighbours and hooks, the
// feature block, the metrics and the step log. The constructor takes them over, Start makes the
// windows, and the destructor gives everything back, so each test must call Start before it uses
// System().
class WindowSystemStepsTest : public KitFixture {
 protected:
  WindowSystemStepsTest() {
    // The window context registers its own metrics when first made, which
    // some window's creation does: made now, before the test's screen.
    client::GetClientWindowContext();
    // Read before Start changes the block, so the destructor can put back exactly what was there.
    savedFeatures_ = client::GetClientCustomData().FeatureBlock();
    SetWindowSystemNeighbours(&neighbours);
    // Empty hooks and no window system: nothing an earlier test installed or opened reaches this
    // one.
    GetWindowSystemHooks() = WindowSystemHooks{};
    CNewUISystem::Destroy();
  }
  ~WindowSystemStepsTest() override {
    // The system goes first, while the neighbours it calls on release are still registered. They
    // are a member of this fixture and die after this body, so their pointer has to be withdrawn
    // here.
    CNewUISystem::Destroy();
    SetWindowSystemNeighbours(nullptr);
    GetWindowSystemHooks() = WindowSystemHooks{};
    client::UnregisterUiMetrics(&metrics_);
    client::GetClientCustomData().SetFeatureBlock(savedFeatures_);
    // Last, so that steps logged during the teardown do not show up in the next test.
    StubWindowStepLog().clear();
  }
  // A screen of the width (768 high), the menu mode, and the windows made.
  void Start(float width, int menuMode) {
    // Width, height and menu mode are all in place before Create, because the windows are made and
    // placed by them. This stands outside the constructor since a gtest ASSERT needs a function
    // returning void.
    metrics_.width = width;
    metrics_.height = 768;
    client::RegisterUiMetrics(&metrics_);
    std::array<uint8_t, client::ClientCustomData::kFeatureBlockSize> block = savedFeatures_;
    // Only this one byte differs from the saved block, so every other feature keeps the value it
    // had.
    block[client::ClientCustomData::kFeatureByteOffset + 16] = static_cast<uint8_t>(menuMode);
    client::GetClientCustomData().SetFeatureBlock(block);
    CNewUISystem::Create();
    ASSERT_TRUE(System().LoadMainSceneInterface());
    // Drops what loading the windows logged; a test's log then starts with its own first step.
    StubWindowStepLog().clear();
  }
  // Valid only between Start and Destroy, as the instance is dereferenced without a check.
  static CNewUISystem& System() { return *CNewUISystem::GetInstance(); }
  // Flags set without any step.
  static void Flag(const std::vector<unsigned>& ids, bool visible = true) {
    // Going to the window manager instead of System().Show is what leaves the steps out. It also
    // allows states the steps would prevent, such as 77 and 78 open together, though showing
    // either one closes the other.
    for (unsigned id : ids) System().GetWindowManager()->ShowInterface(id, visible);
  }

  RecordingWindowNeighbours neighbours;

 private:
  // Registered by address in Start, so it has to live until the destructor has unregistered it.
  client::UiMetrics metrics_;
  std::array<uint8_t, client::ClientCustomData::kFeatureBlockSize> savedFeatures_{};
};

// One row of the case table: a starting state, a single show or hide, and the complete log it must
// leave. With 13 and 90 flagged open, showing 16 has to give "button 1 on", "pos 13 834,0",
// "90.close", "16.open", in that order.
struct StepCase {
  std::string name;
  float width;
  int menuMode;
  std::vector<unsigned> open;  // flags set first, without steps
  char action;                 // 'S' show, 'H' hide
  unsigned id;
  // Holds neighbour calls and the windows' own steps mixed in call order. Not every window writes
  // an entry of its own: showing 1 logs only its button and the friend list's manager.
  Log expected;
  // The two answers come last with defaults so that most rows can omit them. Their order counts: a
  // row ending in "true" sets the temple world, one ending in "false, true" makes 77 place itself.
  bool cursedTempleWorld = false;
  bool expansionPlacesItself = false;
};

class WindowStepsCaseTest : public WindowSystemStepsTest, public ::testing::WithParamInterface<StepCase> {};

// The neighbours' answers are set before Start and the flags after it, since there are no windows
// to flag until then.
TEST_P(WindowStepsCaseTest, RunsTheNeighbourStepsInOrder) {
  const StepCase& c = GetParam();
  neighbours.cursedTempleWorld = c.cursedTempleWorld;
  neighbours.expansionPlacesItself = c.expansionPlacesItself;
  Start(c.width, c.menuMode);
  Flag(c.open);
  // Exactly one of the two letters acts; a row with another letter would run no step and compare
  // against an empty log.
  if (c.action == 'S') System().Show(c.id);
  if (c.action == 'H') System().Hide(c.id);
  // Compares the whole log, so an extra, missing or swapped step fails the case, not just a wrong
  // one.
  EXPECT_EQ(StubWindowStepLog(), c.expected);
}

// Columns at 1024: 834, 644, 454; at 800: 610, 420, 230. The friend list
// opens at (W - 250, H - 221).
INSTANTIATE_TEST_SUITE_P(
    Cases, WindowStepsCaseTest,
    ::testing::Values(
        StepCase{"FriendListOpensOnItsManager", 1024, 0, {}, 'S', 1, {"button 3 on", "friend open 774,547"}},
        StepCase{"FriendListOpensOnANarrowScreen", 800, 0, {}, 'S', 1, {"button 3 on", "friend open 550,547"}},
        StepCase{"FriendListClosesEveryFriendWindow", 1024, 0, {1}, 'H', 1, {"button 3 off", "friend hide"}},
        StepCase{"InventoryBesideTheCharacterWindow", 1024, 0, {16}, 'S', 13,
                 {"button 2 on", "pos 13 834,0", "13.open"}},
        StepCase{"InventoryBesideTheCharacterWindowNarrow", 800, 0, {16}, 'S', 13,
                 {"button 2 on", "pos 13 610,0", "13.open"}},
        StepCase{"InventoryClosesToTheFirstColumn", 800, 0, {13}, 'H', 13,
                 {"button 2 off", "pos 13 610,0", "13.close"}},
        StepCase{"CharacterWindowPushesTheInventoryAndClosesTheCore", 1024, 0, {13, 90}, 'S', 16,
                 {"button 1 on", "pos 13 834,0", "90.close", "16.open"}},
        StepCase{"CharacterWindowPushesTheQuestWindow", 1024, 0, {4}, 'S', 16,
                 {"button 1 on", "pos 4 834,0", "16.open"}},
        StepCase{"CharacterWindowClosingPutsTheOthersBack", 800, 0, {16, 4, 13, 69}, 'H', 16,
                 {"button 1 off", "pos 4 610,0", "pos 13 610,0", "pos 69 610,0"}},
        // The panels close the inventory and the character window with their steps, open or not.
        StepCase{"PartyInfoPressesItsButtonInTheHudModes", 1024, 2, {}, 'S', 3,
                 {"button 2 off", "pos 13 834,0", "13.close", "button 1 off", "3.open", "button 6 on"}},
        StepCase{"PartyInfoLeavesTheButtonsInOtherModes", 1024, 3, {}, 'S', 3,
                 {"button 2 off", "pos 13 834,0", "13.close", "button 1 off", "3.open"}},
        StepCase{"GuildInfoReleasesButtonFiveInTheHudModes", 1024, 1, {6}, 'H', 6, {"6.close", "button 5 off"}},
        StepCase{"QuestInfoPressesButtonFiveInModesThreeAndFour", 1024, 4, {16}, 'S', 4,
                 {"pos 4 834,0", "4.open", "button 5 on"}},
        StepCase{"QuestInfoClosesToTheFirstColumn", 1024, 3, {4}, 'H', 4,
                 {"4.close", "pos 4 834,0", "button 5 off"}},
        StepCase{"WindowMenuPressesButtonFour", 1024, 0, {}, 'S', 34, {"button 4 on"}},
        StepCase{"InGameShopReleasesButtonZero", 1024, 0, {65}, 'H', 65, {"65.close", "button 0 off"}},
        StepCase{"OwnShopLocksItsButtonInTheTempleWorld", 1024, 0, {}, 'S', 14,
                 {"button 2 off", "pos 13 834,0", "13.close", "button 1 off", "button 2 on", "shop lock"}, true},
        StepCase{"OwnShopUnlocksItsButtonElsewhere", 1024, 0, {}, 'S', 14,
                 {"button 2 off", "pos 13 834,0", "13.close", "button 1 off", "button 2 on", "shop unlock"}},
        StepCase{"OwnShopBesideTheInventoryExtension", 1024, 0, {77, 16}, 'S', 14,
                 {"button 1 off", "place77 for 14", "button 2 on", "shop unlock"}},
        StepCase{"OwnShopClosingMovesTheInventoryBack", 1024, 0, {14}, 'H', 14, {"14.close", "pos 13 834,0"}},
        StepCase{"InventoryExtensionTakesTheSecondColumn", 800, 0, {}, 'S', 77,
                 {"place77 for 0", "button 2 off", "pos 13 610,0", "13.close", "button 1 off", "pos 77 420,0",
                  "77.open"}},
        StepCase{"InventoryExtensionThatPlacesItselfClosesTheStorageOne", 1024, 0, {78}, 'S', 77,
                 {"place77 for 0", "78.close", "77.open"}, false, true},
        StepCase{"StorageExtensionTakesTheThirdColumn", 1024, 0, {77}, 'S', 78,
                 {"77.close", "pos 78 454,0", "78.open"}},
        StepCase{"InventoryCoreBesideTheExtension", 1024, 0, {77}, 'S', 90, {"button 1 off", "place77 for 90"}},
        StepCase{"StorageClosesBothExtensions", 1024, 0, {8, 77, 78}, 'H', 8,
                 {"8.close", "button 2 off", "77.close", "78.close"}},
        StepCase{"TradeClosesTheInventoryExtensionOnly", 1024, 0, {7, 77, 78}, 'H', 7,
                 {"7.close", "button 2 off", "77.close"}},
        StepCase{"InventoryCancelsAnOpenTrade", 1024, 0, {13, 7, 12}, 'H', 13,
                 {"button 2 off", "12.close", "trade cancel", "pos 13 834,0", "13.close"}},
        StepCase{"LuckyItemWindowTakesTheInventoryAlong", 1024, 0, {76, 13}, 'H', 76, {"76.close", "13.close"}},
        StepCase{"TheReravorEntryClosesEverySidePanel", 1024, 0, {1, 13, 16}, 'S', 29,
                 {"button 3 off", "friend hide", "button 2 off", "pos 13 834,0", "13.close", "button 1 off"}}),
    test::CaseName());

// Closing the inventory first asks the storage to close, and a refusal there must stop the rest of
// the chain.
TEST_F(WindowSystemStepsTest, RefusingStorageKeepsItsExtensionsAndTheInventory) {
  Start(1024, 0);
  Flag({13, 8, 78});
  // The vault refuses to close while an item move waits for its answer.
  network::g_bItemMoveWait = 1;
  System().Hide(13);
  // "8.close" records that the step was asked for, not that it succeeded: the window refused, so
  // neither 78 nor 13 was touched and all three stay visible.
  EXPECT_EQ(StubWindowStepLog(), Log{"8.close"});
  for (unsigned id : {13u, 8u, 78u}) EXPECT_TRUE(System().IsVisible(id)) << id;
  // A global the fixture does not restore, so the test has to set it back itself; here that also
  // lets the second attempt through.
  network::g_bItemMoveWait = 0;
  StubWindowStepLog().clear();
  System().Hide(13);
  // The full chain once the storage agrees: storage, its extension, then the inventory's button,
  // place and close.
  EXPECT_EQ(StubWindowStepLog(), (Log{"8.close", "78.close", "button 2 off", "pos 13 834,0", "13.close"}));
  for (unsigned id : {13u, 8u, 78u}) EXPECT_FALSE(System().IsVisible(id)) << id;
}

TEST_F(WindowSystemStepsTest, TheGroupsHideTheResetPanel) {
  neighbours.recordResetPanel = true;
  Start(1024, 0);
  System().HideSidePanels();
  System().HideOtherMenuPanels(85);
  System().HideAll();
  // With nothing open the three calls log nothing besides the reset panel, one entry each.
  EXPECT_EQ(StubWindowStepLog(), (Log{"reset hide", "reset hide", "reset hide"}));
  StubWindowStepLog().clear();
  System().HidePanelWindows();
  // Only the last entry is checked, which leaves the steps HidePanelWindows runs before it free to
  // change.
  EXPECT_EQ(StubWindowStepLog().back(), "reset hide");
}

// Every show or hide ends by placing 55, 56 and, if it follows the edge, the party list. Window 45
// serves as a trigger that adds no entries of its own.
TEST_F(WindowSystemStepsTest, TheHudPanelsFollowTheRightEdge) {
  neighbours.recordRightEdge = true;
  Start(1024, 0);
  System().Show(45);  // a window without steps of its own
  EXPECT_EQ(StubWindowStepLog(), (Log{"right 55 1024", "right 56 1024"}))
      << "a party list of its own place is left alone";
  struct EdgeCase {
    int right;
    bool toggled;
    int partyX;
  };
  // Only the first row shifts the list: at the full 1024 with the endurance info off it stands at
  // 1024 - 128 = 896. Toggled on it stays at 1024, and at 900, where the edge is no longer the
  // screen's, it stands on the edge itself.
  for (const EdgeCase& c : {EdgeCase{1024, false, 896}, EdgeCase{1024, true, 1024}, EdgeCase{900, false, 900}}) {
    neighbours.partyFollowsEdge = true;
    neighbours.gameViewRight = c.right;
    neighbours.enduranceToggled = c.toggled;
    StubWindowStepLog().clear();
    // From the second round on 45 is already hidden, yet hiding it still places the panels again.
    System().Hide(45);
    EXPECT_EQ(StubWindowStepLog(), (Log{"right 55 " + std::to_string(c.right),
                                        "right 56 " + std::to_string(c.right), "party x " + std::to_string(c.partyX)}))
        << c.right << (c.toggled ? " toggled" : "");
  }
  // The guild window is two columns wide: the list stands left of both.
  Flag({6});
  // The edge given is one column in, 1024 - 190 = 834, but the window reaches to 1024 - 380 = 644,
  // so the list has to take the further left of the two. The party list still follows the edge
  // from the loop above.
  neighbours.gameViewRight = 834;
  StubWindowStepLog().clear();
  System().Hide(45);
  EXPECT_EQ(StubWindowStepLog().back(), "party x 644") << "left of the guild window's 380 units";
  // Cleared so that the next result rests on window 16 alone; both would give 644.
  Flag({6}, false);
  // The character sheet alone takes one column of the play area but stands in the second.
  Flag({16});
  StubWindowStepLog().clear();
  System().Hide(45);
  EXPECT_EQ(StubWindowStepLog().back(), "party x 644") << "left of the sheet at W - 380";
  // Its advanced list opens beside it: the list moves left of that too, at once.
  character::CNewUICharacterInfoWindow* sheet = character::GetCharacterInfoWindow();
  // Fatal, because the sheet is dereferenced from here on.
  ASSERT_NE(sheet, nullptr);
  StubWindowStepLog().clear();
  sheet->SetAdvancedOpen(true);
  // Fatal too: calling back() on an empty log is undefined behaviour. No show or hide happens
  // here, so the entries can only come from SetAdvancedOpen.
  ASSERT_FALSE(StubWindowStepLog().empty()) << "opening the list places the docked windows again";
  const int listLeft = std::min(sheet->X(), sheet->AdvancedPanelX());
  // Without this the next check could pass on the old place of 644, with the list never having
  // moved.
  EXPECT_LT(listLeft, 644) << "the advanced list lies left of the sheet's column";
  EXPECT_EQ(StubWindowStepLog().back(), "party x " + std::to_string(listLeft));
  sheet->SetAdvancedOpen(false);
  // The log is not cleared in between, but since the entry before was less than 644, this one must
  // have been written by the closing.
  EXPECT_EQ(StubWindowStepLog().back(), "party x 644") << "and back when it closes";
  Flag({16}, false);
}

// Without a registered set the right edge is the play area's, left of the
// side windows open, and the jewel bank places itself beside it.
TEST_F(WindowSystemStepsTest, TheDefaultRightEdgeIsThePlayAreasAndTheJewelBankStandsBesideIt) {
  Start(1024, 0);
  // Withdrawn only after Start, so the windows are made with the recording set and just the
  // questions below get the default answers.
  SetWindowSystemNeighbours(nullptr);
  struct Case {
    const char* why;
    std::vector<unsigned> open;
    int right;
  };
  // Each open column takes 190 units off 1024: one gives 834, two give 644. The storage extension
  // stands in the third column and so brings the edge to 1024 - 570 = 454 even when it is open
  // alone.
  const Case cases[] = {
      {"nothing open", {}, 1024},
      {"the inventory", {13}, 834},
      {"the inventory and the character window", {13, 16}, 644},
      {"the storage extension", {78}, 454},
  };
  for (const Case& c : cases) {
    // Flags last from one round to the next, so the three are cleared before the round's own are
    // set.
    Flag({13, 16, 78}, false);
    Flag(c.open);
    EXPECT_EQ(WindowNeighbours().GameViewRight(), c.right) << c.why;
    CNewUIInventoryJewel bank;
    // A fresh bank each round, placed by its opening step alone. It ends 6 units left of the edge:
    // at an edge of 834 its right side is at 828.
    bank.OpeningProcess();
    EXPECT_EQ(bank.X(), static_cast<int>(static_cast<float>(c.right) - kJewelBankWidth - 6.0f)) << c.why;
  }
}

TEST_F(WindowSystemStepsTest, TheExtensionsHideTheHeroPositionAndThePartyList) {
  Start(1024, 0);
  // Open and close once with nothing extended, to show that closing brings all three back.
  System().Toggle(13);
  System().Toggle(13);
  for (unsigned id : {47u, 42u, 81u}) EXPECT_TRUE(System().IsVisible(id)) << "closing re-shows " << id;
  // Two separate things keep the windows hidden, this answer and an open 78; the test runs through
  // each alone before it expects them to return.
  neighbours.expansionExtended = true;
  System().Show(13);
  for (unsigned id : {47u, 42u}) EXPECT_FALSE(System().IsVisible(id)) << id;
  System().Hide(13);
  for (unsigned id : {47u, 42u}) EXPECT_FALSE(System().IsVisible(id)) << "still extended: " << id;
  neighbours.expansionExtended = false;
  Flag({78});
  // Window 5 is not open; hiding it just makes the system work out the visibility again while 78
  // is flagged.
  System().Hide(5);
  EXPECT_FALSE(System().IsVisible(47)) << "the storage extension keeps them hidden too";
  // A real hide rather than a flag, since it is the step after closing that shows the windows
  // again.
  System().Hide(78);
  for (unsigned id : {47u, 42u, 81u}) EXPECT_TRUE(System().IsVisible(id)) << id;
  // The season pass, the quest book and the guild manager cover the list's
  // place until the last of them closes (so does the soul points window,
  // which opens only behind its feature switch: the end-to-end roads).
  for (unsigned over : {125u, 127u, 128u}) {
    System().Show(over);
    EXPECT_FALSE(System().IsVisible(42)) << "under " << over;
    System().Hide(over);
    EXPECT_TRUE(System().IsVisible(42)) << "back once " << over << " closes";
  }
  // Two covering windows at once: closing 125 must look at what is still open instead of simply
  // showing 42 again.
  System().Show(128);
  System().Show(125);
  System().Hide(125);
  EXPECT_FALSE(System().IsVisible(42)) << "still under the guild manager";
  System().Hide(128);
  EXPECT_TRUE(System().IsVisible(42));
}

TEST_F(WindowSystemStepsTest, CloseInteractionWindowsCancelsTheTradeAndClosesTheNpcWindows) {
  Start(1024, 0);
  int cancels = 0;
  // Counts the calls of the send hook, which is separate from the neighbours' CancelTrade, an
  // entry in the log.
  GetWindowSystemHooks().sendTradeCancel = [&cancels] { ++cancels; };
  // The first six have to close, and 16, 1 and 33 have to stay. What becomes of 13 is not checked.
  Flag({7, 8, 21, 5, 12, 75, 13, 16, 1, 33});
  System().CloseInteractionWindows();
  EXPECT_EQ(cancels, 1);
  for (unsigned id : {7u, 8u, 21u, 5u, 12u, 75u}) EXPECT_FALSE(System().IsVisible(id)) << id;
  for (unsigned id : {16u, 1u, 33u}) EXPECT_TRUE(System().IsVisible(id)) << "not an interaction window: " << id;
  const Log& log = StubWindowStepLog();
  // Fatal, as front() needs at least one entry.
  ASSERT_FALSE(log.empty());
  EXPECT_EQ(log.front(), "7.close") << "the trade goes first";
  // The trade is closed by now, so a second call must not send another cancel: the count stays at
  // 1.
  System().CloseInteractionWindows();
  EXPECT_EQ(cancels, 1) << "no trade open, nothing sent";
}

TEST_F(WindowSystemStepsTest, CreateRegistersTheLayoutsAndReleaseForgetsThem) {
  Start(1024, 0);
  // Compared as a whole list, so a layout registered twice, or in the other order, fails.
  EXPECT_EQ(neighbours.layouts,
            (std::vector<std::string>{"RUDEPartyWindow=.\\Data\\Engine\\Layout\\PartyWindow.layout",
                                      "RUDEMainFrameWindow=.\\Data\\Engine\\Layout\\MainFrameWindow.layout"}));
  // Release has to reach ClearLayouts on the neighbours, which is what empties the list.
  System().Release();
  EXPECT_TRUE(neighbours.layouts.empty());
}

}  // namespace window_system_steps_test
}  // namespace qx::ui::kittest
