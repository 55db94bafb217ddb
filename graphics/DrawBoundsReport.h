// The draw-bounds report of the classic quads: each drawn pixel rectangle
// goes to the registered recorder. The boot registers the window manager's
// placement registry, which grows the on-screen rectangle of the window
// being drawn (ui::RegisterUIDrawBounds); tests may register their own.
// Unset, the rectangles go nowhere.
#pragma once

#include <functional>

namespace qx::client::graphics {

using DrawBoundsRecorder = std::function<void(float x, float y, float width, float height)>;

// Hands the pixel rectangle to the registered recorder, if any.
void ReportDrawBounds(float x, float y, float width, float height);
// Installs the recorder; an empty one leaves none.
void SetDrawBoundsRecorder(DrawBoundsRecorder recorder);
// True while a recorder is installed.
bool DrawBoundsRecorderRegistered();

}  // namespace qx::client::graphics
