// The one door to OpenGL: every file that calls GL includes this header. The
// GL entry points come from GLEW; the draw calls go through the counted
// wrappers below, so the benchmark's draw counters see every draw.
#pragma once

#include <GL/glew.h>

#include <cstdint>

namespace qx::gl {

struct DrawCounters {
  uint64_t drawCalls = 0;
  uint64_t vertices = 0;
  uint64_t instances = 0;
};

// The counters of the current frame; the benchmark reads and clears them.
DrawCounters& Counters();

inline void DrawArrays(GLenum mode, GLint first, GLsizei count) {
  DrawCounters& c = Counters();
  ++c.drawCalls;
  c.vertices += static_cast<uint64_t>(count);
  c.instances += 1;
  glDrawArrays(mode, first, count);
}

inline void DrawElements(GLenum mode, GLsizei count, GLenum type, const void* indices) {
  DrawCounters& c = Counters();
  ++c.drawCalls;
  c.vertices += static_cast<uint64_t>(count);
  c.instances += 1;
  glDrawElements(mode, count, type, indices);
}

inline void DrawArraysInstanced(GLenum mode, GLint first, GLsizei count, GLsizei instances) {
  DrawCounters& c = Counters();
  ++c.drawCalls;
  c.vertices += static_cast<uint64_t>(count) * static_cast<uint64_t>(instances);
  c.instances += static_cast<uint64_t>(instances);
  glDrawArraysInstanced(mode, first, count, instances);
}

inline void DrawElementsInstanced(GLenum mode, GLsizei count, GLenum type, const void* indices, GLsizei instances) {
  DrawCounters& c = Counters();
  ++c.drawCalls;
  c.vertices += static_cast<uint64_t>(count) * static_cast<uint64_t>(instances);
  c.instances += static_cast<uint64_t>(instances);
  glDrawElementsInstanced(mode, count, type, indices, instances);
}

// Multi-draw indirect: the caller knows the totals of its commands.
inline void MultiDrawElementsIndirect(GLenum mode, GLenum type, const void* indirect, GLsizei drawCount,
                                      GLsizei stride, uint64_t totalVertices, uint64_t totalInstances) {
  DrawCounters& c = Counters();
  ++c.drawCalls;
  c.vertices += totalVertices;
  c.instances += totalInstances;
  glMultiDrawElementsIndirect(mode, type, indirect, drawCount, stride);
}

// Loads the entry points for the current context; false when GLEW fails.
bool LoadEntryPoints();

}  // namespace qx::gl
