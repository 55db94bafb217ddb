// OpenGL's types and constants as GLEW declares them, for a header that names
// a GL type or value (a GLenum member, a GLuint handle) but calls nothing:
// it leaves the counted wrappers and the loader (graphics/GL.h) to the
// sources that draw, so they alone recompile when those change.
#pragma once

#include <GL/glew.h>
