// The shared tooltip line store: 160 lines of at most 99 bytes, each with a
// colour code and a bold flag. The item tooltip, the skill requirement block
// and other tooltips write it; the text tooltip renderer draws the lines up
// to the first empty one.
#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "ui/HelpWindow.h"

namespace qx::ui {

inline constexpr int kTooltipLineCount = 160;
inline constexpr size_t kTooltipLineTextBytes = 99;

class TooltipLineStore {
 public:
  // Empties every text, colour and bold flag.
  void Clear();
  // Writes line index; the text is cut at 99 bytes; an index outside the
  // store is dropped (false).
  bool Set(int index, std::string_view text, int colorCode, bool bold);
  bool SetColor(int index, int colorCode);
  bool SetBold(int index, bool bold);
  // The line (an empty one outside the store).
  const TooltipLine& Get(int index) const;
  // Moves line index to index + 1 (the old line there is lost); false outside the store.
  bool MoveDown(int index);
  // The first count lines, stopping at the first empty text.
  std::vector<TooltipLine> Lines(int count) const;

 private:
  std::array<TooltipLine, kTooltipLineCount> lines_{};
};

// The one store of the client.
TooltipLineStore& TooltipLines();

}  // namespace qx::ui
