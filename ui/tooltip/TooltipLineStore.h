// The shared tooltip line store: 160 lines of at most 99 bytes, each with a
// colour code and a bold flag, and for table lines up to three column texts
// and a background colour. The item tooltip, the skill requirement block
// and other tooltips write it; the text tooltip renderer draws the lines up
// to the first empty one.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

#include "ui/HelpWindow.h"

namespace qx::ui {

inline constexpr int kTooltipLineCount = 160;
inline constexpr size_t kTooltipLineTextBytes = 99;
inline constexpr size_t kTooltipColumns = 3;

// 0xAABBGGRR, the packing of the classic text renderer. A packed colour with
// alpha above 0 never collides with the palette codes 0..21.
constexpr uint32_t PackColor(uint8_t r, uint8_t g, uint8_t b, uint8_t a) {
  return static_cast<uint32_t>(r) | static_cast<uint32_t>(g) << 8 | static_cast<uint32_t>(b) << 16 |
         static_cast<uint32_t>(a) << 24;
}
// A packed colour as a line's colour code.
constexpr int PackedColorCode(uint32_t packed) { return static_cast<int>(packed); }
// Whether a colour code is a packed colour rather than a palette code.
constexpr bool IsPackedColorCode(int colorCode) { return (static_cast<uint32_t>(colorCode) >> 24) != 0; }

// What a builder asks of the next draw of the store, set just before it:
// lines [leftFirst, leftEnd) in a box left of the main one, lines
// [rightFirst, rightEnd) in one right of it, a highlighted line, a tail of
// tailLength characters drawn in green at the end of tailLine, and the hover
// key the pop-in recognises its tooltip by (0: none).
struct TooltipRequests {
  int leftFirst = -1, leftEnd = -1;
  int rightFirst = -1, rightEnd = -1;
  int highlightLine = -1;
  int tailLine = -1, tailLength = 0;
  int hoverKey = 0;
};

class TooltipLineStore {
 public:
  // Empties every text, colour and bold flag.
  void Clear();
  // Writes line index; the text is cut at 99 bytes and the line's columns and
  // background go; an index outside the store is dropped (false).
  bool Set(int index, std::string_view text, int colorCode, bool bold);
  // Registers the column texts of a line for aligned drawing: the first two
  // and the third when given.
  bool AddColumns(int index, std::string_view first, std::string_view second, const char* third);
  // A line's background colour (packed; 0 none).
  bool SetBackground(int index, uint32_t packed);
  bool SetColor(int index, int colorCode);
  bool SetBold(int index, bool bold);
  // The line (an empty one outside the store).
  const TooltipLine& Get(int index) const;
  // Moves line index to index + 1 (the old line there is lost); false outside the store.
  bool MoveDown(int index);
  // The first count lines, stopping at the first empty text.
  std::vector<TooltipLine> Lines(int count) const;

  void SetLeftBoxRange(int first, int end);
  // Kept until a draw finds both bounds non-zero.
  void SetRightBoxRange(int first, int end);
  void SetHighlightLine(int line);
  void SetTail(int line, int length);
  void SetHoverKey(int key);
  // The requests of one draw, reset for the next. A right-box range with a
  // zero bound is not used and waits for a later draw.
  TooltipRequests TakeRequests();

 private:
  std::array<TooltipLine, kTooltipLineCount> lines_{};
  TooltipRequests requests_{};
  int rightFirst_ = 0, rightEnd_ = 0;
};

// The one store of the client.
TooltipLineStore& TooltipLines();

}  // namespace qx::ui
