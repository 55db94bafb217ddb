// Injection of the lighting and material code into the scene shaders that
// other parts of the client own (the immediate-mode compatibility shader and
// the skinned model shader): the shading library goes in front of main, the
// vertex shaders gain the surface varyings, and a few known statements are
// rewritten so the classic colour is shaded per pixel. A rejected edit falls
// back to the unedited sources and switches injection off for the run.
#pragma once

#include <string>
#include <string_view>

#include "graphics/GLTypes.h"

namespace qx::client::graphics {

// Replaces the first occurrence of from by to; an empty from inserts to at
// the start, an absent one changes nothing.
void ReplaceFirst(std::string& text, std::string_view from, std::string_view to);

// The edited fragment / vertex text, or the source itself when it carries
// none of its stage's markers or has no "void main()".
std::string InjectFragmentShader(std::string_view source);
std::string InjectVertexShader(std::string_view source);
// The effects block alone, for effect fragment shaders that write
// "frag_color = color;" with a fog distance; unchanged once injection is off.
std::string InjectEffectFog(std::string_view source);

// Compiles the injected text of source into shader (the unedited source once
// injection is off). When the driver refuses the edit the unedited source is
// compiled instead, the rejection is logged once, injection is latched off,
// and the shaders of the same build that were compiled with injected text are
// compiled again from their own sources, so a program never links one edited
// stage with one plain stage. The caller reads the compile status.
void CompileInjectedShaderSource(GLuint shader, GLenum stage, const char* source);

// An edited shader was refused during this run.
bool IsShaderInjectionRejected();

// Test hooks: extra text put in front of main in every edited shader of the
// stage (a broken library), and the latch cleared again.
void SetShaderInjectionExtraForTest(GLenum stage, std::string text);
void ResetShaderInjectionForTest();

}  // namespace qx::client::graphics
