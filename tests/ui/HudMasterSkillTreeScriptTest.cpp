// The master skill trees drawn for the script windows: the grid scaled into a
// rectangle, the connectors between required nodes, the boxes a tree draws
// into a given rectangle (and none for a bad tree or an empty one), the
// hovered node kept for the tooltip, and the tooltip's lines.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "app/InputState.h"
#include "assets/GameDataTables.h"
#include "tests/ui/KitTestSupport.h"
#include "text/GlobalText.h"
#include "ui/TextRowWrap.h"
#include "ui/hud/MasterSkillTree.h"
#include "ui/hud/MasterSkillTreeScriptView.h"
#include "ui/tooltip/TooltipLineStore.h"

namespace qx::ui::hud {
namespace {

TEST(MasterSkillScriptLayoutTest, TheGridScalesToTheRectangle) {
  struct Case {
    int highestRank;
    float w, h;
    ScriptTreeLayout expected;
  } cases[] = {
      // The icon leaves a 12-high level line and margins of the box's height.
      {5, 200, 200, {40, 34, 50, 42.5f, 16, 16 * 20.0f / 28}},
      {5, 200, 400, {80, 48, 50, 44, 30, 30 * 20.0f / 28}},  // the box height is capped at 48
      {5, 100, 200, {40, 34, 25, 19, 16, 16 * 20.0f / 28}},  // columns 25 wide: boxes 19
      {0, 100, 100, {100, 48, 25, 19, 30, 30 * 20.0f / 28}},
      {10, 100, 150, {15, 9, 25, 11.25f, 0, 0}},  // rows too low for an icon: the level line alone
  };
  for (const Case& c : cases) {
    const ScriptTreeLayout l = ComputeScriptTreeLayout(c.highestRank, c.w, c.h);
    SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h));
    EXPECT_FLOAT_EQ(l.rowHeight, c.expected.rowHeight);
    EXPECT_FLOAT_EQ(l.boxHeight, c.expected.boxHeight);
    EXPECT_FLOAT_EQ(l.columnWidth, c.expected.columnWidth);
    EXPECT_FLOAT_EQ(l.boxWidth, c.expected.boxWidth);
    EXPECT_FLOAT_EQ(l.iconHeight, c.expected.iconHeight);
    EXPECT_FLOAT_EQ(l.iconWidth, c.expected.iconWidth);
  }
}

TEST(MasterSkillScriptLayoutTest, ConnectorsRunStraightOrThroughTheGapAbove) {
  const ScriptTreeLayout l = ComputeScriptTreeLayout(2, 200, 200);  // rows 100, boxes 44 wide and 48 high
  EXPECT_EQ(ScriptConnectorRects(25, 50, 25, 150, l), (std::vector<ScriptRect>{{24, 74, 2, 52}})) << "same column";
  EXPECT_EQ(ScriptConnectorRects(125, 50, 25, 50, l), (std::vector<ScriptRect>{{47, 49, 56, 2}})) << "same row";
  // The elbow bends in the middle of the gap above the node: 150 - 24 - 26 = 100.
  EXPECT_EQ(ScriptConnectorRects(25, 50, 125, 150, l),
            (std::vector<ScriptRect>{{24, 74, 2, 26}, {24, 99, 102, 2}, {124, 100, 2, 26}}));
}

class MasterSkillScriptViewTest : public kittest::KitFixture {
 protected:
  void SetUp() override {
    keptSkills_ = assets::SkillAttributeTable();
    assets::SkillAttributeTable().assign(650, assets::SKILL_ATTRIBUTE{});
    for (const auto& [skill, rank] : std::vector<std::pair<int, uint8_t>>{{301, 1}, {302, 1}, {305, 2}, {309, 1}}) {
      uint8_t* b = assets::SkillAttributeTable()[static_cast<size_t>(skill)].Bytes;
      std::string("Skill " + std::to_string(skill)).copy(reinterpret_cast<char*>(b), 31);
      b[61] = rank;
    }
    MasterSkillTreeData().fill({});
    // Tree 0: 1 (301) and 2 (302) in rank 1, 5 (305, asks for 301) under 1; tree 1: 9 (309).
    const std::vector<MasterSkillTreeRecord> nodes = {{1, 4, 0, 1, 20, 0, 0, 0, 301, 1.0f},
                                                      {2, 4, 0, 1, 0, 0, 0, 0, 302, 1.0f},
                                                      {5, 4, 0, 2, 20, 0, 301, 0, 305, 1.0f},
                                                      {9, 4, 1, 1, 20, 0, 0, 0, 309, 1.0f}};
    for (size_t i = 0; i < nodes.size(); ++i) MasterSkillTreeData()[i] = nodes[i];
    MasterSkillTooltipData().fill({});
    MasterSkillTooltipRecord tip{};
    tip.Skill = 305;
    tip.ClassMask = 4;
    std::snprintf(tip.LevelLine, sizeof tip.LevelLine, "Rank %%d: %%d/%%d");
    std::snprintf(tip.Description, sizeof tip.Description, "Dano +%%d#cada nível");
    std::snprintf(tip.PointsLine, sizeof tip.PointsLine, "Custa %%d");
    std::snprintf(tip.LinkLine, sizeof tip.LinkLine, "Base");
    std::snprintf(tip.PreviousRankLine, sizeof tip.PreviousRankLine, "Rank 1");
    std::snprintf(tip.Required1Line, sizeof tip.Required1Line, "Skill 301");
    MasterSkillTooltipData()[0] = tip;
    GetMasterSkillTree() = MasterSkillTree{};
    GetMasterSkillTree().SetClassTree(28);
    text::SetGlobalText(1759, "Defesa: %d");
    text::SetGlobalText(1670, "Mestre");
    text::SetGlobalText(3328, "Próximo");
    text::SetGlobalText(3329, "Requisitos");
    // One row per '#' piece, as it stands.
    SetTextRowCutter([](const char* source, char* rows, int, int maxRows, int rowSize) {
      if (maxRows < 1) return 0;
      std::snprintf(rows, static_cast<size_t>(rowSize), "%s", source);
      return 1;
    });
    TooltipLines().Clear();
  }
  void TearDown() override {
    SetTextRowCutter({});
    GetMasterSkillTree() = MasterSkillTree{};
    MasterSkillTreeData().fill({});
    MasterSkillTooltipData().fill({});
    assets::SkillAttributeTable() = keptSkills_;
    text::ClearGlobalTexts();
    client::LeftButtonPressed = 0;
  }
  // The filled boxes of the nodes (the black fills the size of a box).
  std::vector<kittest::DrawCall> Boxes(float w, float h) const {
    std::vector<kittest::DrawCall> out;
    for (const kittest::DrawCall& c : draw.OfKind("rect"))
      if (c.w == w && c.h == h) out.push_back(c);
    return out;
  }
  std::vector<std::string> Lines(int n) const {
    std::vector<std::string> out;
    for (int i = 0; i < n; ++i) out.push_back(TooltipLines().Get(i).text);
    return out;
  }

  MasterSkillScriptView view_;
  std::vector<assets::SKILL_ATTRIBUTE> keptSkills_;
};

TEST_F(MasterSkillScriptViewTest, ATreeDrawsItsBoxesInTheRectangleAndRemembersTheHoveredNode) {
  EXPECT_EQ(view_.RenderScriptTree(3, 0, 0, 200, 200), 0);
  EXPECT_EQ(view_.RenderScriptTree(0, 0, 0, 0, 200), 0);
  EXPECT_EQ(view_.RenderScriptTree(0, 0, 0, 200, -1), 0);
  EXPECT_TRUE(draw.calls.empty()) << "nothing drawn for a bad tree or an empty rectangle";

  // Highest rank 2 in 200 x 200 at (100, 50): rows 100, boxes 44 x 48 centred in 50-wide columns.
  client::PointerX = 160;
  client::PointerY = 170;
  EXPECT_EQ(view_.RenderScriptTree(0, 100, 50, 200, 200), 3);
  std::vector<std::pair<float, float>> corners;
  for (const kittest::DrawCall& c : Boxes(44, 48)) corners.emplace_back(c.x, c.y);
  EXPECT_EQ(corners, (std::vector<std::pair<float, float>>{{103, 76}, {153, 76}, {103, 176}}));
  // Each level line runs across its box, under the icon.
  std::vector<std::pair<int, int>> levelLines;
  for (const kittest::TextCall& t : text.calls)
    if (t.text == "0/20") levelLines.emplace_back(t.x, t.w);
  EXPECT_EQ(levelLines, (std::vector<std::pair<int, int>>{{105, 40}, {105, 40}})) << "the first tree's two nodes of 20 levels";
  EXPECT_EQ(view_.HoveredSkill(), -1) << "the pointer is between the boxes";
  draw.calls.clear();
  client::PointerX = 120;
  client::PointerY = 190;
  view_.RenderScriptTree(0, 100, 50, 200, 200);
  EXPECT_EQ(view_.HoveredSkill(), 305);
  view_.RenderScriptTooltip();
  EXPECT_EQ(view_.HoveredSkill(), -1) << "the tooltip forgets the node";
  EXPECT_EQ(view_.GetCategoryTitle(0), "Defesa: 0");
  EXPECT_EQ(view_.GetCategoryTitle(3), "");
  EXPECT_EQ(view_.GetClassTitle(), "Mestre");
}

TEST_F(MasterSkillScriptViewTest, TheTooltipListsWhatANodeStillNeeds) {
  const MasterSkillTreeRecord& node = GetMasterSkillTree().Nodes().at(5);
  const int n = view_.BuildScriptTooltip(node);
  EXPECT_EQ(Lines(n), (std::vector<std::string>{"Skill 305", "Rank 2: 0/20", " Dano +1", " cada nível", " Requisitos",
                                                 " Custa 2", " Base", " Rank 1", " Skill 301"}));
  EXPECT_EQ(TooltipLines().Get(0).colorCode, 3);
  EXPECT_TRUE(TooltipLines().Get(0).bold);
  EXPECT_EQ(TooltipLines().Get(5).colorCode, 2) << "no free point for the cost";
  EXPECT_EQ(TooltipLines().Get(8).colorCode, 2) << "301 is not at level 10";

  // Learned to its maximum: the name, the level line, the description and the link.
  GetMasterSkillTree().ApplyLearnedSkill(5, 20, 7.0f, 8.0f);
  EXPECT_EQ(Lines(view_.BuildScriptTooltip(node)),
            (std::vector<std::string>{"Skill 305", "Rank 2: 20/20", " Dano +7", " cada nível", " Base"}));
  EXPECT_EQ(view_.BuildScriptTooltip(GetMasterSkillTree().Nodes().at(1)), 0) << "no tooltip record";
}

}  // namespace
}  // namespace qx::ui::hud
