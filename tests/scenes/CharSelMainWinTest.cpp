// The selection window's behaviour: enabled buttons and the creation window
// for an empty roster, click and double-click selection, the Enter key and
// its blockers, the delete popups with the guild test first, the notice flag
// and the HTML panel switch.
#include <gtest/gtest.h>

#include "scenes/SceneState.h"
#include "text/GlobalText.h"
#include "scenes/UIMng.h"
#include "scenes/character/CharSelMainWin.h"
#include "tests/scenes/CharacterSceneTestSupport.h"

namespace qx::scenes {
namespace charsel_main_win_test {

using charscenetest::CharacterSceneFixture;
using charscenetest::Listed;

// The tests list characters with ListAndOpen, drive the window with made-up clicks and keys, and
// read the outcome from SelectedCharacterSlot, CurrentSceneId, the message window's code and the
// calls recorded in services_. Much of that is global and survives from one table row to the next,
// which is why the loops that list characters start with ResetScene and why the tests put back the
// switches they change.
class CharSelMainWinTest : public CharacterSceneFixture {};

// The values are slot, name, level, class byte, control byte and guild byte. A guild byte of 255
// stands for no membership, as the delete test shows with 128 against 255.
constexpr Listed kAlda{0, "Alda", 120, 0x00, 0, 255};
constexpr Listed kBrenn{1, "Brenn", 45, 0x20, 0, 255};

TEST_F(CharSelMainWinTest, ButtonsFollowTheRosterAndTheSelectionAndAnEmptyRosterOpensCreationAtOnce) {
  // creationOpened counts openings per button refresh and is doubled in the check. One flag covers
  // enter and delete because both need a selected character, while create needs a free slot among
  // the five shown.
  struct Case {
    const char* why;
    std::vector<Listed> roster;
    int selected;
    bool create, enterAndDelete;
    int creationOpened;
  };
  const Case cases[] = {
      {"an empty roster: creation opens, nothing to enter", {}, -1, true, false, 1},
      {"two characters, none selected", {kAlda, kBrenn}, -1, true, false, 0},
      {"two characters, one selected", {kAlda, kBrenn}, 1, true, true, 0},
      {"five characters: no free slot",
       {kAlda, kBrenn, {2, "C", 1, 0, 0, 255}, {3, "D", 1, 0, 0, 255}, {4, "E", 1, 0, 0, 255}},
       0,
       false,
       true,
       0},
      {"a character beyond the five shown slots leaves them free", {{7, "Far", 1, 0, 0, 255}}, -1, true, false, 1},
  };
  for (const Case& c : cases) {
    ResetScene();
    flow_.creationOpened = 0;
    ListAndOpen(c.roster);
    SelectedCharacterSlot = c.selected;
    flow_.selection.RefreshSelectionButtons();
    EXPECT_EQ(flow_.selection.Button(kCharSelCreate).enabled != 0, c.create) << c.why;
    EXPECT_EQ(flow_.selection.Button(kCharSelEnter).enabled != 0, c.enterAndDelete) << c.why;
    EXPECT_EQ(flow_.selection.Button(kCharSelDelete).enabled != 0, c.enterAndDelete) << c.why;
    // Once by the window manager's set-up, once by the refresh above.
    EXPECT_EQ(flow_.creationOpened, 2 * c.creationOpened) << c.why;
  }
}

TEST_F(CharSelMainWinTest, ClickSelectsARowDoubleClickEntersAndClicksOnEmptyRowsOpenCreation) {
  ListAndOpen({kAlda, kBrenn});
  world::CInput& input = world::CInput::GetInstance();
  // Clicks far apart in time, until the double click below.
  input.doubleClickMs = 1.0;
  ClickRow(1);
  EXPECT_EQ(SelectedCharacterSlot, 1);
  EXPECT_EQ(HighlightedCharacterSlot, 1);
  // Take empties the record as it returns it, so each check sees only the calls made since the one
  // before.
  EXPECT_EQ(services_.Take(), (std::vector<std::string>{"PlaceRosterCharacters 1"}));
  EXPECT_NE(flow_.selection.Button(kCharSelEnter).enabled, 0);

  ClickRow(1);
  EXPECT_TRUE(services_.Take().empty()) << "a click on the selected row changes nothing";

  // A double click on another row: its first click selects, its second enters.
  input.doubleClickMs = world::CInput::kDefaultDoubleClickMs;
  ClickRow(0);
  EXPECT_EQ(SelectedCharacterSlot, 0);
  // This press follows the ClickRow above within the default interval and so counts as the second
  // click. The assertion makes sure that a double click was really formed before the window is
  // asked to react to it.
  PointAtRow(0, true);
  ASSERT_NE(world::CInput::GetInstance().left.doubleClicked, 0);
  flow_.selection.UpdateWhileActive(16.0);
  EXPECT_EQ(world::CInput::GetInstance().left.doubleClicked, 0) << "the window takes the double click";
  EXPECT_EQ(CurrentSceneId, kSceneLoading);
  // The order is part of the comparison: the first click places the figures, and entering copies
  // the character to the hero before the login scene's assets are released.
  EXPECT_EQ(services_.Take(), (std::vector<std::string>{"PlaceRosterCharacters 0", "CopyToHero 120 0 0 Alda",
                                                        "ReleaseLoginSceneAssets"}));

  // An empty row opens creation while a slot is free.
  CurrentSceneId = kSceneCharacterSelect;
  flow_.creationOpened = 0;
  input.doubleClickMs = 1.0;
  ClickRow(3);
  EXPECT_EQ(flow_.creationOpened, 1);
  EXPECT_EQ(SelectedCharacterSlot, 0) << "an empty row is never selected";
  // Switched off by hand while slots 2 to 4 are still free, which shows that an empty row goes by
  // the button's state and not by a count of free slots.
  flow_.selection.Button(kCharSelCreate).enabled = 0;
  ClickRow(3);
  EXPECT_EQ(flow_.creationOpened, 1) << "not while the create button is off";
  input.doubleClickMs = world::CInput::kDefaultDoubleClickMs;
}

TEST_F(CharSelMainWinTest, EnterKeyEntersOnlyWithASelectionNoTextFieldAndNoDialog) {
  struct Case {
    const char* why;
    int selected;
    bool textFocus, creationShown, enters;
  };
  const Case cases[] = {
      {"a selection and nothing in the way", 1, false, false, true},
      {"no selection", -1, false, false, false},
      {"a text field owns the keyboard", 1, true, false, false},
      {"the creation window is shown", 1, false, true, false},
  };
  for (const Case& c : cases) {
    ResetScene();
    ListAndOpen({kAlda, kBrenn});
    SelectedCharacterSlot = c.selected;
    flow_.selection.RefreshSelectionButtons();
    CWin* make = flow_.Window(LoginFlowWindow::kCharMake);
    if (c.creationShown) CUIMng::GetInstance().ShowWin(make);
    world::CInput::GetInstance().textInputFocus = c.textFocus ? 1 : 0;
    // The first row of the table ends in kSceneLoading and the check below reads this global, so
    // it is set back before each key press.
    CurrentSceneId = kSceneCharacterSelect;
    PressKey(13);
    flow_.selection.UpdateWhileActive(16.0);
    // Released after the update, so that the next row's press is a new one and not a key still
    // held.
    ReleaseKey(13);
    world::CInput::GetInstance().textInputFocus = 0;
    EXPECT_EQ(CurrentSceneId == kSceneLoading, c.enters) << c.why;
    if (c.creationShown) CUIMng::GetInstance().HideWin(make);
  }
}

TEST_F(CharSelMainWinTest, DeleteAsksTheGuildFirstThenTheControlByteThenTheQuestionWithTheName) {
  struct Case {
    const char* why;
    uint8_t control, guild;
    int popup;
    const char* line;  // the question's own text, the name in its place; nullptr: not looked at
  };
  // The first row has both a guild value and a refusing control bit, so it can only give the guild
  // popup if the guild is tested first. The next two rows show that 0x02 and 0x10 each refuse on
  // their own.
  const Case cases[] = {
      {"a guild member, even with a refusing control bit", 0x02, 128, kPopupDeleteInGuild, nullptr},
      {"control bit 0x02", 0x02, 255, kPopupDeleteRefused, nullptr},
      {"control bit 0x10", 0x10, 255, kPopupDeleteRefused, nullptr},
      {"free to delete: the question", 0x00, 255, kPopupDeleteQuestion, "Deseja apagar Alda?"},
  };
  text::SetGlobalText(1712, "Deseja apagar %s?");
  for (const Case& c : cases) {
    ResetScene();
    ListAndOpen({{0, "Alda", 120, 0, c.control, c.guild}});
    SelectedCharacterSlot = 0;
    flow_.selection.RequestDeleteSelected();
    EXPECT_EQ(CUIMng::GetInstance().MsgWin().Code(), c.popup) << c.why;
    if (c.line != nullptr) {
      EXPECT_STREQ(CUIMng::GetInstance().MsgWin().Line1(), c.line) << c.why;
    }
    CUIMng::GetInstance().MsgWin().Show(false);
  }
  ResetScene();
  ListAndOpen({kAlda});
  // Nobody is listed in slot 3. The message window may still hold the code of the last popup, so
  // the check compares with the code read beforehand and not with a fixed value.
  SelectedCharacterSlot = 3;
  const int before = CUIMng::GetInstance().MsgWin().Code();
  flow_.selection.RequestDeleteSelected();
  EXPECT_EQ(CUIMng::GetInstance().MsgWin().Code(), before) << "an empty selected slot asks nothing";
  EXPECT_FALSE(CUIMng::GetInstance().MsgWin().IsShown());
  text::ClearGlobalTexts();
}

TEST_F(CharSelMainWinTest, NoticeFlagAndThePanelSwitch) {
  // The notice comes from Noted's control byte 0x10, a bit that also refuses deletion. One such
  // character in the list is enough, and it does not have to be selected.
  ListAndOpen({kAlda, {1, "Noted", 10, 0, 0x10, 255}});
  EXPECT_TRUE(flow_.selection.NoticeShown());
  ResetScene();
  ListAndOpen({kAlda});
  EXPECT_FALSE(flow_.selection.NoticeShown());

  CharSelectPanelEnabled() = true;
  // The buttons take up the switch in Show, so Show(true) follows the assignment here and again
  // after the switch is turned off.
  flow_.selection.Show(true);
  for (int b = 0; b < 4; ++b) EXPECT_FALSE(flow_.selection.Button(b).IsShown()) << b;
  ClickRow(0);
  EXPECT_EQ(SelectedCharacterSlot, -1) << "the panel handles the input";
  SelectRosterSlot(0);
  EXPECT_EQ(SelectedCharacterSlot, 0) << "the panel's own selection call still works";
  CharSelectPanelEnabled() = false;
  flow_.selection.Show(true);
  for (int b = 0; b < 4; ++b) EXPECT_TRUE(flow_.selection.Button(b).IsShown()) << b;
}

// While the HTML panel stands in for the window nothing of it is drawn: its
// classic rows and buttons hold no pointer, so the scene's figures under
// them are the pointer's; with the classic drawing they hold it as before.
TEST_F(CharSelMainWinTest, TheClassicRowsAndButtonsHoldThePointerOnlyWhileTheyAreDrawn) {
  ListAndOpen({kAlda, kBrenn});
  CUIMng& manager = CUIMng::GetInstance();
  struct Case {
    const char* why;
    bool panel;
    bool onWindow;
  };
  const Case cases[] = {{"the classic drawing", false, true}, {"the HTML panel in its place", true, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    CharSelectPanelEnabled() = c.panel;
    flow_.selection.Show(true);
    manager.ShowWin(&flow_.selection);
    const CButton& create = flow_.selection.Button(kCharSelCreate);
    // An occupied row, an empty row and the middle of the create button; the 4 pixels added to the
    // rows' corners keep the pointer off their edges.
    const int spots[][2] = {
        {static_cast<int>(flow_.selection.GetRosterRowRect(0).x + 4), static_cast<int>(flow_.selection.GetRosterRowRect(0).y + 4)},
        {static_cast<int>(flow_.selection.GetRosterRowRect(3).x + 4), static_cast<int>(flow_.selection.GetRosterRowRect(3).y + 4)},
        {static_cast<int>(create.Left() + create.Width() / 2), static_cast<int>(create.Top() + create.Height() / 2)},
    };
    for (const auto& spot : spots) {
      SCOPED_TRACE(testing::Message() << spot[0] << "," << spot[1]);
      Frame(spot[0], spot[1], false);
      EXPECT_EQ(flow_.selection.CursorInWin(kWinAreaWhole), c.onWindow);
      // CursorInWin is asked right after the pointer moved, while the manager's CursorOnWindow is
      // read only after its update; both must give the same answer.
      manager.Update(16.0);
      EXPECT_EQ(manager.CursorOnWindow(), c.onWindow);
    }
  }
  // The switch is global; left on, it would make the classic rows ignore the clicks of later
  // tests.
  CharSelectPanelEnabled() = false;
}

}  // namespace charsel_main_win_test
}  // namespace qx::scenes
