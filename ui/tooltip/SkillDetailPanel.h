// The skill detail drawn with the classic 2D helpers: a centred dark panel
// with the title and badges, the rows in up to three columns (sections,
// key-value pairs, code and alert lines, wrapped plain texts) and the hint
// to release Shift. The layout is worked out first, so a test can read it.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "ui/tooltip/SkillDetailEntries.h"

namespace qx::ui {

enum class SkillDetailRowType { kKeyValue, kPlain, kCode, kAlert, kSection };

struct SkillDetailPanelRow {
  SkillDetailRowType type = SkillDetailRowType::kPlain;
  uint8_t kind = 0;
  std::string a, b;
  float height = 0;
  float width = 0;
  // Where it went: its column, its left and top, and whether the panel had room for it.
  int column = 0;
  float x = 0, top = 0;
  bool shown = false;
};

struct SkillDetailPanelLayout {
  SkillDetailHeader header;
  std::vector<SkillDetailPanelRow> rows;
  std::vector<float> columnX, columnWidth, columnHeight;
  float headerHeight = 0, headerWidth = 0;
  float tallest = 0;
  float contentTop = 0;
  float x = 0, y = 0, width = 0, height = 0;
  // How far above a section row's bottom its title starts: a line of the font.
  float sectionRise = 13;
  std::string hint;
};

// A text's width in UI units in the normal or the bold font.
using SkillDetailMeasure = std::function<float(const std::string& text, bool bold)>;

// The lines a text breaks into at the width: whole words, a continued line
// starting with two spaces; a word wider than the width stays whole.
std::vector<std::string> WrapDetailText(const std::string& text, float width, bool bold,
                                        const SkillDetailMeasure& measure);

// The panel for a screen of w x h units; the hint is the translated
// release-Shift text. lineHeight is the height of a line of the normal font
// in units: a row is never shorter (the rows' own heights hold the font's
// usual size; the minimum font size can make it taller).
SkillDetailPanelLayout LayoutSkillDetailPanel(const std::vector<SkillDetailEntry>& entries, float w, float h,
                                              const std::string& hint, const SkillDetailMeasure& measure,
                                              float lineHeight = 0);

// Draws the panel for the entries now, in the screen's units (the deferred
// draws run it above every window).
void RenderSkillDetailPanel(const std::vector<SkillDetailEntry>& entries);

}  // namespace qx::ui
