// The quest book window (127) over the window system, drawn on the recording
// layer and driven by a scripted mouse on the fake clock: the rows it draws
// and the scroll it clamps, points quests, the action button's states, the
// pin's pacing, clicks on rows, headers and filters, the wheel areas, the
// right click kept from the world, the list's drag, and Escape in NPC mode.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "app/InputState.h"
#include "app/Preferences.h"
#include "platform/ClientLogFile.h"
#include "platform/VirtualKeys.h"
#include "tests/support/FakeClockSource.h"
#include "tests/support/TempGameFolder.h"
#include "tests/ui/KitTestSupport.h"
#include "tests/ui/ScopedHudLook.h"
#include "tests/ui/SentRequestCapture.h"
#include "ui/hud/TopBar.h"
#include "tools/writers/QuestSystemFrameWriter.h"
#include "ui/NewUISystem.h"
#include "ui/quest/NewUIQuestSystem.h"
#include "ui/quest/QuestSystemState.h"

namespace qx::ui::quest {
namespace quest_system_window_test {

using test::QuestEntryFields;

// One quest action request as read back from the wire. The tests pin down the codes: 1 asks for a
// quest's detail, 2 accepts, 4 abandons and 5 toggles the pin, each with the quest id as value; 6
// with value 0 leaves the NPC's list.
struct SentAction {
  uint8_t action;
  int32_t value;
  // Lets EXPECT_EQ compare whole vectors, so order, count and both fields are checked at once.
  bool operator==(const SentAction&) const = default;
};

// With the defaults the quest falls under the "General" header and its row carries the "[Main]"
// tag, so Entry(3, kQuestActive) is drawn as "[Main] Quest 3".
QuestEntryFields Entry(int32_t id, uint8_t state, uint16_t world = 0xFFFF, uint8_t category = 0) {
  QuestEntryFields q;
  q.questId = id;
  q.state = state;
  q.world = world;
  q.category = category;
  q.name = "Quest " + std::to_string(id);
  return q;
}

class QuestWindowTest : public kittest::KitFixture {
 protected:
  // The order matters: the clock, the request capture and a blank quest state stand before the
  // window exists, and the window is registered before Create() so that the system can build it.
  // The language is fixed because the tests compare English texts.
  void SetUp() override {
    keptLanguage_ = client::g_Preferences.LanguageCode;
    client::g_Preferences.LanguageCode = "Eng";
    clock_ = std::make_unique<test::FakeClockSource>();
    capture_ = std::make_unique<uitest::SentRequestCapture>();
    GetQuestSystemState() = QuestSystemState{};
    ClientLogOpen(folder_.PathOf("QxError.log").c_str());
    // The window system is a single shared instance, so anything an earlier test left is dropped
    // before this window is registered.
    CNewUISystem::Destroy();
    RegisterQuestSystemWindow();
    CNewUISystem::Create();
    ASSERT_TRUE(CNewUISystem::GetInstance()->LoadMainSceneInterface());
    // The size counts: the atlas checks multiply u and v by 2048 to get back to texels.
    ASSERT_TRUE(kittest::LoadTestTexture(kQuestSystemTexture, 2048, 2048));
    window_ = GetQuestSystemWindow();
    ASSERT_NE(window_, nullptr);
    System().Show(kQuestSystemWindowId);
    ASSERT_TRUE(window_->IsVisible());
    // Throws away whatever start-up and showing the window sent, so the first Actions() of a test
    // returns that test's own requests.
    Actions();
  }
  // The window system goes first, while the state, texture, capture and clock the window works
  // with are still there. The maker is taken out as well, so that later tests do not inherit this
  // window.
  void TearDown() override {
    CNewUISystem::Destroy();
    SetWindowMaker(kQuestSystemWindowId, nullptr);
    assets::CGlobalBitmap::GetInstance().UnloadImage(kQuestSystemTexture, true);
    ClientLogClose();
    GetQuestSystemState() = QuestSystemState{};
    capture_.reset();
    clock_.reset();
    client::g_Preferences.LanguageCode = keptLanguage_;
  }
  static CNewUISystem& System() { return *CNewUISystem::GetInstance(); }
  static QuestSystemState& State() { return GetQuestSystemState(); }
  // Goes through a real list frame and its receiver instead of writing the state, so the parsing
  // is exercised too. An npcMode of 1 makes it the list of one NPC.
  static void List(const std::vector<QuestEntryFields>& quests, uint8_t npcMode = 0) {
    const test::Bytes frame = test::MakeQuestListFrame(0, quests, npcMode);
    ReceiveQuestList(frame.data(), static_cast<int>(frame.size()));
  }
  static void Detail(const test::QuestDetailFields& detail) {
    const test::Bytes frame = test::MakeQuestDetailFrame(detail);
    ReceiveQuestDetail(frame.data(), static_cast<int>(frame.size()));
  }
  // Returns what was sent since the last call and moves taken_ past it, so every call also resets
  // the count. A request that does not read as a quest action fails the test.
  std::vector<SentAction> Actions() {
    std::vector<SentAction> out;
    const std::vector<test::Bytes> all = capture_->Sent();
    for (size_t i = taken_; i < all.size(); ++i) {
      SentAction sent{};
      EXPECT_TRUE(test::ReadQuestActionRequest(all[i], sent.action, sent.value));
      out.push_back(sent);
    }
    taken_ = all.size();
    return out;
  }
  // Moves to the point inside the window and presses the left button for one
  // frame; what the window answered.
  bool Press(int x, int y) {
    // Coordinates are relative to the window, which keeps the tests independent of where it is
    // centred.
    MoveMouse(static_cast<float>(window_->X() + x), static_cast<float>(window_->Y() + y));
    LeftFrame(true);
    const bool passed = window_->UpdateMouseEvent();
    // The button is let go without another window update, so the window has not yet seen the
    // release when Press returns. The drag test builds on this.
    LeftFrame(false);
    return passed;
  }
  bool Wheel(int x, int y, int steps) {
    MoveMouse(static_cast<float>(window_->X() + x), static_cast<float>(window_->Y() + y));
    // The steps are left in the global on purpose: a test reads them afterwards to see whether the
    // window consumed them.
    client::WheelSteps = steps;
    return window_->UpdateMouseEvent();
  }
  void Draw() {
    // Without clearing, Drew() and SpritesAt() would also find calls of earlier frames, and checks
    // that something is gone would fail.
    draw.calls.clear();
    text.calls.clear();
    window_->Render();
  }
  // Matches the whole string: "Quest 3" does not find "[Main] Quest 3".
  bool Drew(const std::string& s) const {
    return std::any_of(text.calls.begin(), text.calls.end(), [&](const kittest::TextCall& c) { return c.text == s; });
  }
  // The pointer leads into the recorded calls and dies with the next Draw().
  const kittest::TextCall* TextOf(const std::string& s) const {
    for (const kittest::TextCall& c : text.calls)
      if (c.text == s) return &c;
    return nullptr;
  }
  // The atlas quads of the drawn size at the point relative to the window.
  int SpritesAt(float x, float y, float w, float h) const {
    // Counts instead of stopping at the first hit, so an expected 1 also rules out a double draw.
    // Exact float comparison works because the layout uses whole units.
    int found = 0;
    for (const kittest::DrawCall& c : draw.Quads())
      if (c.texture == kQuestSystemTexture && c.x == static_cast<float>(window_->X()) + x &&
          c.y == static_cast<float>(window_->Y()) + y && c.w == w && c.h == h)
        ++found;
    return found;
  }
  // For checks on alpha and texture coordinates. It takes the first bitmap of that place and size
  // whatever its texture, and the pointer is good until the next Draw().
  const kittest::DrawCall* SpriteAt(float x, float y, float w, float h) const {
    for (const kittest::DrawCall& c : draw.calls)
      if (c.kind == "bitmap" && c.x == static_cast<float>(window_->X()) + x &&
          c.y == static_cast<float>(window_->Y()) + y && c.w == w && c.h == h)
        return &c;
    return nullptr;
  }

  std::unique_ptr<test::FakeClockSource> clock_;
  std::unique_ptr<uitest::SentRequestCapture> capture_;
  test::TempGameFolder folder_;
  // Not owned: the window system holds the window, and the pointer dangles after Destroy().
  CNewUIQuestSystem* window_ = nullptr;
  // How many captured requests Actions() has already handed out.
  size_t taken_ = 0;
  std::string keptLanguage_;
};

// On a screen too low for the window to stand centred above the HUD it
// reaches the screen's top; under the look-6 top bar it starts below the bar.
TEST_F(QuestWindowTest, OnALowScreenTheWindowStartsUnderTheTopBar) {
  client::UiMetrics low{800.0f, 600.0f};  // the sample game's window
  client::RegisterUiMetrics(&low);
  window_->UpdatePosition();
  // Without this precondition the check under look 6 would prove nothing, as the window might
  // stand below the bar anyway.
  ASSERT_LT(window_->Y(), hud::kBelowTopBarY) << "the screen of the test is low enough to reach the top";
  const int x = window_->X();
  const kittest::ScopedHudLook look(6);
  window_->UpdatePosition();
  EXPECT_EQ(window_->Y(), hud::kBelowTopBarY);
  EXPECT_EQ(window_->X(), x) << "still centred";
  // The metrics were registered by address and live on this stack frame, so they must be taken out
  // before the test returns.
  client::UnregisterUiMetrics(&low);
}

TEST_F(QuestWindowTest, TheListDrawsSeventeenRowsAndClampsItsScroll) {
  std::vector<QuestEntryFields> quests;
  for (int i = 1; i <= 19; ++i) quests.push_back(Entry(i, kQuestActive));
  List(quests);  // one header and 19 quests: 20 rows
  // Deliberately past the end: 20 rows less 17 visible ones allow 3 at most. Row 0 is the header,
  // so row 3, the first one shown, is quest 3.
  State().listScroll = 10;
  Draw();
  EXPECT_EQ(State().listScroll, 3) << "clamped to rows - 17";
  EXPECT_TRUE(Drew("[Main] Quest 3")) << "the first row after the scroll";
  EXPECT_FALSE(Drew("General")) << "the header is scrolled away";
  EXPECT_EQ(SpritesAt(284, 57, 10, 10), 1) << "the list's scroll bar";
  // The 17 rows of 15 units make a bar of 255: 10 for the top piece, 211 of travel, 24 for the
  // thumb, and 10 left at the bottom.
  EXPECT_EQ(SpritesAt(284, 67 + 211, 10, 24), 1) << "the thumb at the end of its track";
  EXPECT_EQ(SpritesAt(0, 0, 670, 428), 1) << "the window from the atlas";

  List({Entry(1, kQuestActive), Entry(2, kQuestNew)});
  Draw();
  EXPECT_EQ(State().listScroll, 0);
  EXPECT_EQ(SpritesAt(284, 57, 10, 10), 0) << "no scroll bar for three rows";
  const kittest::TextCall* badge = TextOf("NEW");
  ASSERT_NE(badge, nullptr);
  EXPECT_EQ(badge->x, window_->X() + 206);
  // A row's top is 57 + 15 * row, and the pin sits 2 below it. Row 0 is the header, so the two
  // quests are rows 1 and 2.
  EXPECT_EQ(SpritesAt(266, 57 + 15 + 2, 10, 11), 1) << "the active quest's pin";
  EXPECT_EQ(SpritesAt(266, 57 + 30 + 2, 10, 11), 0) << "a new quest has no pin";
}

TEST_F(QuestWindowTest, HintsCounterAndNpcLine) {
  Draw();
  EXPECT_TRUE(Drew("No quests available right now."));
  EXPECT_FALSE(Drew("Choose a quest from the list.")) << "no hint in the pane without quests";
  // One Daily quest in an NPC's list. Hiding its category empties the list, yet the counter below
  // still counts it.
  List({Entry(1, kQuestActive, 0xFFFF, 2)}, 1);
  State().categoryFilter[2] = 0;
  Draw();
  EXPECT_TRUE(Drew("No quests in this filter."));
  EXPECT_TRUE(Drew("Choose a quest from the list."));
  EXPECT_TRUE(Drew("Quest Count: 1 / 30"));
  const kittest::TextCall* npc = TextOf("This NPC's quests");
  ASSERT_NE(npc, nullptr);
  EXPECT_EQ(npc->y, TextOf("Quest Count: 1 / 30")->y) << "the counter and the NPC line share a line";
}

TEST_F(QuestWindowTest, DetailTitleSubtitleButtonAndScrollBar) {
  QuestEntryFields points = Entry(5, kQuestReady, 0xFFFF, 7);
  // Set on the list entry alone; the detail frame below gives no repeat kind, and the subtitle
  // still ends in "One-time · fixed points".
  points.repeatKind = 0x82;
  List({points});
  test::QuestDetailFields detail;
  detail.questId = 5;
  detail.state = kQuestReady;
  detail.category = 7;
  detail.turnInAtNpc = 1;
  detail.name = "Old letters";
  // Three rewards but one item among them, so exactly one model is expected: group 14, number 13
  // gives type 14 * 512 + 13 = 7181.
  detail.rewards.resize(3);
  detail.rewards[2].type = 5;
  detail.rewards[2].value1 = 14;
  detail.rewards[2].value2 = 13;
  Detail(detail);
  // Puts the pointer over the action button, so the dimmed look is checked where a hover highlight
  // could have replaced it.
  MoveMouse(static_cast<float>(window_->X() + 330), static_cast<float>(window_->Y() + 390));
  Draw();
  EXPECT_EQ(SpritesAt(302, 49, 355, 328), 1);
  const kittest::DrawCall* pane = SpriteAt(302, 49, 355, 328);
  ASSERT_NE(pane, nullptr);
  // The coordinates are inset by half a texel; taking 0.5 off gives the pane's corner in the
  // atlas, here (0, 690).
  EXPECT_NEAR(pane->u * 2048.0f - 0.5f, 0.0f, 0.01f) << "a category 7 detail uses the first pane";
  EXPECT_NEAR(pane->v * 2048.0f - 0.5f, 690.0f, 0.01f);
  EXPECT_TRUE(Drew("Main  ·  General  ·  One-time · fixed points"));
  EXPECT_TRUE(Drew("[Points] Quest 5")) << "a points quest's row";
  const kittest::DrawCall* button = SpriteAt(316, 386, 108, 20);
  ASSERT_NE(button, nullptr);
  EXPECT_FLOAT_EQ(button->alpha, 0.45f) << "dimmed: the quest is turned in at the NPC";
  const kittest::TextCall* caption = TextOf("Complete Quest");
  ASSERT_NE(caption, nullptr);
  EXPECT_EQ(caption->textColor, 0xFF8C8C8Cu);
  ASSERT_EQ(window_->RewardModels().size(), 1u) << "the item reward's model";
  EXPECT_EQ(window_->RewardModels()[0].itemType, 14 * 512 + 13);
  EXPECT_EQ(SpritesAt(643, 115, 10, 10), 0) << "10 lines need no scroll bar";

  detail.atQuestNpc = 1;
  detail.description = std::string(19, 'x');
  // Ten text lines and their spacer make 11, then come one more spacer, the reward header, and a
  // line with a spacer for each of three rewards: 11 + 1 + 1 + 6 = 19, the most that fits without
  // scrolling.
  for (int i = 0; i < 9; ++i) detail.description += "\nline";
  Detail(detail);  // 10 lines of text and a spacer, then 1 + 1 + 6: 19 lines
  Draw();
  EXPECT_EQ(State().detailLines.size(), 19u);
  EXPECT_EQ(SpritesAt(643, 115, 10, 10), 0) << "exactly 19 lines draw no scroll bar";
  ASSERT_NE(SpriteAt(316, 386, 108, 20), nullptr);
  EXPECT_FLOAT_EQ(SpriteAt(316, 386, 108, 20)->alpha, 1.0f) << "at the NPC the button is enabled";
  detail.description += "\nmore";
  Detail(detail);
  // The largest scroll for 20 lines, which puts the thumb at the end of its track.
  State().detailScroll = 1;
  Draw();
  EXPECT_EQ(SpritesAt(643, 125 + 203, 10, 24), 1) << "20 lines: the thumb runs 203 units";
}

TEST_F(QuestWindowTest, PinClicksArePacedAndRowClicksSelect) {
  List({Entry(1, kQuestActive), Entry(2, kQuestActive)});
  const int firstQuestRow = 57 + 15, secondQuestRow = 57 + 30;
  EXPECT_FALSE(Press(268, firstQuestRow + 5));
  EXPECT_EQ(Actions(), (std::vector<SentAction>{{5, 1}}));
  // At 300 after the first click the pin is still paced; the next step brings it to 601, where a
  // click is sent again.
  clock_->Advance(300);
  EXPECT_FALSE(Press(268, firstQuestRow + 5)) << "a paced click is still taken";
  EXPECT_TRUE(Actions().empty());
  clock_->Advance(301);
  Press(268, firstQuestRow + 5);
  EXPECT_EQ(Actions(), (std::vector<SentAction>{{5, 1}}));

  // The clock stands still from here on, so the row clicks show that the pin's pacing does not
  // hold them back.
  Press(100, secondQuestRow + 5);
  EXPECT_EQ(Actions(), (std::vector<SentAction>{{1, 2}}));
  EXPECT_EQ(State().selectedQuest, 2);
  Press(100, secondQuestRow + 5);
  EXPECT_EQ(Actions(), (std::vector<SentAction>{{1, 2}})) << "no detail held yet: asked again";
  test::QuestDetailFields detail;
  detail.questId = 2;
  Detail(detail);
  Press(100, secondQuestRow + 5);
  EXPECT_TRUE(Actions().empty()) << "its detail is shown";
}

TEST_F(QuestWindowTest, HeadersCollapseAndFiltersHide) {
  List({Entry(1, kQuestActive, 3), Entry(2, kQuestActive, 0xFFFF, 2)});
  std::vector<QuestListRow> rows;
  BuildQuestListRows(rows);
  // Two worlds, each with a header and one quest.
  ASSERT_EQ(rows.size(), 4u);
  Press(100, 57 + 5);
  BuildQuestListRows(rows);
  EXPECT_EQ(rows.size(), 3u) << "world 3 collapsed";
  Press(100, 57 + 5);
  BuildQuestListRows(rows);
  EXPECT_EQ(rows.size(), 4u) << "and expanded";

  // A scroll other than 0, so that the reset by the filter click can be seen.
  State().listScroll = 1;
  // The filters stand 18 units apart, so the third line is category 2.
  EXPECT_FALSE(Press(20 + 18, 333 + 18 * 2 + 5)) << "the Daily filter";
  EXPECT_EQ(State().categoryFilter[2], 0);
  EXPECT_EQ(State().listScroll, 0);
  BuildQuestListRows(rows);
  EXPECT_EQ(rows.size(), 2u) << "the Daily quest and its world's header are gone";
  EXPECT_TRUE(Actions().empty());
}

TEST_F(QuestWindowTest, TheWheelScrollsWhereItIsAndNeverReachesTheWorld) {
  std::vector<QuestEntryFields> quests;
  for (int i = 1; i <= 19; ++i) quests.push_back(Entry(i, kQuestActive));
  List(quests);
  test::QuestDetailFields detail;
  detail.questId = 1;
  detail.description = "a";
  for (int i = 0; i < 24; ++i) detail.description += "\nb";
  Detail(detail);
  Draw();
  // 25 lines of text and one spacer, which lets the pane scroll 26 - 19 = 7 lines.
  ASSERT_EQ(State().detailLines.size(), 26u);

  EXPECT_FALSE(Wheel(100, 100, -1));
  EXPECT_EQ(State().listScroll, 1);
  EXPECT_EQ(client::WheelSteps, 0);
  Wheel(100, 100, 5);
  EXPECT_EQ(State().listScroll, 0) << "one row up, clamped at 0";
  EXPECT_FALSE(Wheel(400, 200, -1));
  EXPECT_EQ(State().detailScroll, 1);
  EXPECT_EQ(State().listScroll, 0);
  for (int i = 0; i < 10; ++i) Wheel(400, 200, -1);
  EXPECT_EQ(State().detailScroll, 7) << "clamped to lines - 19";
  EXPECT_FALSE(Wheel(200, 415, -1)) << "under the filters";
  EXPECT_EQ(client::WheelSteps, 0) << "cleared so the world does not zoom";
  EXPECT_EQ(State().listScroll, 0);
  EXPECT_EQ(State().detailScroll, 7);

  client::RightButtonPressed = 1;
  MoveMouse(static_cast<float>(window_->X() + 200), static_cast<float>(window_->Y() + 415));
  EXPECT_FALSE(window_->UpdateMouseEvent());
  EXPECT_EQ(client::RightButtonPressed, 0) << "a right click inside never reaches the world";
  client::RightButtonPressed = 1;
  // The window is 670 wide, so x 700 is outside: the click is passed on and the flag stays set.
  // The test then clears the global itself.
  MoveMouse(static_cast<float>(window_->X() + 700), static_cast<float>(window_->Y() + 10));
  EXPECT_TRUE(window_->UpdateMouseEvent());
  EXPECT_EQ(client::RightButtonPressed, 1);
  client::RightButtonPressed = 0;
}

TEST_F(QuestWindowTest, ADragOnTheListTrackFollowsThePointerWhileHeld) {
  std::vector<QuestEntryFields> quests;
  for (int i = 1; i <= 29; ++i) quests.push_back(Entry(i, kQuestActive));
  List(quests);  // 30 rows: the scroll runs 0..13
  // Starts the drag on the track. Press() runs no update after the release, so the drag is still
  // on when the button is set down again below.
  Press(288, 150);
  ASSERT_EQ(State().scrollDrag, 1);
  client::LeftButtonDown = 1;
  // The track starts at 67 and the thumb is 24 high, so 79 is the pointer height that centres the
  // thumb at its start; 211 further is the end.
  MoveMouse(static_cast<float>(window_->X() + 500), static_cast<float>(window_->Y() + 79 + 211));
  EXPECT_FALSE(window_->UpdateMouseEvent()) << "off the track, the drag goes on";
  EXPECT_EQ(State().listScroll, 13);
  // 105 of 211 units over 13 steps is 6.47, which gives row 6.
  MoveMouse(static_cast<float>(window_->X() + 500), static_cast<float>(window_->Y() + 79 + 105));
  window_->UpdateMouseEvent();
  EXPECT_EQ(State().listScroll, 6) << "half way, rounded";
  client::LeftButtonDown = 0;
  window_->UpdateMouseEvent();
  EXPECT_EQ(State().scrollDrag, 0);
}

TEST_F(QuestWindowTest, ActionsByStateAndEscapeLeavesTheNpcsList) {
  List({Entry(4, kQuestNew)}, 1);
  test::QuestDetailFields detail;
  detail.questId = 4;
  detail.state = kQuestNew;
  detail.canAccept = 0;
  Detail(detail);
  EXPECT_FALSE(Press(330, 390));
  EXPECT_TRUE(Actions().empty()) << "not acceptable yet";
  detail.canAccept = 1;
  Detail(detail);
  Press(330, 390);
  EXPECT_EQ(Actions(), (std::vector<SentAction>{{2, 4}}));
  // Moves the clock on so that pacing cannot swallow the next click on the button.
  clock_->Advance(700);
  detail.state = kQuestActive;
  Detail(detail);
  // The same button in the same place: with the quest active it abandons instead of accepting.
  Press(330, 390);
  EXPECT_EQ(Actions(), (std::vector<SentAction>{{4, 4}})) << "abandon";

  sounds.Clear();
  // Starts from an empty key table so that Escape counts as freshly pressed.
  GetKeyStateTable().fill(0);
  client::GetInputState().SetKey(static_cast<int>(client::platform::VK_ESCAPE), true);
  UpdateKeyStates();
  EXPECT_FALSE(window_->UpdateKeyEvent());
  client::GetInputState().SetKey(static_cast<int>(client::platform::VK_ESCAPE), false);
  UpdateKeyStates();
  EXPECT_EQ(Actions(), (std::vector<SentAction>{{6, 0}})) << "the server learns the NPC's list is left";
  EXPECT_EQ(State().npcMode, 0);
  EXPECT_FALSE(System().IsVisible(kQuestSystemWindowId));
  // Exactly one sound for closing; the list was cleared above so that the earlier clicks do not
  // count.
  EXPECT_EQ(sounds.Ids(), std::vector<int>{25});

  System().Show(kQuestSystemWindowId);
  EXPECT_FALSE(Press(589, 396)) << "the close button";
  // Covers the reopening as well as the close button, since Actions() was last read after Escape.
  EXPECT_TRUE(Actions().empty()) << "out of NPC mode nothing is sent";
  EXPECT_FALSE(System().IsVisible(kQuestSystemWindowId));
}

}  // namespace quest_system_window_test
}  // namespace qx::ui::quest
