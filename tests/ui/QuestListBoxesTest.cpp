/*
 * Drives the two quest list boxes with a simulated mouse and checks what they draw, select and ask
 * for. The fixture replaces the hooks the lists call with recorders, so a click shows up as
 * strings in world_.calls and a tooltip as a position plus an item pointer. Drawn text is read
 * back from the base fixture's recorded calls. Two line numberings meet here: positions count from
 * 0 at the lowest row, while GetSelectedLine counts from 1 and keeps 0 for no selection.
 */
#include "ui/kit/QuestListBoxes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/InputState.h"
#include "tests/ui/ListBoxTestSupport.h"
#include "ui/kit/ClassicListNeighbours.h"

namespace qx::ui {
namespace quest_list_boxes_test {

// What a click on a quest reaches outside the list, in order.
struct QuestWorld {
  // Tests compare the whole vector, so a missing, extra or reordered hook call fails.
  std::vector<std::string> calls;
  // Quest indexes for which isQuestByEtc answers true. The hook reads this at call time, so a test
  // may fill it after the fixture is built.
  std::vector<int> etcQuests;
};

class QuestListBoxesTest : public kittest::ListFixture {
 protected:
  QuestListBoxesTest() {
    // Look 0 goes with the 174-pixel list; the first test switches to 1 and gets 162.
    GetKitNeighbourHooks().hudLook = [] { return 0; };
    ClassicListHooks& hooks = GetClassicListHooks();
    hooks.isQuestByEtc = [this](int q) {
      return std::find(world_.etcQuests.begin(), world_.etcQuests.end(), q) != world_.etcQuests.end();
    };
    hooks.setQuestOpenButtonEnabled = [this](bool on) { world_.calls.push_back(on ? "open on" : "open off"); };
    hooks.setQuestGiveUpButtonEnabled = [this](bool on) { world_.calls.push_back(on ? "giveup on" : "giveup off"); };
    hooks.refreshQuestContents = [this] { world_.calls.push_back("refresh"); };
    hooks.sendRequestQuestDetail = [this](int q) { world_.calls.push_back("detail " + std::to_string(q)); };
    hooks.renderItemTooltip = [this](int x, int y, const void* item) {
      tooltips_.push_back({x, y});
      tooltipItems_.push_back(item);
    };
  }
  // The hooks capture this, so they must be dropped before the fixture they point into is
  // destroyed.
  ~QuestListBoxesTest() override { ResetClassicListHooks(); }

  // One update with the mouse at (x, y); the frame starts with no mouse owner.
  template <typename List>
  static void UpdateAt(List& list, float x, float y) {
    MoveMouse(x, y);
    MouseOwnerControlId = 0;
    list.DoAction(0);
  }
  template <typename List>
  void ClickLine(List& list, int line) {
    Press(true);
    UpdateAt(list, static_cast<float>(list.GetX() + 10), static_cast<float>(list.LinePosY(line)));
    Press(false);
  }
  std::vector<std::string> Texts() const {
    std::vector<std::string> out;
    for (const kittest::TextCall& call : text.calls) out.push_back(call.text);
    return out;
  }

  QuestWorld world_;
  // Parallel to tooltipItems_: entry n of both comes from the same hook call.
  std::vector<std::pair<int, int>> tooltips_;
  std::vector<const void*> tooltipItems_;
};

TEST_F(QuestListBoxesTest, CurrentQuestsReadFromTheTopWithNoLineSelected) {
  CUICurQuestListBox list;
  EXPECT_EQ(list.GetVisibleLines(), 8);
  EXPECT_EQ(list.GetWidth(), 174);
  EXPECT_EQ(list.GetHeight(), 105);
  list.SetPosition(30, 300);
  list.AddText(11, "1.Primeira");
  list.AddText(12, "2.Segunda");
  // Seventy characters go in and 63 are drawn, so a row's text is cut at 63.
  list.AddText(13, std::string(70, 't').c_str());
  EXPECT_EQ(list.GetSelectedLine(), 0);
  EXPECT_EQ(list.RenderStart(), 0);
  list.Render();
  // From the lowest line up: the first added is the highest.
  EXPECT_EQ(Texts(), (std::vector<std::string>{std::string(63, 't'), "2.Segunda", "1.Primeira"}));
  EXPECT_EQ(text.calls[2].x, 35);
  EXPECT_EQ(text.calls[2].textColor, 0xFFD2E6FFu);
  EXPECT_TRUE(draw.OfKind("rect").empty()) << "no highlight";
  EXPECT_TRUE(world_.calls.empty()) << "the buttons keep their state";

  // The look changes before the second list is constructed, and only that new list's width is
  // checked.
  GetKitNeighbourHooks().hudLook = [] { return 1; };
  CUICurQuestListBox narrow;
  EXPECT_EQ(narrow.GetWidth(), 162);
}

TEST_F(QuestListBoxesTest, ClickingAQuestAsksForItsDetailsOnce) {
  world_.etcQuests = {12};
  CUICurQuestListBox list;
  list.SetPosition(30, 300);
  list.AddText(11, "1.Primeira");
  list.AddText(12, "2.Segunda");
  ClickLine(list, 1);
  ASSERT_NE(list.GetSelectedRow(), nullptr);
  EXPECT_EQ(list.GetSelectedRow()->questIndex, 11);
  // Quest 11 is not in etcQuests, so its open button goes off. Quest 12 is, which is why the later
  // click expects "open on".
  EXPECT_EQ(world_.calls, (std::vector<std::string>{"open off", "giveup on", "refresh", "detail 11"}));
  EXPECT_EQ(sounds.Ids(), (std::vector<int>{25}));

  world_.calls.clear();
  ClickLine(list, 1);
  EXPECT_TRUE(world_.calls.empty()) << "the same quest again asks nothing";
  EXPECT_EQ(sounds.Ids().size(), 1u);
  EXPECT_EQ(client::LeftButtonDown, 0) << "but the click is consumed";

  ClickLine(list, 0);
  EXPECT_EQ(world_.calls, (std::vector<std::string>{"open on", "giveup on", "refresh", "detail 12"}));

  list.RemoveText(12);
  EXPECT_EQ(list.Rows().size(), 1u);
}

TEST_F(QuestListBoxesTest, ContentLinesKeepTheirFontColourAndAlignment) {
  int fontA = 0;
  int fontB = 0;
  CUIQuestContentsListBox list;
  EXPECT_EQ(list.GetVisibleLines(), 16);
  EXPECT_EQ(list.GetHeight(), 208);
  list.SetPosition(20, 400);
  SRequestRewardText reward;
  reward.font = &fontB;
  reward.colour = 0xFF00FF00u;
  CopyListText(reward.text, sizeof(reward.text), "Recompensa");
  reward.requestFlag = 1;
  reward.kind = 2;
  reward.index = 7;
  list.AddText(&fontA, 0xFF0AB9FFu, 3, "Titulo");
  list.AddText(&reward, 1);
  // A null reward adds no row: three AddText calls leave two drawn texts.
  list.AddText(nullptr, 1);
  list.Render();
  ASSERT_EQ(text.calls.size(), 2u);
  EXPECT_EQ(text.calls[1].text, "Titulo") << "the first added at the top";
  EXPECT_EQ(text.calls[1].alignment, 3);
  EXPECT_EQ(text.calls[1].x, 25);
  EXPECT_EQ(text.calls[1].w, 174 - 18);
  EXPECT_EQ(text.calls[1].textColor, 0xFF0AB9FFu);
  EXPECT_EQ(text.calls[0].textColor, 0xFF00FF00u);
  // Row 0 is the lowest line, so it holds the reward, which was added last.
  EXPECT_EQ(list.Rows()[0].index, 7);
  // Rows draw from the lowest up, so "Titulo" comes last and its font is the one left selected.
  EXPECT_EQ(text.fontHandle, &fontA) << "each row selects its own font";
}

TEST_F(QuestListBoxesTest, FirstSixteenOfTwentyLinesShowWithTheFirstOnTop) {
  CUIQuestContentsListBox list;
  list.SetPosition(20, 400);
  for (int i = 0; i < 20; ++i) list.AddText(nullptr, 0xFFFFFFFFu, 1, ("linha " + std::to_string(i)).c_str());
  list.Render();
  ASSERT_EQ(text.calls.size(), 16u);
  EXPECT_EQ(text.calls.back().text, "linha 0");
  EXPECT_EQ(text.calls.front().text, "linha 15");
}

TEST_F(QuestListBoxesTest, LineUnderTheMouseIsSelectedAndAnItemLineShowsItsTooltip) {
  // Only the address matters: the tooltip hook stores the pointer without reading through it.
  int item = 0;
  CUIQuestContentsListBox list;
  list.SetPosition(20, 400);
  SRequestRewardText itemLine;
  CopyListText(itemLine.text, sizeof(itemLine.text), "Espada");
  itemLine.kind = kQuestItemLine;
  itemLine.item = &item;
  list.AddText(nullptr, 0xFFFFFFFFu, 1, "Plano");
  list.AddText(&itemLine, 1);
  // Lines from the lowest: the item line (0), the plain line (1).
  UpdateAt(list, 30, static_cast<float>(list.LinePosY(1)));
  EXPECT_EQ(list.GetSelectedLine(), 2);
  list.Render();
  EXPECT_TRUE(tooltips_.empty()) << "a plain line draws nothing extra";
  EXPECT_TRUE(draw.OfKind("rect").empty());

  UpdateAt(list, 30, static_cast<float>(list.LinePosY(0)));
  EXPECT_EQ(list.GetSelectedLine(), 1);
  list.Render();
  ASSERT_EQ(tooltips_.size(), 1u);
  EXPECT_EQ(tooltips_[0], std::make_pair(20 + 174 / 2, list.LinePosY(1)))
      << "anchored by the selected line number, one line above the hovered one";
  EXPECT_EQ(tooltipItems_[0], &item);

  UpdateAt(list, 500, 10);
  EXPECT_EQ(list.GetSelectedLine(), 0) << "off the list: nothing selected";
}

}  // namespace quest_list_boxes_test
}  // namespace qx::ui
