/*
 * Binds a program, a vertex array and both kinds of buffer, calls the reset and checks that all
 * four bindings read 0.
 */
#include "graphics/ClientArrayBindings.h"

#include <gtest/gtest.h>

#include "graphics/BasicShader.h"
#include "tests/graphics/GLTestContext.h"

namespace qx::client::graphics {
namespace {

GLint Binding(GLenum name) {
  // Starts at -1 so that a failed query cannot pass for "nothing bound".
  GLint value = -1;
  glGetIntegerv(name, &value);
  return value;
}

TEST(ClientArrayBindingsTest, UnbindsProgramVertexArrayAndBuffers) {
  QX_REQUIRE_GL(ctx);
  const GLuint program = CompileBasicShader();
  ASSERT_NE(program, 0u);
  GLuint vertexArray = 0;
  GLuint buffers[2] = {};
  glGenVertexArrays(1, &vertexArray);
  glGenBuffers(2, buffers);
  glUseProgram(program);
  glBindVertexArray(vertexArray);
  glBindBuffer(GL_ARRAY_BUFFER, buffers[0]);
  // This binding is kept by the vertex array bound above; once array 0 is current, the query at
  // the end reads that array's binding.
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffers[1]);

  ResetGLBindingsForClientArrays();
  EXPECT_EQ(Binding(GL_CURRENT_PROGRAM), 0);
  EXPECT_EQ(Binding(GL_VERTEX_ARRAY_BINDING), 0);
  EXPECT_EQ(Binding(GL_ARRAY_BUFFER_BINDING), 0);
  EXPECT_EQ(Binding(GL_ELEMENT_ARRAY_BUFFER_BINDING), 0);
  glDeleteBuffers(2, buffers);
  glDeleteVertexArrays(1, &vertexArray);
  glDeleteProgram(program);
}

}  // namespace
}  // namespace qx::client::graphics
