/*
 * Keeps one shared form behind a pointer that is never null, so callers can ask it to draw without
 * checking first.
 */
#include "ui/character/BuffTooltipPanels.h"

namespace qx::ui::character {

namespace {

IBuffTooltipPanels g_nullBuffTooltipPanels;
IBuffTooltipPanels* g_buffTooltipPanels = &g_nullBuffTooltipPanels;

}  // namespace

IBuffTooltipPanels& BuffTooltipPanels() { return *g_buffTooltipPanels; }

void SetBuffTooltipPanels(IBuffTooltipPanels* panels) {
  g_buffTooltipPanels = panels != nullptr ? panels : &g_nullBuffTooltipPanels;
}

}  // namespace qx::ui::character
