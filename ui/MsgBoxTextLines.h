// The text lines of the classic boxes: the wrap at a box's width in UI units
// (a word moves down whole after the last space of its line, a word longer
// than the line is cut between characters, never inside a double-byte
// character, at least one character per line), the growth of a box by its
// added lines, and their drawing.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace qx::ui {

struct MsgBoxTextLine {
  std::string text;              // one display line, narrow code page
  uint32_t color = 0xFFFFFFFFu;  // 0xAABBGGRR
  uint8_t font = 0;              // 0 normal, 1 bold, other: the font in use
};

// Row height a box grows by for every line beyond those its base holds.
inline constexpr int kMsgBoxLineRow = 15;

// The text's width in UI units in the font now selected (truncated).
int MeasureMsgBoxTextWidth(const std::string& text);

// Appends the text as lines no wider than width UI units in the line's font,
// cut after the last space before the width (each line keeps its spaces), or
// between characters inside a word longer than the line; the number of lines
// appended (at least 1).
int AppendWrappedLines(std::vector<MsgBoxTextLine>& lines, const std::string& text, uint32_t color, uint8_t font,
                       int width);

// The lines beyond the base count that a call adding `added` lines to a box
// holding `before` lines brings (0 while the total stays within the base).
int ExtraMsgBoxLines(int before, int added, int baseCount);

// What a box grows by for the last `extra` of its lines: a row of
// kMsgBoxLineRow each, or the line's own step where its font is taller
// (RenderMsgBoxLines puts each line its text height + 4 below the one
// before, so a box grown by less would draw its last lines over its buttons).
int MsgBoxLinesGrowth(const std::vector<MsgBoxTextLine>& lines, int extra);

// Selects the line's font (0 normal, 1 bold; other values keep the font).
void SelectMsgBoxLineFont(uint8_t font);

// Draws the lines from y down, each text height + gap apart; leftOf gives a
// line's x from its width in UI units.
void RenderMsgBoxLines(const std::vector<MsgBoxTextLine>& lines, int y, const std::function<int(int width)>& leftOf,
                       int alignment, int gap = 4);
// The lines' text heights added up, in UI units, without the gaps.
int MsgBoxLinesTextHeight(const std::vector<MsgBoxTextLine>& lines);

}  // namespace qx::ui
