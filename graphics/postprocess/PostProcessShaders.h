// The fragment shaders of the last passes of the post-processed frame: the
// composite with tone mapping, grading and debug views, FXAA, and the two
// stages of the FSR1 upscaler (EASU enlarges, RCAS sharpens).
#pragma once

namespace qx::client::graphics {

// The composite's source after its version line; its switches are uniforms
// unless QX_FIXED_SWITCHES and the QX_... values are defined before it.
extern const char* const kCompositeFragmentShaderBody;
extern const char* const kFxaaFragmentShader;
extern const char* const kEasuFragmentShader;
extern const char* const kRcasFragmentShader;
// The same two stages at exactly twice the input's size, through a target of
// four layers at the input's size plus one, one per quarter of each block.
extern const char* const kEasuQuartersFragmentShader;
extern const char* const kRcasQuartersFragmentShader;
// The sharpening from the quarter target a 2 x 2 block of output pixels a
// fragment, stored into an RGBA8 image at the output's size (uOutput).
extern const char* const kRcasBlocksFragmentShader;

}  // namespace qx::client::graphics
