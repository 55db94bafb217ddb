/*
 * Draws a master skill tree scaled into a caller's rectangle and builds the tooltip of the node
 * under the mouse. RenderScriptTree derives the grid from the tree's highest rank, draws
 * connectors and then boxes, and notes the hovered skill and a tooltip position in the view.
 * RenderScriptTooltip uses that note afterwards and clears it, so it has to run after the trees of
 * the same frame. The tooltip text goes through the shared TooltipLines store, one wrapped text
 * after another, each call returning the next line to fill.
 */
#include "ui/hud/MasterSkillTreeScriptView.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <map>
#include <utility>

#include "app/InputState.h"
#include "audio/AudioService.h"
#include "text/GlobalText.h"
#include "text/TextArgFormat.h"
#include "ui/HelpWindow.h"
#include "ui/MessageBoxManager.h"
#include "ui/TextRowWrap.h"
#include "ui/hud/MasterSkillTreeDrawing.h"
#include "ui/hud/MasterSkillTreeText.h"
#include "ui/kit/KeyStates.h"
#include "ui/kit/KitDrawLayer.h"
#include "ui/kit/KitText.h"
#include "ui/tooltip/TooltipLineStore.h"

namespace qx::ui::hud {

namespace {

constexpr int kClickSound = 25;
constexpr int kTitleColor = 3, kRequirementsColor = 1, kUnmetColor = 2, kNextLevelColor = 4;
constexpr int kNextLevelText = 3328, kRequirementsHeadingText = 3329;
constexpr int kWrapRows = 10, kWrapRowSize = 256;
constexpr float kMostBoxHeight = 48, kLevelLineHeight = 12;

void AddRect(std::vector<ScriptRect>& out, float x, float y, float w, float h) { out.push_back({x, y, w, h}); }

}  // namespace

// Splits the rectangle into four columns and one row per rank, leaving at least 6 units between
// boxes both ways. For 5 ranks in 200 by 300: rows are 60, the box is min(48, 54) = 48 high and
// min(60, 44) = 44 wide, and the icon is 48 - 12 - 6 = 30 high and about 21.4 wide.
ScriptTreeLayout ComputeScriptTreeLayout(int highestRank, float width, float height) {
  ScriptTreeLayout l;
  // A tree without ranks counts as one row, which avoids a division by zero.
  l.rowHeight = height / static_cast<float>(std::max(highestRank, 1));
  l.boxHeight = std::min(kMostBoxHeight, l.rowHeight - 6);
  l.columnWidth = width * 0.25f;
  l.boxWidth = std::min(l.boxHeight * 1.25f, l.columnWidth - 6);
  // The icon stands above the level line, which runs across the box.
  l.iconHeight = std::max(l.boxHeight - kLevelLineHeight - 6, 0.0f);
  // The icon keeps a 20 to 28 shape whatever the height is.
  l.iconWidth = l.iconHeight * 20 / 28;
  return l;
}

// Nodes in one column get a vertical bar, nodes in one row a horizontal bar, and others three bars
// forming an elbow. Bars run from box edge to box edge, not centre to centre, so they don't pass
// beneath the boxes. Differences under 1 count as aligned because the centres are computed floats.
std::vector<ScriptRect> ScriptConnectorRects(float qx, float qy, float cx, float cy, const ScriptTreeLayout& l) {
  std::vector<ScriptRect> out;
  const float bw = l.boxWidth, bh = l.boxHeight;
  if (std::fabs(qx - cx) < 1) {
    AddRect(out, qx - 1, qy + bh / 2, 2, (cy - bh / 2) - (qy + bh / 2));
  } else if (std::fabs(qy - cy) < 1) {
    const float from = std::min(qx, cx) + bw / 2, to = std::max(qx, cx) - bw / 2;
    AddRect(out, from, cy - 1, to - from, 2);
  } else {
    // The elbow turns in the middle of the gap above the lower box. With rows of 60, boxes of 48
    // and cy = 150, m is 150 - 24 - 6 = 120, the border between two rows.
    const float m = cy - bh / 2 - (l.rowHeight - bh) / 2;
    AddRect(out, qx - 1, qy + bh / 2, 2, m - (qy + bh / 2));
    // One unit more at each end covers the full width of the vertical bars, so the corners close.
    AddRect(out, std::min(qx, cx) - 1, m - 1, std::fabs(qx - cx) + 2, 2);
    AddRect(out, cx - 1, m, 2, (cy - bh / 2) - m);
  }
  return out;
}

std::string MasterSkillScriptView::GetCategoryTitle(int tree) const {
  const MasterSkillTree& t = GetMasterSkillTree();
  // A title base of 0 means that no titles are set, and it must not be used as a text number.
  if (tree < 0 || tree >= kMasterTrees || t.TitleTextBase() == 0) return "";
  std::string title = text::FormatTextArgs(text::GetGlobalText(t.TitleTextBase() + tree), {t.TreePoints(tree)});
  if (title.size() > 255) title.resize(255);
  return title;
}

std::string MasterSkillScriptView::GetClassTitle() const {
  const int id = GetMasterSkillTree().ClassNameTextId();
  return id != 0 ? text::GetGlobalText(id) : std::string();
}

// Works in three passes: centres first, because a connector needs both of its ends, then all
// connectors, then the boxes on top of them. It adds to the hover note but doesn't clear it, so
// several trees drawn in one frame can share one tooltip.
int MasterSkillScriptView::RenderScriptTree(int tree, float x, float y, float width, float height) {
  if (tree < 0 || tree >= kMasterTrees || width <= 0 || height <= 0) return 0;
  MasterSkillTree& t = GetMasterSkillTree();
  const ScriptTreeLayout l = ComputeScriptTreeLayout(t.HighestRank(tree), width, height);
  std::map<int, std::pair<float, float>> centres;
  for (const auto& [id, node] : t.Nodes()) {
    if (node.Tree != tree) continue;
    // Node numbers count from 1 across rows of four: node 6 gives 5 % 4 = 1, the second column.
    // The row comes from the skill's rank instead.
    const int column = (node.NodeId - 1) % 4;
    const int rank = MasterSkillTree::MasterRankOf(static_cast<int>(node.Skill));
    centres[static_cast<int>(node.Skill)] = {x + (static_cast<float>(column) + 0.5f) * l.columnWidth,
                                             y + (static_cast<float>(rank - 1) + 0.5f) * l.rowHeight};
  }
  for (const auto& [id, node] : t.Nodes()) {
    if (node.Tree != tree) continue;
    const auto [cx, cy] = centres[static_cast<int>(node.Skill)];
    for (uint32_t required : {node.RequiredSkill1, node.RequiredSkill2}) {
      const auto q = centres.find(static_cast<int>(required));
      // A required skill outside this tree has no centre here, so no line is drawn for it.
      if (required == 0 || q == centres.end()) continue;
      // Level 10 of the required skill fulfils the requirement; the line is dim below it and
      // bright from there on.
      const int red = t.GetSkillLevel(static_cast<int>(required)) < 10 ? 90 : 200;
      for (const ScriptRect& r : ScriptConnectorRects(q->second.first, q->second.second, cx, cy, l))
        MasterFill(r.x, r.y, r.w, r.h, red, static_cast<int>(red * 0.8f), 60, 220);
    }
  }
  // While a message box is open, nodes still react to hovering but a press doesn't start a learn.
  const bool clicksAllowed = CNewUIMessageBoxMng::GetInstance().IsEmpty();
  int drawn = 0;
  for (const auto& [id, node] : t.Nodes()) {
    if (node.Tree != tree) continue;
    const auto [cx, cy] = centres[static_cast<int>(node.Skill)];
    const float bx = cx - l.boxWidth / 2, by = cy - l.boxHeight / 2;
    const int level = t.GetSkillLevel(static_cast<int>(node.Skill));
    const bool completed = level >= node.MaxLevel;
    const bool learnable = t.IsNodeLearnable(node, static_cast<uint8_t>(level));
    const bool hover = CheckMouseIn(bx, by, l.boxWidth, l.boxHeight);
    MasterFill(bx, by, l.boxWidth, l.boxHeight, 0, 0, 0, hover ? 235 : 205);
    // Completed is tested first so that a node at its maximum level is green whatever
    // IsNodeLearnable says.
    if (completed)
      MasterOutline(bx, by, l.boxWidth, l.boxHeight, 1, 110, 210, 90);
    else if (learnable)
      MasterOutline(bx, by, l.boxWidth, l.boxHeight, 1, 230, 180, 60);
    else
      MasterOutline(bx, by, l.boxWidth, l.boxHeight, 1, 90, 90, 90);
    if (hover) MasterOutline(bx - 1, by - 1, l.boxWidth + 2, l.boxHeight + 2, 1, 255, 240, 180, 200);
    MasterIcon(static_cast<int>(node.Skill), bx + (l.boxWidth - l.iconWidth) / 2, by + 3, l.iconWidth, l.iconHeight,
               learnable || level > 0 ? MasterRgba(255, 255, 255) : MasterRgba(110, 110, 110));
    const uint32_t color = completed   ? MasterRgba(150, 230, 120)
                           : learnable ? MasterRgba(255, 220, 90)
                                       : MasterRgba(150, 150, 150);
    MasterText(kKitFontNormal, color, static_cast<int>(bx + 2),
               static_cast<int>(by + l.boxHeight - kLevelLineHeight - 2),
               std::to_string(level) + "/" + std::to_string(node.MaxLevel), static_cast<int>(l.boxWidth - 4), 3);
    if (hover) {
      hoveredSkill_ = static_cast<int>(node.Skill);
      // The tooltip is anchored at the middle of the box's lower edge, 2 units below it.
      tipX_ = bx + l.boxWidth / 2;
      tipY_ = by + l.boxHeight + 2;
      if (clicksAllowed && client::LeftButtonPressed != 0) {
        audio::PlaySoundEffect(kClickSound);
        t.TryLearn(node);
      }
    }
    ++drawn;
  }
  // Puts the draw colour back to white for whatever is drawn next.
  KitDraw().SetColor(1, 1, 1, 1);
  return drawn;
}

void MasterSkillScriptView::RenderScriptTooltip() {
  if (hoveredSkill_ != -1) {
    const MasterSkillTreeRecord* node = GetMasterSkillTree().FindNodeBySkill(hoveredSkill_);
    const int lines = node != nullptr ? BuildScriptTooltip(*node) : 0;
    if (lines > 0) RenderTooltipText(static_cast<int>(tipX_), static_cast<int>(tipY_), TooltipLines().Lines(lines), 0);
  }
  // Without this reset the tooltip would stay up after the mouse has left the node.
  hoveredSkill_ = -1;
}

int MasterSkillScriptView::BuildScriptTooltip(const MasterSkillTreeRecord& node) {
  MasterSkillTree& t = GetMasterSkillTree();
  const int skill = static_cast<int>(node.Skill);
  const MasterSkillTooltipRecord* tip = t.FindTooltip(skill);
  if (tip == nullptr) return 0;
  const LearnedMasterSkill* learned = t.FindLearned(skill);
  const int level = learned != nullptr ? learned->Level : 0;
  const int rank = MasterSkillTree::MasterRankOf(skill);
  TooltipLineStore& lines = TooltipLines();
  for (int i = 0; i < kTooltipLineCount; ++i) lines.SetBold(i, false);
  // Lines left from an earlier tooltip are emptied before new text is written.
  for (int i = 0; i < 30; ++i) lines.Set(i, "", i == 0 ? kTitleColor : 0, false);
  lines.Set(0, MasterSkillName(skill), kTitleColor, true);
  lines.Set(1, text::FormatTextArgs(tip->LevelLine, {rank, level, static_cast<int>(node.MaxLevel)}), 0, false);
  // A base value of -1 marks a skill without a number, whose description is then shown unfilled.
  const bool hasValue = node.BaseValue != -1.0f;
  const float value = level > 0 && learned != nullptr ? learned->Value : node.BaseValue;
  int line = AddTooltipLines(FormatSkillValue(tip->Description, value, hasValue).c_str(), 0, 2, 0, false, true);
  // A level above 0 can only have come from the learned record, so learned is not null inside this
  // block.
  if (level > 0 && level < node.MaxLevel) {
    line = AddTooltipLines(text::GetGlobalText(kNextLevelText).c_str(), 0, line, kNextLevelColor, false, true);
    line = AddTooltipLines(FormatSkillValue(tip->Description, learned->NextValue, true).c_str(), 0, line, 0, false, true);
  }
  if (level < node.MaxLevel) {
    line = AddTooltipLines(text::GetGlobalText(kRequirementsHeadingText).c_str(), 0, line, kRequirementsColor, false, true);
    const bool short_ = node.Cost > ReadMasterLevel().freePoints;
    line = AddTooltipLines(text::FormatTextArgs(tip->PointsLine, {static_cast<int>(node.Cost)}).c_str(), 0, line,
                           short_ ? kUnmetColor : 0, false, true);
  }
  line = AddTooltipLines(tip->LinkLine, 0, line, 0, false, true);
  // Rank 1 has no rank beneath it, so the previous rank and required skill lines are left out.
  if (level >= node.MaxLevel || rank == 1) return line;
  const bool below = t.IsRankBelowMet(node, static_cast<uint8_t>(level));
  line = AddTooltipLines(tip->PreviousRankLine, 0, line, below ? 0 : kUnmetColor, false, true);
  const char* requiredLines[2] = {tip->Required1Line, tip->Required2Line};
  const uint32_t required[2] = {node.RequiredSkill1, node.RequiredSkill2};
  for (int i = 0; i < 2; ++i) {
    if (required[i] == 0) continue;
    const bool met = t.GetSkillLevel(static_cast<int>(required[i])) >= 10;
    line = AddTooltipLines(requiredLines[i], 0, line, met ? 0 : kUnmetColor, false, true);
  }
  return line;
}

// Wraps the text into at most 10 rows and stores each as one tooltip line. A null text writes
// nothing and returns firstLine unchanged, so a chain of calls simply continues. Text already
// filled by FormatSkillValue is passed with keepPercent true, as its percent signs are final.
int AddTooltipLines(const char* text, int widthMode, int firstLine, int colorCode, bool emphasis, bool keepPercent) {
  if (text == nullptr) return firstLine;
  std::vector<char> rows(static_cast<size_t>(kWrapRows) * kWrapRowSize, '\0');
  const int count = WrapTextToRows(text, rows.data(), kWrapRows, kWrapRowSize, widthMode == 1 ? 200 : 150, true, '#');
  int line = firstLine;
  for (int r = 0; r < count && r < kWrapRows; ++r) {
    const char* row = rows.data() + static_cast<size_t>(r) * kWrapRowSize;
    // strnlen stops at the row's end even if the row fills its 256 bytes without a terminator.
    std::string out(row, strnlen(row, kWrapRowSize));
    if (!keepPercent) {
      // A doubled percent sign of a format becomes one.
      for (size_t at = out.find("%%"); at != std::string::npos; at = out.find("%%", at + 1)) out.erase(at, 1);
    }
    if (out.size() > kTooltipLineTextBytes) out.resize(kTooltipLineTextBytes);
    TooltipLines().Set(line, out, colorCode, emphasis);
    ++line;
  }
  return line;
}

// One view serves all callers, so they also share its hover note.
MasterSkillScriptView& GetMasterSkillScriptView() {
  static MasterSkillScriptView view;
  return view;
}

}  // namespace qx::ui::hud
