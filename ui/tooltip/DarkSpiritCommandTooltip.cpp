/*
 * Builds the four tooltip lines of a command button and draws them above the given point, only for
 * a hero of one base class. The lines pass through the shared tooltip store, so drawing replaces
 * what it held.
 */
#include "ui/tooltip/DarkSpiritCommandTooltip.h"

#include "text/GlobalText.h"
#include "ui/tooltip/TooltipLineStore.h"
#include "ui/tooltip/TooltipTextDrawer.h"
#include "world/CharacterLookup.h"
#include "world/character/CharacterRecords.h"

namespace qx::ui {

namespace {

constexpr int kFirstButton = 120, kLastButton = 123;
constexpr int kSpiritLeaderClass = 4;

}  // namespace

std::vector<TooltipLine> DarkSpiritCommandTooltipLines(int buttonId) {
  if (buttonId < kFirstButton || buttonId > kLastButton) return {};
  // Both texts follow the button id: button 120 takes texts 1219 and 1223, button 123 takes 1222
  // and 1226.
  return {{text::GetGlobalText(1099 + buttonId), 1, false},
          {"\n", 0, false},
          {"\n", 0, false},
          {text::GetGlobalText(1223 + buttonId - kFirstButton), 0, false}};
}

bool RenderDarkSpiritCommandTooltip(int x, int y, int buttonId) {
  // The null test must come first, as there may be no hero to ask for a class.
  if (world::Hero == nullptr || world::Hero->GetBaseClass() != kSpiritLeaderClass) return false;
  const std::vector<TooltipLine> lines = DarkSpiritCommandTooltipLines(buttonId);
  if (lines.empty()) return false;
  TooltipLineStore& store = TooltipLines();
  store.Clear();
  for (size_t i = 0; i < lines.size(); ++i) store.Set(static_cast<int>(i), lines[i].text, lines[i].colorCode, lines[i].bold);
  // Two full lines and two half lines high.
  const float height = TooltipLineStep(TooltipFontHeightPixels("W")) * 3.0f;
  // The height is taken off y, so the text starts above that point and ends about there.
  RenderTooltipText(x, y - static_cast<int>(height), store.Lines(static_cast<int>(lines.size())), 3);
  return true;
}

}  // namespace qx::ui
