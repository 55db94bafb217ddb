// Compiling and linking the small GLSL programs of the text renderers.
#pragma once

#include <string>

#include "graphics/GLTypes.h"

namespace qx::text {

// A compiled shader, or 0 (the shader deleted) with the driver's message in
// log when one is given.
GLuint CompileTextShader(GLenum type, const char* source, std::string* log = nullptr);
// Links the two shaders into a program and deletes them; 0 when linking fails.
GLuint LinkTextProgram(GLuint vertexShader, GLuint fragmentShader);

}  // namespace qx::text
