/*
 * Turns GLSL text into GL objects, with 0 as the one failure value. Linking compiles both stages
 * through the compile function and gives the caller a program to delete. A current GL context is
 * needed.
 */
#include "graphics/postprocess/PostProcessShaderBuild.h"

#include "graphics/GL.h"
#include "graphics/postprocess/PostProcessLog.h"

namespace qx::client::graphics {

uint32_t CompilePostProcessShader(uint32_t stage, const char* source) {
  const GLuint shader = glCreateShader(stage);
  if (shader == 0) return 0;
  glShaderSource(shader, 1, &source, nullptr);
  glCompileShader(shader);
  GLint compiled = GL_FALSE;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
  if (compiled == GL_TRUE) return shader;
  // Zeroed so the report prints an empty text if the driver writes no log.
  char info[1024] = {};
  glGetShaderInfoLog(shader, sizeof(info), nullptr, info);
  ReportPostProcess("Shader compile failed type=0x%04X: %s", stage, info);
  glDeleteShader(shader);
  return 0;
}

uint32_t LinkPostProcessProgram(const char* vertexSource, const char* fragmentSource) {
  const GLuint vertex = CompilePostProcessShader(GL_VERTEX_SHADER, vertexSource);
  if (vertex == 0) return 0;
  const GLuint fragment = CompilePostProcessShader(GL_FRAGMENT_SHADER, fragmentSource);
  if (fragment == 0) {
    glDeleteShader(vertex);
    return 0;
  }
  const GLuint program = glCreateProgram();
  if (program != 0) {
    glAttachShader(program, vertex);
    glAttachShader(program, fragment);
    glLinkProgram(program);
  }
  // Deleting an attached shader only marks it; GL frees it when the program goes. Running this
  // ahead of the checks below covers a failed glCreateProgram and a failed link as well.
  glDeleteShader(vertex);
  glDeleteShader(fragment);
  if (program == 0) return 0;
  GLint linked = GL_FALSE;
  glGetProgramiv(program, GL_LINK_STATUS, &linked);
  if (linked == GL_TRUE) return program;
  char info[1024] = {};
  glGetProgramInfoLog(program, sizeof(info), nullptr, info);
  ReportPostProcess("Shader link failed: %s", info);
  glDeleteProgram(program);
  return 0;
}

}  // namespace qx::client::graphics
