/*
 * Builds the text renderers' GLSL programs: stages are compiled one at a time, and linking then
 * consumes both stage objects.
 */
#include "text/TextShaderBuild.h"

#include "graphics/BasicShader.h"

namespace qx::text {

GLuint CompileTextShader(GLenum type, const char* source, std::string* log) {
  return client::graphics::CompileShaderStage(type, source, log, false);
}

GLuint LinkTextProgram(GLuint vertexShader, GLuint fragmentShader) {
  const GLuint program = glCreateProgram();
  glAttachShader(program, vertexShader);
  glAttachShader(program, fragmentShader);
  glLinkProgram(program);
  // A shader that is still attached is only flagged here, so the program keeps both stages until
  // it is deleted itself.
  glDeleteShader(vertexShader);
  glDeleteShader(fragmentShader);
  GLint ok = GL_FALSE;
  glGetProgramiv(program, GL_LINK_STATUS, &ok);
  if (ok == GL_TRUE) return program;
  glDeleteProgram(program);
  return 0;
}

}  // namespace qx::text
