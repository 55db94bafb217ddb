// The draw-bounds report of the classic quads: each drawn pixel rectangle
// grows the on-screen rectangle of the window being drawn (the placement
// registry's AddUIDrawnRect). Tests may register their own recorder instead.
#pragma once

#include <functional>

namespace qx::ui {

using UIDrawBoundsRecorder = std::function<void(float x, float y, float width, float height)>;

// Hands the pixel rectangle to the registered recorder, else to the
// placement registry.
void RecordUIDrawBounds(float x, float y, float width, float height);
// Installs a recorder in place of the registry; an empty one restores it.
void SetUIDrawBoundsRecorder(UIDrawBoundsRecorder recorder);

}  // namespace qx::ui
