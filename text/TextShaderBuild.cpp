#include "text/TextShaderBuild.h"

namespace qx::text {

GLuint CompileTextShader(GLenum type, const char* source, std::string* log) {
  const GLuint shader = glCreateShader(type);
  if (shader == 0) return 0;
  glShaderSource(shader, 1, &source, nullptr);
  glCompileShader(shader);
  GLint ok = GL_FALSE;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
  if (ok == GL_TRUE) return shader;
  if (log != nullptr) {
    char text[1024] = {};
    glGetShaderInfoLog(shader, sizeof(text), nullptr, text);
    *log = text;
  }
  glDeleteShader(shader);
  return 0;
}

GLuint LinkTextProgram(GLuint vertexShader, GLuint fragmentShader) {
  const GLuint program = glCreateProgram();
  glAttachShader(program, vertexShader);
  glAttachShader(program, fragmentShader);
  glLinkProgram(program);
  glDeleteShader(vertexShader);
  glDeleteShader(fragmentShader);
  GLint ok = GL_FALSE;
  glGetProgramiv(program, GL_LINK_STATUS, &ok);
  if (ok == GL_TRUE) return program;
  glDeleteProgram(program);
  return 0;
}

}  // namespace qx::text
