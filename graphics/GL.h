// The one door to OpenGL: every file that calls GL includes this header. The
// GL entry points come from GLEW; draws, binds and buffer uploads go through
// the counted wrappers below, so the benchmark's counters see all GL work.
#pragma once

#include <array>
#include <cstdint>

#include "graphics/GLTypes.h"

namespace qx::gl {

// Draw categories, chosen by the calling thread's current profiler section.
enum DrawCategory : int {
  kDrawTerrain,
  kDrawObjects,
  kDrawChars,
  kDrawItems,
  kDrawEffects,
  kDrawUi,
  kDrawPhysics,
  kDrawOther,
  kDrawCategoryCount
};

// One frame's GL activity.
struct DrawCounters {
  uint64_t drawCalls = 0;
  uint64_t vertices = 0;
  uint64_t instances = 0;
  uint32_t smallDraws = 0;
  uint32_t instancedDraws = 0;
  uint64_t triangles = 0;
  uint32_t texBinds = 0;
  uint32_t progBinds = 0;
  uint32_t vaoBinds = 0;
  uint32_t bufBinds = 0;
  uint32_t bufData = 0;
  uint64_t uploadedBytes = 0;
  std::array<uint32_t, kDrawCategoryCount> categoryDraws{};
  // Time spent inside the draw calls while SetDrawTiming is on: on a software
  // rasteriser the vertex work of a draw runs in the call.
  uint64_t drawNanoseconds = 0;
};

// The counters of the current frame; the benchmark reads and clears them.
DrawCounters& Counters();
// Every draw counted since the start, which no frame clears: a draw that
// leaves its state in place for the next frame tells by it whether another
// draw came in between.
uint64_t DrawCallsEver();

// Triangles one instance of a draw of count vertices in mode produces; modes
// without triangles (points, lines, quad strips, polygons) give 0.
uint64_t TrianglesPerInstance(GLenum mode, uint64_t count);

// The category of the calling thread's current profiler section.
DrawCategory CurrentDrawCategory();

// Counts one draw of count vertices times instances.
void CountDraw(GLenum mode, uint64_t count, uint64_t instances, bool instanced);

// Whether the draw wrappers time their calls into drawNanoseconds (off by
// default; the benchmarks turn it on).
void SetDrawTiming(bool on);
bool DrawTimingOn();
uint64_t DrawTimingNow();

// Adds the time of the draw call in its scope to drawNanoseconds while the
// timing is on.
class DrawCallTime {
 public:
  DrawCallTime() : start_(DrawTimingOn() ? DrawTimingNow() : 0) {}
  ~DrawCallTime() {
    if (start_ != 0) Counters().drawNanoseconds += DrawTimingNow() - start_;
  }
  DrawCallTime(const DrawCallTime&) = delete;
  DrawCallTime& operator=(const DrawCallTime&) = delete;

 private:
  uint64_t start_;
};

inline void DrawArrays(GLenum mode, GLint first, GLsizei count) {
  CountDraw(mode, static_cast<uint64_t>(count), 1, false);
  const DrawCallTime time;
  glDrawArrays(mode, first, count);
}

inline void DrawElements(GLenum mode, GLsizei count, GLenum type, const void* indices) {
  CountDraw(mode, static_cast<uint64_t>(count), 1, false);
  const DrawCallTime time;
  glDrawElements(mode, count, type, indices);
}

inline void DrawRangeElements(GLenum mode, GLuint start, GLuint end, GLsizei count, GLenum type,
                              const void* indices) {
  CountDraw(mode, static_cast<uint64_t>(count), 1, false);
  const DrawCallTime time;
  glDrawRangeElements(mode, start, end, count, type, indices);
}

inline void DrawArraysInstanced(GLenum mode, GLint first, GLsizei count, GLsizei instances) {
  CountDraw(mode, static_cast<uint64_t>(count), static_cast<uint64_t>(instances), true);
  const DrawCallTime time;
  glDrawArraysInstanced(mode, first, count, instances);
}

inline void DrawElementsInstanced(GLenum mode, GLsizei count, GLenum type, const void* indices, GLsizei instances) {
  CountDraw(mode, static_cast<uint64_t>(count), static_cast<uint64_t>(instances), true);
  const DrawCallTime time;
  glDrawElementsInstanced(mode, count, type, indices, instances);
}

inline void DrawElementsInstancedBaseVertexBaseInstance(GLenum mode, GLsizei count, GLenum type,
                                                        const void* indices, GLsizei instances,
                                                        GLint baseVertex, GLuint baseInstance) {
  CountDraw(mode, static_cast<uint64_t>(count), static_cast<uint64_t>(instances), true);
  const DrawCallTime time;
  glDrawElementsInstancedBaseVertexBaseInstance(mode, count, type, indices, instances, baseVertex, baseInstance);
}

// Several ranges of the bound arrays in one call, counted as one draw of all
// their vertices.
inline void MultiDrawArrays(GLenum mode, const GLint* firsts, const GLsizei* counts, GLsizei drawCount,
                            uint64_t totalVertices) {
  CountDraw(mode, totalVertices, 1, false);
  const DrawCallTime time;
  glMultiDrawArrays(mode, firsts, counts, drawCount);
}

// Multi-draw indirect: the caller knows the totals of its commands; counted
// as one instanced draw of the average vertex count per instance.
inline void MultiDrawElementsIndirect(GLenum mode, GLenum type, const void* indirect, GLsizei drawCount,
                                      GLsizei stride, uint64_t totalVertices, uint64_t totalInstances) {
  CountDraw(mode, totalInstances == 0 ? 0 : totalVertices / totalInstances, totalInstances, true);
  const DrawCallTime time;
  glMultiDrawElementsIndirect(mode, type, indirect, drawCount, stride);
}

inline void BindTexture(GLenum target, GLuint texture) {
  ++Counters().texBinds;
  glBindTexture(target, texture);
}

inline void UseProgram(GLuint program) {
  ++Counters().progBinds;
  glUseProgram(program);
}

inline void BindVertexArray(GLuint array) {
  ++Counters().vaoBinds;
  glBindVertexArray(array);
}

inline void BindBuffer(GLenum target, GLuint buffer) {
  ++Counters().bufBinds;
  glBindBuffer(target, buffer);
}

inline void BufferData(GLenum target, GLsizeiptr size, const void* data, GLenum usage) {
  DrawCounters& c = Counters();
  ++c.bufData;
  if (data != nullptr && size > 0) c.uploadedBytes += static_cast<uint64_t>(size);
  glBufferData(target, size, data, usage);
}

inline void BufferSubData(GLenum target, GLintptr offset, GLsizeiptr size, const void* data) {
  if (size > 0) Counters().uploadedBytes += static_cast<uint64_t>(size);
  glBufferSubData(target, offset, size, data);
}

// Loads the entry points for the current context; false when GLEW fails.
bool LoadEntryPoints();

}  // namespace qx::gl
