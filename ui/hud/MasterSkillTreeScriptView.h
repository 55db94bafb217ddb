// The master skill trees as the script windows draw them: a tree scaled into
// any rectangle (connectors, boxes, icons and levels), the node under the
// mouse remembered for the tooltip drawn afterwards, a left press on a node
// starting a learn at once, and the tree and class titles of the script
// module's header.
#pragma once

#include <string>
#include <vector>

#include "ui/hud/MasterSkillTree.h"

namespace qx::ui::hud {

// The grid of a tree in a rectangle.
struct ScriptTreeLayout {
  float rowHeight = 0, boxHeight = 0, columnWidth = 0, boxWidth = 0, iconHeight = 0, iconWidth = 0;
};
ScriptTreeLayout ComputeScriptTreeLayout(int highestRank, float width, float height);

struct ScriptRect {
  float x, y, w, h;
  bool operator==(const ScriptRect&) const = default;
};
// The lines (2 wide) joining a required node's centre q to a node's centre c.
std::vector<ScriptRect> ScriptConnectorRects(float qx, float qy, float cx, float cy, const ScriptTreeLayout& layout);

class MasterSkillScriptView {
 public:
  // Tree 0 to 2 with titles: the global title text filled with the tree's points.
  std::string GetCategoryTitle(int tree) const;
  std::string GetClassTitle() const;
  // 0 without drawing for a tree above 2 or an empty rectangle; else the nodes drawn.
  int RenderScriptTree(int tree, float x, float y, float width, float height);
  // The hovered node's tooltip; the hovered skill is forgotten either way.
  void RenderScriptTooltip();
  // Fills the tooltip lines for a node; the number written (0 without a tooltip record).
  int BuildScriptTooltip(const MasterSkillTreeRecord& node);
  int HoveredSkill() const { return hoveredSkill_; }

 private:
  int hoveredSkill_ = -1;
  float tipX_ = 0, tipY_ = 0;
};

// The rows of a text (pieces at '#', 150 or 200 pixels wide, at most 10)
// written from the line first on; the line after the last one written.
int AddTooltipLines(const char* text, int widthMode, int firstLine, int colorCode, bool emphasis, bool keepPercent);

MasterSkillScriptView& GetMasterSkillScriptView();

}  // namespace qx::ui::hud
