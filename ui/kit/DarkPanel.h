// The dark backing the newer windows put behind a list or a preview: a
// near-black rectangle at the given opacity with a thin gold line along its
// top and bottom edges. Coordinates are in the classic interface's units.
#pragma once

namespace qx::ui {

void RenderDarkPanel(float x, float y, float width, float height, float alpha);

}  // namespace qx::ui
