// Compiles and links the post-processing programs; a failure returns 0 after
// one client-log line and the same text in the post-processing log.
#pragma once

#include <cstdint>

namespace qx::client::graphics {

// A compiled shader of the stage (GL enum), or 0.
uint32_t CompilePostProcessShader(uint32_t stage, const char* source);
// A linked program of the two sources, or 0; no shader object is left.
uint32_t LinkPostProcessProgram(const char* vertexSource, const char* fragmentSource);

}  // namespace qx::client::graphics
