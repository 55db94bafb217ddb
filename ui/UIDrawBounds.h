// The draw-bounds report of the classic quads: while a window's bounds
// recorder is active, each drawn pixel rectangle grows that window's
// on-screen extent. Until the window manager records bounds, a registered
// recorder receives the rectangles (none by default).
#pragma once

#include <functional>

namespace qx::ui {

using UIDrawBoundsRecorder = std::function<void(float x, float y, float width, float height)>;

// Hands the pixel rectangle to the active recorder; nothing without one.
void RecordUIDrawBounds(float x, float y, float width, float height);
// Installs the recorder; an empty one stops recording.
void SetUIDrawBoundsRecorder(UIDrawBoundsRecorder recorder);

}  // namespace qx::ui
