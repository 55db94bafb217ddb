/*
 * Turns an item's class requirement bytes into lines of the shared tooltip store. The line number
 * is threaded through each append and returned, so the caller can carry on from it.
 */
#include "ui/tooltip/ClassRequirementLines.h"

#include <string>

#include "text/GlobalText.h"
#include "text/TextArgFormat.h"
#include "ui/tooltip/TooltipLineStore.h"

namespace qx::ui {

namespace {

constexpr int kClassLineFormat = 61;
constexpr int kUnmetClassColour = 5;

// A line past the store's end is dropped and takes no line number.
int AppendLine(TooltipLineStore& store, int line, const std::string& text, int colour) {
  return store.Set(line, text, colour, false) ? line + 1 : line;
}

}  // namespace

const std::array<std::array<int, 3>, kRequirementClasses>& ClassRequirementTexts() {
  static constexpr std::array<std::array<int, 3>, kRequirementClasses> kTexts = {{
      {20, 25, 1669},
      {21, 26, 1668},
      {22, 27, 1670},
      {23, 0, 1671},
      {24, 0, 1672},
      {1687, 1688, 1689},
      {3150, 0, 3151},
  }};
  return kTexts;
}

int AppendClassRequirementLines(const world::ITEM_ATTRIBUTE& attribute, int line, int heroClass, int heroStage) {
  TooltipLineStore& store = TooltipLines();
  line = AppendLine(store, line, "\n", 0);
  bool everyClass = true;
  // Only a 1 for each of the seven classes counts as open to everyone; a single 2 or 3 brings back
  // the full list.
  for (int i = 0; i < kRequirementClasses; ++i) everyClass = everyClass && attribute.RequireClass[i] == 1;
  if (everyClass) return line;
  const std::string format = text::GetGlobalText(kClassLineFormat);
  for (int i = 0; i < kRequirementClasses; ++i) {
    const int value = attribute.RequireClass[i];
    // Keeps value - 1 inside the three columns of the name table; 0 and values above 3 add no
    // line.
    if (value < 1 || value > 3) continue;
    const int nameText = ClassRequirementTexts()[static_cast<size_t>(i)][static_cast<size_t>(value - 1)];
    if (nameText == 0) continue;
    // A stage also covers the lower ones: at stage 2 the hero meets values 1 and 2 of the own
    // class, but not 3. heroClass must use the same order as the table's rows.
    const int colour = i == heroClass && value <= heroStage ? 0 : kUnmetClassColour;
    line = AppendLine(store, line, text::FormatTextArgs(format, {text::GetGlobalText(nameText)}), colour);
  }
  return line;
}

}  // namespace qx::ui
