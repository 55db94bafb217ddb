// Brings GL back to the state that drawing from client-side vertex arrays
// needs after shader-based drawing.
#pragma once

namespace qx::client::graphics {

// No program, vertex array, array buffer or index buffer bound; each unbind
// is skipped when its entry point is missing.
void ResetGLBindingsForClientArrays();

}  // namespace qx::client::graphics
