// The reset panel: its two pages (lines, colours, places), the requirement
// cells, the action and close buttons, Escape, and the windows that close it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/InputState.h"
#include "tests/ui/MessageBoxTestSupport.h"
#include "tests/ui/WindowTestSupport.h"
#include "text/GlobalText.h"
#include "ui/GMResetManager.h"
#include "ui/NewUIManager.h"
#include "ui/NewUISystem.h"
#include "ui/WindowMenu.h"
#include "ui/kit/DeferredDraws.h"
#include "ui/kit/KeyStates.h"

namespace qx::ui::msgboxtest {
namespace reset_panel_test {

// Drives the reset panel singleton through toggles, renders and simulated input, and checks what
// it draws or sends. The fixture feeds it two records and replaces its hooks, so hero level, money
// and sent commands come from or land in fixture fields. Texts, quads and numbers are recorded per
// call and looked up by position under the panel's top. Panel, hooks, key state and window system
// are global, so the fixture sets them up before each test and resets them afterwards.
constexpr uint32_t kGold = 0xFF19BDFFu, kGreen = 0xFF1CC221u, kGrey = 0xFF777777u, kBlue = 0xFFFCB802u;

class ResetPanelTest : public MessageBoxFixture {
 protected:
  ResetPanelTest() {
    // Starts from empty hooks so that nothing set earlier can answer; only the option hook is then
    // filled.
    GetWindowMenuHooks() = WindowMenuHooks{};
    // The hooks capture the fixture and read its fields when called, so a test may change option,
    // heroLevel or heroMoney after construction and the panel sees the new value.
    GetWindowMenuHooks().resetPanelOption = [this] { return option; };
    ResetPanelHooks& hooks = GetResetPanelHooks();
    hooks.heroLevel = [this] { return heroLevel; };
    hooks.heroMoney = [this] { return heroMoney; };
    hooks.sendChat = [this](const std::string& line) { chat.push_back(line); };
    // Listed commands go into the same list as chat lines, with an "entry" prefix. One comparison
    // can then tell which way a command was sent, and in what order.
    hooks.sendListedCommand = [this](int index) { chat.push_back("entry " + std::to_string(index)); };
    // Reuses the draw call record: the value is kept in w and the scale in h, so a check on w for
    // a number is a check on the count shown.
    SetNumberRenderer([this](float x, float y, int value, float scale) {
      kittest::DrawCall call;
      call.x = x, call.y = y, call.w = static_cast<float>(value), call.h = scale;
      numbers.push_back(call);
      return x;
    });
    text::SetGlobalText(2809, "Materiais:");
    text::SetGlobalText(2094, "Zen: %d");
    text::SetGlobalText(2810, "Recompensas:");
    // The pick-up word, which the reward line does not take.
    text::SetGlobalText(918, "no invent\xC3\xA1rio");
    text::SetGlobalText(2525, "aviso");
    text::SetGlobalText(337, "ok");
    panel().Reset();
    ResetPanelRecord reset;
    reset.loaded = true;
    reset.current = 3;
    reset.max = 100;
    reset.requiredLevel = 150;
    reset.requiredMoney = 100000;
    reset.rewardPoints = 50;
    // Pairs of item code and needed count: 14 * 512 + 13 is 7181, needed 3 times, and 7182 is
    // needed 7 times. The cell test expects these counts in this order.
    reset.items = {{14 * 512 + 13, 3}, {14 * 512 + 14, 7}};
    panel().SetResetRecord(reset);
    // No current count and no items are set here, so the master page shows its count as 0 of 10.
    ResetPanelRecord master;
    master.loaded = true;
    master.max = 10;
    master.requiredLevel = 400;
    master.requiredResets = 5;
    master.requiredMoney = 900000;
    master.rewardPoints = 200;
    panel().SetMasterResetRecord(master);
    // Destroying first gives each test a new window system, with no windows left registered from
    // before.
    CNewUISystem::Destroy();
    CNewUISystem::Create();
  }
  // The hooks and the number renderer hold a pointer to this fixture, so they have to be replaced
  // before it goes away. Escape is released as well, or the next test would start with the key
  // held.
  ~ResetPanelTest() override {
    panel().Reset();
    CNewUISystem::Destroy();
    GetWindowMenuHooks() = WindowMenuHooks{};
    ResetResetPanelHooks();
    SetNumberRenderer({});
    client::GetInputState().SetKey(27, false);
  }
  static CGMResetManager& panel() { return CGMResetManager::GetInstance(); }
  // The text drawn at that height under the panel's top (empty when none).
  const kittest::TextCall* LineAt(int y) const {
    // Returns the first match, as a pointer into the recorded calls. It is valid only until that
    // list is cleared or grows, so read it before the next render.
    for (const kittest::TextCall& call : text.calls)
      if (call.y == y + static_cast<int>(CGMResetManager::kY)) return &call;
    return nullptr;
  }
  // The press frame (the panel's mouse step run in it) and the release
  // frame, whose step the test runs; y under the panel's top.
  void Click(float x, float y) {
    // Only y is shifted by the panel's top; x is used as given because the panel starts at the
    // left edge of the screen.
    MoveMouse(x, y + CGMResetManager::kY);
    LeftFrame(true);
    panel().UpdateMouseEvent();
    LeftFrame(false);
  }

  bool option = true;
  // Equal to the reset record's required level, so that requirement is met unless a test lowers
  // it.
  int heroLevel = 150;
  uint64_t heroMoney = 0;
  std::vector<std::string> chat;
  std::vector<kittest::DrawCall> numbers;  // x, y, value in w, scale in h
};

TEST_F(ResetPanelTest, TheResetPageListsItsLinesInTheirColoursAndPlaces) {
  struct Case {
    const char* why;
    int level;
    uint64_t money;
    uint32_t levelColour, moneyColour;
  };
  // Each case has one requirement met and the other missed, so swapped colours would fail in both.
  const Case cases[] = {
      {"the level equals the required one: green; too little money: grey", 150, 99999, kGreen, kGrey},
      {"one level short: grey; exactly the money: green", 149, 100000, kGrey, kGreen},
  };
  for (const Case& c : cases) {
    heroLevel = c.level;
    heroMoney = c.money;
    // The panel is closed at the start of each case, so this opens it; the toggle at the end of
    // the loop closes it again for the next case.
    panel().ToggleResetPage();
    ASSERT_TRUE(panel().IsPanelOpen());
    // Lines of the previous case lie at the same heights, and LineAt would return those older ones
    // first.
    text.calls.clear();
    panel().Render();
    struct Line {
      int y;
      std::string text;
      uint32_t colour;
    };
    // Heights count from the panel's top. The money line shows the amount required, 100000, even
    // when the hero has 99999; the hero's money only changes its colour.
    const Line expected[] = {
        {15, "Reset: 3 de 100", kGold},
        {40, "Materiais:", kGold},
        {55, "Nível: " + std::to_string(c.level) + " de 150", c.levelColour},
        {70, "Zen: 100000", c.moneyColour},
        {130, "Recompensas:", kGold},
        {145, "Pontos de level: 50", kGreen},
        {170, "aviso", kBlue},
    };
    for (const Line& line : expected) {
      const kittest::TextCall* call = LineAt(line.y);
      ASSERT_NE(call, nullptr) << c.why << ": nothing at " << line.y;
      EXPECT_EQ(call->text, line.text) << c.why;
      EXPECT_EQ(call->textColor, line.colour) << c.why << ": " << line.text;
      EXPECT_EQ(call->font, kKitFontBold);
      EXPECT_EQ(call->x, 0);
      EXPECT_EQ(call->w, 250) << "centred on the panel's width";
    }
    // The caption sits on the action button.
    const kittest::TextCall* caption = LineAt(200);
    ASSERT_NE(caption, nullptr);
    EXPECT_EQ(caption->text, "ok");
    // Centred under the 250 wide panel: (250 - 64) / 2 = 93.
    EXPECT_EQ(caption->x, 93);
    EXPECT_EQ(caption->w, 64);
    panel().ToggleResetPage();
    EXPECT_FALSE(panel().IsPanelOpen()) << "a second toggle closes the panel";
  }
}

TEST_F(ResetPanelTest, TheMasterPageAddsTheResetCountAndMovesTheLevelAndMoneyDown) {
  panel().ToggleMasterResetPage();
  ASSERT_TRUE(panel().IsPanelOpen());
  panel().Render();
  ASSERT_NE(LineAt(15), nullptr);
  EXPECT_EQ(LineAt(15)->text, "Master Reset: 0 de 10");
  ASSERT_NE(LineAt(51), nullptr);
  EXPECT_EQ(LineAt(51)->text, "Reset: 3 de 5") << "the reset record's count against the master's requirement";
  EXPECT_EQ(LineAt(51)->textColor, kGrey);
  ASSERT_NE(LineAt(62), nullptr);
  EXPECT_EQ(LineAt(62)->text, "Nível: 150 de 400");
  ASSERT_NE(LineAt(73), nullptr);
  EXPECT_EQ(LineAt(73)->text, "Zen: 900000");
  // Heights 55 and 70 belong to the level and money lines of the reset page; both must be empty,
  // or the lines were drawn twice instead of moved.
  EXPECT_EQ(LineAt(55), nullptr);
  EXPECT_EQ(LineAt(70), nullptr);
}

TEST_F(ResetPanelTest, TogglesFollowTheRecordsAndTheOpenFlag) {
  // Drops the records the fixture loaded, so the master page has nothing to open with.
  panel().Reset();
  panel().ToggleMasterResetPage();
  EXPECT_FALSE(panel().IsPanelOpen()) << "the master entry before its record does nothing";
  ResetPanelRecord record;
  record.loaded = true;
  panel().SetResetRecord(record);
  panel().SetMasterResetRecord(record);
  panel().ToggleResetPage();
  // The first toggle opened the panel, so this one closes it, but it still switches the mode. That
  // is why the mode reads as master while the panel is shut.
  panel().ToggleMasterResetPage();
  EXPECT_FALSE(panel().IsPanelOpen()) << "reset then master reset toggles the one open flag";
  EXPECT_EQ(panel().PanelMode(), CGMResetManager::kMasterResetMode);
}

TEST_F(ResetPanelTest, RequirementCellsCentreOnThePanelAndCarryTheirCounts) {
  panel().ToggleResetPage();
  draw.calls.clear();
  panel().Render();
  std::vector<kittest::DrawCall> cells;
  for (const kittest::DrawCall& q : draw.Quads())
    if (q.texture == kResetJewelCell) cells.push_back(q);
  ASSERT_EQ(cells.size(), 2u);
  // Two cells of 22 make a row of 44, which starts at (250 - 44) / 2 = 103; the second follows at
  // 103 + 22 = 125.
  EXPECT_FLOAT_EQ(cells[0].x, 103);
  EXPECT_FLOAT_EQ(cells[1].x, 125);
  EXPECT_FLOAT_EQ(cells[0].y, CGMResetManager::kY + 95);
  EXPECT_FLOAT_EQ(cells[0].w, 22);
  // The counts are drawn by a call of their own, after Render. Each takes the middle of its cell,
  // 103 + 11 = 114, and sits 5 above the cell's top.
  panel().RenderRequirementCounts();
  ASSERT_EQ(numbers.size(), 2u);
  EXPECT_FLOAT_EQ(numbers[0].x, 114);
  EXPECT_FLOAT_EQ(numbers[0].y, CGMResetManager::kY + 90);
  EXPECT_FLOAT_EQ(numbers[0].w, 3);
  EXPECT_FLOAT_EQ(numbers[1].w, 7);
  EXPECT_FLOAT_EQ(numbers[1].h, 0.9f);

  // Works on a copy, so the panel sees the empty list only once the record is set again. The panel
  // stays open throughout, so the missing cells are due to the list and not to a closed panel.
  ResetPanelRecord bare = panel().ResetRecord();
  bare.items.clear();
  panel().SetResetRecord(bare);
  draw.calls.clear();
  numbers.clear();
  panel().Render();
  panel().RenderRequirementCounts();
  for (const kittest::DrawCall& q : draw.Quads()) EXPECT_NE(q.texture, kResetJewelCell) << "no pairs, no cells";
  EXPECT_TRUE(numbers.empty());
}

TEST_F(ResetPanelTest, TheButtonsSendTheCommandOfThePageAndClose) {
  struct Case {
    const char* why;
    bool master;
    std::string sent;
  };
  const Case cases[] = {
      {"the reset page sends the reset command", false, "/reset"},
      {"the master page sends entry 22 of the command list", true, "entry 22"},
  };
  for (const Case& c : cases) {
    chat.clear();
    if (c.master)
      panel().ToggleMasterResetPage();
    else
      panel().ToggleResetPage();
    ASSERT_TRUE(panel().IsPanelOpen());
    // Hits the middle of the 64 wide action button at x 93. Click ends on the release frame, so
    // the command is expected from the UpdateMouseEvent call that follows.
    Click(93 + 32, 200 + 14);
    EXPECT_TRUE(panel().UpdateMouseEvent()) << c.why << ": the panel keeps the click from the world";
    // Compares the whole list, so a command sent on the press as well as on the release would
    // fail.
    EXPECT_EQ(chat, std::vector<std::string>{c.sent}) << c.why;
    // Sending leaves the panel open, which lets the close button be tried in the same pass.
    EXPECT_TRUE(panel().IsPanelOpen());
    Click(230 + 8, 5 + 8);
    EXPECT_TRUE(panel().UpdateMouseEvent());
    EXPECT_FALSE(panel().IsPanelOpen()) << c.why << ": the close button closes";
  }
  MoveMouse(400, 400);
  EXPECT_FALSE(panel().UpdateMouseEvent()) << "a closed panel takes nothing";
}

TEST_F(ResetPanelTest, EscapeClosesTheOpenPanelOnlyWithTheOption) {
  // Setting the key is not enough: UpdateKeyStates has to run for the panel to see the change as a
  // press.
  const auto pressEscape = [] {
    client::GetInputState().SetKey(27, true);
    UpdateKeyStates();
  };
  option = false;
  panel().ToggleResetPage();
  pressEscape();
  EXPECT_FALSE(panel().UpdateKeyEvent());
  EXPECT_TRUE(panel().IsPanelOpen()) << "without the option Escape leaves the panel";
  option = true;
  // No second press is made. The key states have not been updated since, so the same press still
  // counts and only the option differs. The return value is false here too, although the panel
  // closes.
  EXPECT_FALSE(panel().UpdateKeyEvent());
  EXPECT_FALSE(panel().IsPanelOpen());
}

TEST_F(ResetPanelTest, TheMiniMapShopAndMasterLevelWindowsCloseThePanel) {
  for (unsigned blocking : {72u, 65u, 57u}) {
    // A new window system for each id, so only the window under test can be the one that closes
    // the panel.
    CNewUISystem::Destroy();
    CNewUISystem::Create();
    std::vector<std::string> log;
    windowtest::FakeWindow window(log, "blocking", 5.0f);
    ASSERT_TRUE(CNewUISystem::GetInstance()->GetWindowManager()->AddUIObj(blocking, &window));
    panel().ToggleResetPage();
    ASSERT_TRUE(panel().IsPanelOpen());
    // The panel is opened before the window appears, so the closing is seen on an open panel and
    // not as a refusal to open.
    CNewUISystem::GetInstance()->GetWindowManager()->ShowInterface(blocking, true);
    ASSERT_TRUE(CNewUISystem::GetInstance()->IsVisible(blocking)) << blocking;
    text.calls.clear();
    // Render itself notices the window: it draws no text in that frame, and the panel is closed
    // when it returns.
    panel().Render();
    EXPECT_TRUE(text.calls.empty()) << blocking;
    EXPECT_FALSE(panel().IsPanelOpen()) << blocking;
    // The manager was given the address of a local window, which has to be taken out before the
    // loop body ends and destroys it.
    CNewUISystem::GetInstance()->GetWindowManager()->RemoveUIObj(&window);
  }
}

}  // namespace reset_panel_test
}  // namespace qx::ui::msgboxtest
