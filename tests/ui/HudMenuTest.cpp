// The main frame's menu buttons and the main menu: the entry list with the
// ClientFeatures.ini switches off and on, an entry's key injected so the
// router acts on it next frame, the click rules of each look, and the
// pressed images following the window system's Show and Hide.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/ClientCustomData.h"
#include "app/SceneId.h"
#include "platform/ClientLogFile.h"
#include "platform/GamePathResolver.h"
#include "tests/support/FakeClockSource.h"
#include "tools/writers/IniWriter.h"
#include "tests/support/TempGameFolder.h"
#include "tests/support/TestCaseName.h"
#include "tests/ui/HudTestSupport.h"
#include "tests/ui/RecordingHotKeyNeighbours.h"
#include "tests/ui/RecordingHudDocumentHost.h"
#include "tests/ui/WindowTestSupport.h"
#include "text/GlobalText.h"
#include "ui/NewUIManager.h"
#include "ui/MessageBoxManager.h"
#include "ui/NewUISystem.h"
#include "ui/hud/HotKeyRouter.h"
#include "ui/hud/LetterNotification.h"
#include "ui/hud/MainFrameWindow.h"
#include "ui/hud/RoomSwitch.h"
#include "ui/hud/MainMenu.h"
#include "ui/hud/MainMenuDocument.h"
#include "ui/kit/UI3DRenderMng.h"

namespace qx::ui::hud {
namespace hud_menu_test {

using Log = std::vector<std::string>;

// Keeps the entries' order, so comparing the result with a literal list checks the sequence as
// well as the names.
std::vector<std::string> Labels(const std::vector<MainMenuEntry>& entries) {
  std::vector<std::string> out;
  for (const MainMenuEntry& e : entries) out.push_back(e.label);
  return out;
}

// Turning both switches on adds two rows inside the list, not at its end. "Prêmio Diário" takes
// index 10, where "Ranking" stood, and pushes the rest down one, so "Coleção" moves from 13 to 14
// and "Soul System" follows it at 15: 17 + 2 = 19.
TEST(MainMenuEntriesTest, TheSwitchesAddTheSoulSystemAndDailyRewardRows) {
  const std::vector<MainMenuEntry> off = BuildMainMenuEntries(false, false);
  const std::vector<MainMenuEntry> on = BuildMainMenuEntries(true, true);
  EXPECT_EQ(off.size(), 17u);
  EXPECT_EQ(on.size(), 19u);
  // The row count rounds up: 16 and 18 entries both need 4 rows and 21 need 5, which fits five
  // tiles to a row (18 / 5 = 3.6, 21 / 5 = 4.2).
  EXPECT_EQ(MainMenuPanelFor(16).rows, 4);
  EXPECT_EQ(MainMenuPanelFor(18).rows, 4);
  EXPECT_EQ(MainMenuPanelFor(21).rows, 5);
  EXPECT_EQ(Labels(off), (std::vector<std::string>{"Opções", "Personagem", "Inventário", "Comandos", "Guild",
                                                   "Eventos", "Party", "Buscar Party", "Baú de Joias", "Cash Shop",
                                                   "Ranking", "Mover", "Amigos", "Coleção", "Interações", "Abates",
                                                   "Passe de Batalha"}));
  EXPECT_EQ(off.back().action, 125) << "the season pass window";
  EXPECT_EQ(on[10].label, std::string("Prêmio Diário"));
  EXPECT_EQ(on[15].label, std::string("Soul System"));
  EXPECT_EQ(MenuKeyText(0x77), "F8");
  EXPECT_EQ(MenuKeyText('O'), "O");
}

// Shared ground for the menu tests. The feature block, feature gates, entry list and scene id are
// global, so the constructor puts them in a known state and the destructor puts them back. The
// frame window is made only when a test first asks for it, which leaves room to choose the look
// and the features beforehand.
class MenuTest : public hudtest::HudFixture {
 protected:
  // The feature block is saved in the initializer list, before a test can write to it. The cached
  // paths, gates and entries are then dropped, so nothing read for an earlier test's folder is
  // carried into this one.
  MenuTest() : savedFeatures_(client::GetClientCustomData().FeatureBlock()) {
    client::data::ClearPathCache();
    ResetClientFeatureGates();
    ResetMainMenuEntries();
    client::CurrentSceneId = client::kSceneMainGame;
    // The friend button test expects exactly this text in its chat line, so the two strings must
    // change together.
    text::SetGlobalText(1067, "Level 6 or more for friends");
    look = 0;
    // Well above the friend button's level limit, so the friend click in the table below toggles
    // its window. The test of the limit lowers the level itself.
    attr.level = 50;
  }
  // The frame is released in the body, while the managers it was created with still exist; members
  // are destroyed only afterwards. This also runs for tests that never called Frame(), so Release
  // has to accept a window that was never created.
  ~MenuTest() override {
    frame_.Release();
    client::GetClientCustomData().SetFeatureBlock(savedFeatures_);
    ResetClientFeatureGates();
    ResetMainMenuEntries();
    client::CurrentSceneId = client::kSceneNone;
  }
  // Creates the window on the first call and returns the same one later. Set look and Feature()
  // before that first call if the window is to be created with them.
  CNewUIMainFrameWindow& Frame() {
    if (!made_) {
      renderMng_.Create(&manager_);
      frame_.Create(&manager_, &renderMng_);
      made_ = true;
    }
    return frame_;
  }
  // Changes one switch by copying the whole block, writing the byte at kFeatureByteOffset + n and
  // storing the block again, so the other switches keep their values. The destructor restores the
  // saved block.
  static void Feature(int n, uint8_t value) {
    auto block = client::GetClientCustomData().FeatureBlock();
    block[client::ClientCustomData::kFeatureByteOffset + static_cast<size_t>(n)] = value;
    client::GetClientCustomData().SetFeatureBlock(block);
  }
  // A left click (press, release) on the button's centre, run through the frame's mouse step.
  bool ClickOn(const CNewUIButton& b) {
    // The mouse step answers false when it keeps the click, so the negation makes true mean taken.
    // A button at x 100 with width 40 is clicked at x 120.
    return !ClickThrough(b.GetX() + b.GetWidth() / 2, b.GetY() + b.GetHeight() / 2,
                         [this] { return Frame().UpdateMouseEvent(); });
  }
  // A press frame and a release frame written into the key table, the step
  // run in each; the step's result in the release frame.
  template <typename Step>
  static bool TableClick(Step&& step) {
    // The step has to see a press first and a release in a later call, as it would over two
    // frames. Only the release frame's result is returned; what the press frame answered is
    // dropped.
    GetKeyStateTable()[kKeyLeftButton] = kKeyPress;
    step();
    GetKeyStateTable()[kKeyLeftButton] = kKeyRelease;
    const bool result = step();
    // Without this the release would still stand in the table for the next step a test runs.
    GetKeyStateTable()[kKeyLeftButton] = kKeyNone;
    return result;
  }
  // Counts how often sound 25, the interface click, was played. The comparison adds 0 or 1, so the
  // ids 25, 3, 25 give 2.
  int Clicks() const {
    int n = 0;
    for (int id : sounds.Ids()) n += id == 25;
    return n;
  }

  CNewUIObjManager& Windows() { return manager_; }

  test::TempGameFolder folder_;
  // Stands in for the windows and services the menu talks to. Its log holds the calls as text in
  // the order they came, and open, notices, shopCanOpen and questPending set what it answers.
  hudtest::RecordingHotKeyNeighbours near_;

 private:
  std::array<uint8_t, client::ClientCustomData::kFeatureBlockSize> savedFeatures_;
  // Declared before frame_, and so destroyed after it: the frame is registered with both managers.
  CNewUIObjManager manager_;
  CNewUI3DRenderMng renderMng_;
  CNewUIMainFrameWindow frame_;
  bool made_ = false;
};

// The first call builds the list before the ini file exists, which gives the 17 entries of the
// switched-off state.
TEST_F(MenuTest, TheEntryListFollowsTheGameFoldersSwitchesReadOnce) {
  EXPECT_EQ(GetMainMenuEntries().size(), 17u);
  folder_.WriteText("Data/Custom/ClientFeatures.ini",
                    test::IniWriter().Section("ClientFeatures").Key("SoulSystem", 1).Key("DailyReward", 1).Text());
  client::data::ClearPathCache();
  EXPECT_EQ(GetMainMenuEntries().size(), 17u) << "built once per run";
  // The list and the gates are each kept once read, so both are reset before the file's two
  // switches can show in the count.
  ResetMainMenuEntries();
  ResetClientFeatureGates();
  EXPECT_EQ(GetMainMenuEntries().size(), 19u);
}

TEST_F(MenuTest, AnEntryWithAKeyIsInjectedAndTheRouterActsNextFrame) {
  const std::vector<MainMenuEntry>& entries = GetMainMenuEntries();
  const MainMenuEntry& options = entries[0];
  ASSERT_EQ(options.key, 'O');
  // The entry only leaves its key in InjectedKeyPress. The toggle and the click sound come from
  // the router, which is why the sound count is 0 here and 1 at the end, not 2.
  ActivateMenuEntry(options);
  EXPECT_EQ(InjectedKeyPress, 'O');
  EXPECT_TRUE(near_.log.empty()) << "window 35 is not toggled by the entry itself";
  EXPECT_EQ(Clicks(), 0);
  // Carries the injected key into the key table, as the start of the next frame would. Without it
  // the router would find no press to act on.
  UpdateKeyStates();
  CNewUIHotKey router;
  EXPECT_FALSE(router.UpdateKeyEvent());
  EXPECT_EQ(near_.log, (Log{"toggle 35"}));
  EXPECT_EQ(Clicks(), 1);
}

// Four entries have no key, and the log follows their order in the list: "Comandos", "Buscar
// Party", "Abates" and "Passe de Batalha". As no router takes part, the entries play their own
// click, one each.
TEST_F(MenuTest, EntriesWithoutAKeyActThemselvesWithAClick) {
  const std::vector<MainMenuEntry>& entries = GetMainMenuEntries();
  for (const MainMenuEntry& e : entries)
    if (e.key == 0) ActivateMenuEntry(e);
  EXPECT_EQ(near_.log, (Log{"toggle 87", "party search", "toggle kill log", "toggle 125"}));
  EXPECT_EQ(Clicks(), 4);
  EXPECT_EQ(InjectedKeyPress, 0);
}

// The badge has two sources: for C it is the points left to distribute, for F and N the
// neighbours' notices. Listing only F must therefore leave N without one.
TEST_F(MenuTest, BadgesFollowTheFeatureNoticesAndThePointsToDistribute) {
  EXPECT_FALSE(HasMenuBadge('C', 0));
  attr.level_up_point = 3;
  EXPECT_TRUE(HasMenuBadge('C', 0));
  near_.notices = {'F'};
  EXPECT_TRUE(HasMenuBadge('F', 0));
  EXPECT_FALSE(HasMenuBadge('N', 0));
  EXPECT_FALSE(HasMenuBadge('O', 35)) << "other keys carry no badge";
}

// One click and its outcome. The open set holds the window numbers reported as open before the
// click, and expected lists the recorded calls in order. A refused click has taken false and an
// empty list.
struct ButtonCase {
  std::string name;
  int look;
  int button;  // 0..6, 7 collection, 8 party search
  std::set<unsigned> open;
  bool taken;
  Log expected;
};

class MenuButtonTest : public MenuTest, public ::testing::WithParamInterface<ButtonCase> {};

TEST_P(MenuButtonTest, ClickRules) {
  const ButtonCase& c = GetParam();
  // The look, the feature and the neighbours' answers are set before Frame() is first called, so
  // the window is created and clicked under the case's conditions.
  look = c.look;
  Feature(24, 1);
  near_.shopCanOpen = true;
  // Pending in every case, yet only the character button's row expects "quest event", so this also
  // checks that the other buttons leave the quest alone.
  near_.questPending = true;
  near_.open = c.open;
  CNewUIButton& b = c.button == 7 ? Frame().CollectionButton() : c.button == 8 ? Frame().PartySearchButton()
                                                                               : Frame().MenuButton(c.button);
  EXPECT_EQ(ClickOn(b), c.taken);
  EXPECT_EQ(near_.log, c.expected);
}

// The same button index can mean another window in another look: 4 toggles 34 in look 0 but 10 in
// look 2, and 5 toggles 128 in look 1 but 4 in look 3. Open windows matter too: with 7 open only
// the inventory button answers, with 29 open not even that one, and with 65 open the shop button
// closes instead of opening.
INSTANTIATE_TEST_SUITE_P(
    Looks, MenuButtonTest,
    ::testing::Values(
        ButtonCase{"Look0Inventory", 0, 2, {}, true, {"toggle 13"}},
        ButtonCase{"Look0CharacterAsksForTheQuestEvent", 0, 1, {}, true, {"toggle 16", "quest event"}},
        ButtonCase{"Look0Friends", 0, 3, {}, true, {"toggle 1"}},
        ButtonCase{"Look0WindowMenu", 0, 4, {}, true, {"toggle 34"}},
        ButtonCase{"Look0CashShopAsksToOpen", 0, 0, {}, true, {"shop 0"}},
        ButtonCase{"Look0CashShopClosesAnOpenShop", 0, 0, {65}, true, {"shop 1", "hide 65"}},
        ButtonCase{"Look0Collection", 0, 7, {}, true, {"show 122", "send chat /collection"}},
        ButtonCase{"Look0PartySearchClosesAnOpenParty", 0, 8, {3}, true, {"hide 3"}},
        ButtonCase{"Look0PartySearch", 0, 8, {}, true, {"party search"}},
        ButtonCase{"WithATradeOpenOnlyTheInventoryWorks", 0, 1, {7}, false, {}},
        ButtonCase{"WithATradeOpenTheInventoryWorks", 0, 2, {7}, true, {"toggle 13"}},
        ButtonCase{"ADialogueHoldsTheButtons", 0, 2, {29}, false, {}},
        ButtonCase{"Look1GuildOpensTheGuildManager", 1, 5, {}, true, {"toggle 128"}},
        ButtonCase{"Look1Party", 1, 6, {}, true, {"toggle 3"}},
        ButtonCase{"Look2WindowMenuIsTheCommandWindow", 2, 4, {}, true, {"toggle 10"}},
        ButtonCase{"Look3QuestButton", 3, 5, {}, true, {"toggle 4"}},
        ButtonCase{"Look3CashShop", 3, 0, {}, true, {"shop 0"}},
        ButtonCase{"Look5ButtonsTakeClicksUndrawn", 5, 2, {}, true, {"toggle 13"}}),
    test::CaseName());

// The buttons still exist in this look, but at (-500, -500) the pointer cannot reach them. The
// release at (700, 740) therefore comes back as true, not taken.
TEST_F(MenuTest, Look6ParksItsButtonsOffScreen) {
  look = 6;
  for (int i = 0; i <= 5; ++i) {
    EXPECT_EQ(Frame().MenuButton(i).GetX(), -500) << i;
    EXPECT_EQ(Frame().MenuButton(i).GetY(), -500) << i;
  }
  EXPECT_EQ(Frame().CollectionButton().GetX(), -500);
  MoveMouse(700, 740);
  GetKeyStateTable()[kKeyLeftButton] = kKeyRelease;
  EXPECT_TRUE(Frame().UpdateMouseEvent()) << "a click on the HUD art reaches no menu button";
  EXPECT_TRUE(near_.log.empty());
}

// Not taken is more than having no effect: the click is left for whatever else handles the mouse.
TEST_F(MenuTest, Look1FriendAndWindowMenuButtonsDoNothing) {
  look = 1;
  EXPECT_FALSE(ClickOn(Frame().MenuButton(3)));
  EXPECT_FALSE(ClickOn(Frame().MenuButton(4)));
  EXPECT_TRUE(near_.log.empty());
}

// Both clicks are taken and both sound, but the message is logged once, so a player who keeps
// clicking does not fill the chat.
TEST_F(MenuTest, TheFriendButtonAtLevelFiveTellsOnce) {
  attr.level = 5;
  EXPECT_TRUE(ClickOn(Frame().MenuButton(3)));
  EXPECT_TRUE(ClickOn(Frame().MenuButton(3)));
  EXPECT_EQ(near_.log, (Log{"chat 3 Level 6 or more for friends"}));
  EXPECT_EQ(Clicks(), 2);
}

// The normal image's row of a button: 2 while its window is open.
float NormalRow(const CNewUIButton& b) {
  // The picture's rows are stacked, so the source offset divided by the row height gives the row:
  // 82 / 41 = 2. The lookup with at() needs a normal state to exist, so tests of buttons without
  // art check for empty states instead.
  const ButtonImageState& s = b.ImageStates().at(kNewButtonNormal);
  return s.sv / s.sh;
}

TEST_F(MenuTest, SetMenuButtonStateFollowsTheWindowSystemsShowAndHide) {
  test::FakeClockSource clock(1000.0);
  // Takes the recorder out, so that Show and Hide act on the real window system.
  hud::SetHotKeyNeighbours(nullptr);
  ClientLogOpen(folder_.PathOf("QxError.log").c_str());
  CNewUISystem::Destroy();
  CNewUISystem::Create();
  CNewUISystem& system = *CNewUISystem::GetInstance();
  ASSERT_TRUE(system.LoadMainSceneInterface());
  // This is the window system's own frame, not the fixture's frame_, and the pointer is of no use
  // after Destroy below.
  CNewUIMainFrameWindow* frame = GetMainFrame();
  ASSERT_NE(frame, nullptr);
  EXPECT_EQ(NormalRow(frame->MenuButton(2)), 0);
  system.Show(13);
  EXPECT_EQ(NormalRow(frame->MenuButton(2)), 2) << "the inventory button shows pressed";
  // The pressed look also shifts the hover picture, to row 3: 3 * 41 = 123 units down the texture.
  EXPECT_EQ(frame->MenuButton(2).ImageStates().at(kNewButtonOver).sv / 41, 3);
  system.Hide(13);
  EXPECT_EQ(NormalRow(frame->MenuButton(2)), 0);
  system.Show(16);
  EXPECT_EQ(NormalRow(frame->MenuButton(1)), 2);
  // Index rules: 5 and 6 belong to other looks, above 6 nothing.
  frame->SetMenuButtonState(5, true);
  frame->SetMenuButtonState(6, true);
  frame->SetMenuButtonState(7, true);
  EXPECT_TRUE(frame->MenuButton(5).ImageStates().empty()) << "look 0 has no guild button";
  // The system goes down before the log is closed, while the log file's temporary folder still
  // exists. The recorder is then put back for the rest of the fixture's life.
  CNewUISystem::Destroy();
  ClientLogClose();
  hud::SetHotKeyNeighbours(&near_);
}

// Indices 5 and 6 take the pressed row here, while 0, 3 and 4 must not gain any image state:
// setting a state may not bring a button into a look that has no art for it.
TEST_F(MenuTest, Look1IgnoresTheCashShopFriendAndWindowMenuStates) {
  look = 1;
  CNewUIMainFrameWindow& frame = Frame();
  frame.SetMenuButtonState(6, true);
  EXPECT_EQ(NormalRow(frame.MenuButton(6)), 2);
  frame.SetMenuButtonState(5, true);
  EXPECT_EQ(NormalRow(frame.MenuButton(5)), 2) << "the pressed guild art";
  for (int i : {0, 3, 4}) {
    frame.SetMenuButtonState(i, true);
    EXPECT_TRUE(frame.MenuButton(i).ImageStates().empty()) << i;
  }
}

TEST_F(MenuTest, F10FlipsTheLookSixPanelAndAClickOnAnEntryRunsIt) {
  look = 6;
  CNewUIMainFrameWindow& frame = Frame();
  CNewUIHotKey router;
  // 0x79 is the virtual key code of F10. It is cleared after the router's pass so that the mouse
  // steps below do not run with the key still pressed.
  GetKeyStateTable()[0x79] = kKeyPress;
  EXPECT_FALSE(router.UpdateKeyEvent());
  GetKeyStateTable()[0x79] = kKeyNone;
  ASSERT_TRUE(frame.IsMainMenuOpen());
  EXPECT_EQ(Clicks(), 1) << "the menu clicks itself";
  // Built from the real entry count, as the cell positions depend on the number of rows.
  const MainMenuPanelGeometry g = MainMenuPanelFor(static_cast<int>(GetMainMenuEntries().size()));
  // Entry 3, "Comandos", toggles window 87 and closes the panel.
  MoveMouse(g.CellX(3) + 20, g.CellY(3) + 20);
  EXPECT_FALSE(TableClick([this] { return Windows().UpdateMouseEvent(); }));
  EXPECT_FALSE(frame.IsMainMenuOpen());
  EXPECT_EQ(near_.log, (Log{"toggle 87"}));
  // "Fechar" closes it again after a second F10.
  frame.ToggleMainMenu();
  // Choosing an entry closed the panel, so it was toggled open again; this click is on the close
  // button and must add nothing to the log.
  MoveMouse(g.ButtonX() + 10, g.ButtonY() + 5);
  EXPECT_FALSE(TableClick([this] { return Windows().UpdateMouseEvent(); }));
  EXPECT_FALSE(frame.IsMainMenuOpen());
}

// The open menu lies over a window of a higher layer (the options' 12.0
// over the HUD's 5.19), drawn after it, and takes the click on its tile: the
// window under it hears nothing. Off the menu the window hears the mouse
// again; with the menu closed the HUD keeps its layer.
TEST_F(MenuTest, TheOpenMenuOverAWindowTakesTheClickOnItsTileAndTheWindowHearsNothing) {
  look = 6;
  CNewUIMainFrameWindow& frame = Frame();
  Log log;
  windowtest::FakeWindow options{log, "options", 12.0f, 12.0f};
  options.mouseResult = false;  // the window takes every mouse it hears
  // The manager is handed a pointer to a local object, so it has to be removed before the test
  // returns; the fixture's manager lives longer.
  ASSERT_TRUE(Windows().AddUIObj(35, &options));
  frame.ToggleMainMenu();
  const MainMenuPanelGeometry g = MainMenuPanelFor(static_cast<int>(GetMainMenuEntries().size()));

  // Drawn: the HUD in its layer under the window, the menu after every window.
  draw.calls.clear();
  Windows().Render();
  for (const auto& q : draw.Quads()) EXPECT_NE(q.texture, kMainMenuTexture) << "the menu drawn under the window";
  EXPECT_EQ(log, Log{"options.render"});
  // Raised parts have a drawing pass of their own after the normal one. The quads were cleared
  // only before the first pass, so the menu's texture must be missing after Render and present
  // now.
  Windows().RenderRaised();
  bool menuDrawn = false;
  for (const auto& q : draw.Quads()) menuDrawn |= q.texture == kMainMenuTexture;
  EXPECT_TRUE(menuDrawn) << "the menu is drawn after the windows";
  // Drops the render entry, so that the empty log expected after the click proves the window heard
  // nothing.
  log.clear();

  // A press and its release on "Comandos": the tile's, once.
  MoveMouse(g.CellX(3) + 20, g.CellY(3) + 20);
  EXPECT_TRUE(Windows().IsPointerOnRaised());
  GetKeyStateTable()[kKeyLeftButton] = kKeyPress;
  EXPECT_FALSE(Windows().UpdateMouseEvent());
  // The press already makes the frame the active mouse object, although its layer of 5.19 is below
  // the window's 12.0. The entry runs once over press and release together.
  EXPECT_EQ(Windows().GetActiveMouseUIObj(), &frame);
  GetKeyStateTable()[kKeyLeftButton] = kKeyRelease;
  EXPECT_FALSE(Windows().UpdateMouseEvent());
  GetKeyStateTable()[kKeyLeftButton] = kKeyNone;
  EXPECT_EQ(near_.log, (Log{"toggle 87"}));
  EXPECT_FALSE(frame.IsMainMenuOpen());
  EXPECT_EQ(log, Log{}) << "the window under the menu heard the click";

  // Off the open menu the window hears the mouse.
  frame.ToggleMainMenu();
  MoveMouse(g.x + g.width + 20, g.y);
  EXPECT_FALSE(Windows().IsPointerOnRaised());
  EXPECT_FALSE(Windows().UpdateMouseEvent());
  EXPECT_EQ(log, Log{"options.mouse"});
  log.clear();

  // Closed, the menu raises nothing: the window goes first where the menu was.
  frame.ToggleMainMenu();
  MoveMouse(g.CellX(3) + 20, g.CellY(3) + 20);
  EXPECT_FALSE(Windows().IsPointerOnRaised());
  // The raised list is checked as well as the pointer, so a closed menu leaves no region behind
  // that could still claim the mouse.
  EXPECT_TRUE(Windows().RaisedParts().empty());
  EXPECT_FALSE(Windows().UpdateMouseEvent());
  EXPECT_EQ(log, Log{"options.mouse"});
  EXPECT_EQ(Windows().GetActiveMouseUIObj(), &options);
  Windows().RemoveUIObj(&options);
}

// The menu as its HTML document over the same window: the document takes
// the press itself (no drawn panel claims it from the HTML layer), and while
// the pointer lies on it the window under it hears nothing; its choice is
// acted on even with the pointer over that window.
TEST_F(MenuTest, TheMenusDocumentOverAWindowKeepsTheMouseFromItAndItsChoiceIsActedOn) {
  look = 6;
  CNewUIMainFrameWindow& frame = Frame();
  documenttest::RecordingHudDocumentHost host;
  host.enabledPanel = kMainMenuDocument;
  SetHudDocumentHost(&host);
  // Clears what an earlier document may have left, so the update below shows the panel on this
  // host and registers its handler there.
  ResetMainMenuDocument();
  Log log;
  windowtest::FakeWindow options{log, "options", 12.0f, 12.0f};
  options.mouseResult = false;
  ASSERT_TRUE(Windows().AddUIObj(35, &options));
  frame.ToggleMainMenu();
  ASSERT_TRUE(UpdateMainMenuDocument());
  ASSERT_TRUE(host.visible.count(kMainMenuDocument));

  MoveMouse(500, 300);
  host.pointerOn.insert(kMainMenuDocument);
  EXPECT_FALSE(Windows().IsPointerOnRaised()) << "a press on the document is the HTML layer's";
  EXPECT_FALSE(Windows().UpdateMouseEvent());
  EXPECT_EQ(log, Log{}) << "the window under the document heard the mouse";
  ASSERT_TRUE(host.lastHandler);
  // The page sends its choice as an array holding the entry's index: [3] is "Comandos", the entry
  // that toggles 87 in the drawn menu too.
  Json::Value tile(Json::arrayValue);
  tile.append(3);
  host.lastHandler("Select", tile);
  EXPECT_FALSE(Windows().UpdateMouseEvent());
  EXPECT_EQ(near_.log, (Log{"toggle 87"}));
  EXPECT_FALSE(frame.IsMainMenuOpen());
  EXPECT_EQ(log, Log{});

  // Closed, the window hears the mouse again.
  host.pointerOn.clear();
  EXPECT_FALSE(Windows().UpdateMouseEvent());
  EXPECT_EQ(log, Log{"options.mouse"});
  Windows().RemoveUIObj(&options);
  // The document state and the host pointer are global while the host is a local, so both are let
  // go before it is destroyed.
  ResetMainMenuDocument();
  SetHudDocumentHost(nullptr);
}

TEST_F(MenuTest, AClickOnTheLetterToastOpensTheFriendWindowWithF) {
  look = 6;
  CNewUIMainFrameWindow& frame = Frame();
  ASSERT_TRUE(kittest::LoadTestTexture(kNotificationTexture, 256, 128));
  // The notification is global state; starting from an empty one makes the posted letter the only
  // toast.
  GetLetterNotification() = LetterNotificationState{};
  PostLetterNotification("Ragnar", "Hello");
  MoveMouse(80, 40);
  EXPECT_FALSE(TableClick([&frame] { return frame.UpdateMouseEvent(); })) << "the toast takes the click";
  EXPECT_EQ(InjectedKeyPress, 'F');
  EXPECT_EQ(GetLetterNotification().letterStamp, 0u);
  EXPECT_EQ(Clicks(), 1);
  // No UpdateKeyStates runs here to take up the injected key, so it is cleared by hand, or the F
  // could reach a later test.
  InjectedKeyPress = 0;
  GetLetterNotification() = LetterNotificationState{};
}

TEST_F(MenuTest, EscapeClosesTheRoomListBeforeTheMainMenuThenReachesTheHotKeys) {
  look = 6;
  CNewUIMainFrameWindow& frame = Frame();
  frame.ToggleMainMenu();
  ASSERT_TRUE(frame.IsMainMenuOpen());
  GetRoomSwitchState().roomListOpen = true;
  // Opening the menu may already have sounded, so the closes are counted from here: one click for
  // the room list and one for the menu.
  const int clicks = Clicks();
  // The table is not advanced between the calls, so all three see the same Escape press. One call
  // closes one thing at most, and only the third lets the key through.
  GetKeyStateTable()[0x1B] = kKeyPress;
  EXPECT_FALSE(frame.UpdateKeyEvent());
  EXPECT_FALSE(GetRoomSwitchState().roomListOpen) << "the room list closes first";
  EXPECT_TRUE(frame.IsMainMenuOpen());
  EXPECT_FALSE(frame.UpdateKeyEvent());
  EXPECT_FALSE(frame.IsMainMenuOpen());
  EXPECT_EQ(Clicks(), clicks + 2);
  EXPECT_TRUE(frame.UpdateKeyEvent()) << "with both closed Escape goes on to the item hot keys";
  GetKeyStateTable()[0x1B] = kKeyNone;
}

TEST_F(MenuTest, ThePanelDrawsItsCellsAndTheHoveredEntry) {
  look = 6;
  CNewUIMainFrameWindow& frame = Frame();
  frame.ToggleMainMenu();
  const MainMenuPanelGeometry g = MainMenuPanelFor(16);
  EXPECT_EQ(g.x, (1024 - 272) / 2);
  EXPECT_EQ(g.height, 45 * 4 + 48);
  // With 4 rows the height is 45 * 4 + 48 = 228, so y is (768 - 228) / 2 - 50 = 220, and the lower
  // limit of 19 does not come into play.
  EXPECT_EQ(g.y, std::max(19.0f, (768 - g.height) / 2 - 50));
  MoveMouse(g.CellX(6) + 5, g.CellY(6) + 5);
  // Cleared so that the searches below see only what the panel draws. Entry 6 is "Party", which
  // ties the hovered index to the gold label.
  draw.calls.clear();
  text.calls.clear();
  frame.RenderMainMenuPanel();
  EXPECT_EQ(frame.HoveredMenuEntry(), 6);
  bool hoveredIcon = false;
  for (const auto& q : draw.Quads())
    if (q.texture == kMainMenuTexture && q.w == 29 && q.x == g.CellX(6) + 11.5f) hoveredIcon = true;
  EXPECT_TRUE(hoveredIcon) << "the hovered entry's icon grows to 29 units";
  bool title = false, party = false;
  for (const auto& t : text.calls) {
    title |= t.text == "Menu Principal (F10)";
    party |= t.text == "Party" && t.textColor == HudColor(255, 210, 120, 255);
  }
  EXPECT_TRUE(title);
  EXPECT_TRUE(party) << "the hovered label is gold";
}

}  // namespace hud_menu_test
}  // namespace qx::ui::hud

namespace qx::ui::hud {
namespace hud_menu_test {

// The window system's own key pass reaches the router, the lowest of its
// windows: O opens the options window, F1 the help, Esc the system menu.
TEST_F(MenuTest, TheWindowSystemsKeyPassReachesTheRouter) {
  test::FakeClockSource clock(1000.0);
  hud::SetHotKeyNeighbours(nullptr);
  ClientLogOpen(folder_.PathOf("QxError.log").c_str());
  CNewUISystem::Destroy();
  CNewUISystem::Create();
  CNewUISystem& system = *CNewUISystem::GetInstance();
  ASSERT_TRUE(system.LoadMainSceneInterface());
  // Runs one frame with a single key pressed. The whole table is cleared before and after, so no
  // earlier key is mixed in and none stays down for the next call.
  const auto press = [&](int vk) {
    GetKeyStateTable().fill(kKeyNone);
    GetKeyStateTable()[static_cast<size_t>(vk)] = kKeyPress;
    system.Update();
    GetKeyStateTable().fill(kKeyNone);
  };
  press('O');
  EXPECT_TRUE(system.IsVisible(35));
  // Closed before the next key, so that the open window has no part in how that key is handled.
  system.Hide(35);
  press(0x70);
  EXPECT_TRUE(system.IsVisible(36));
  system.Hide(36);
  // Shows that no box is open yet, so the one found after Escape can only come from that key.
  EXPECT_TRUE(CNewUIMessageBoxMng::GetInstance().IsEmpty());
  press(0x1B);
  EXPECT_FALSE(CNewUIMessageBoxMng::GetInstance().IsEmpty()) << "the system menu opened";
  // The message boxes belong to a manager with its own single instance, so the system menu is
  // deleted explicitly before the window system is destroyed.
  CNewUIMessageBoxMng::GetInstance().DeleteAllMsgBoxes();
  CNewUISystem::Destroy();
  ClientLogClose();
  hud::SetHotKeyNeighbours(&near_);
}

}  // namespace hud_menu_test
}  // namespace qx::ui::hud
