/*
 * Keeps the bookkeeping behind the counted GL wrappers and loads the GL entry points. Each draw
 * wrapper calls CountDraw, which adds to the frame counters, to a running total and to the
 * category of the current profiler section. When timing is on, the wrappers also add the clock
 * difference around the GL call.
 */
#include "graphics/GL.h"

#include <chrono>

#include "app/ProfilerSections.h"

namespace qx::gl {

DrawCounters& Counters() {
  static DrawCounters counters;
  return counters;
}

// Leftover vertices are dropped: 5 vertices give 3 triangles as a strip but 1 as a list, and 10 as
// quads give 4.
uint64_t TrianglesPerInstance(GLenum mode, uint64_t count) {
  switch (mode) {
    case GL_TRIANGLES:
      return count / 3;
    case GL_TRIANGLE_STRIP:
    case GL_TRIANGLE_FAN:
      return count <= 2 ? 0 : count - 2;
    case GL_QUADS:
      return (count / 4) * 2;
    default:
      return 0;
  }
}

DrawCategory CurrentDrawCategory() {
  using namespace qx::client;
  const int section = CurrentProfileSection();
  switch (section) {
    case kSectionTerrain:
      return kDrawTerrain;
    case kSectionObjects:
      return kDrawObjects;
    case kSectionChars:
      return kDrawChars;
    case kSectionItems:
      return kDrawItems;
    case kSectionEffects:
      return kDrawEffects;
    case kSectionUi:
    case kSectionUiDesc:
    case kSectionUiIface:
    case kSectionUiSystem:
    case kSectionUiInfo:
    case kSectionUiCursor:
      return kDrawUi;
    case kSectionPhysics:
      return kDrawPhysics;
    default:
      return kDrawOther;
  }
}

namespace {
uint64_t g_drawCallsEver = 0;
}  // namespace

uint64_t DrawCallsEver() { return g_drawCallsEver; }

// Totals are per instance times instances. An indirect draw passes a rounded-down average, so 100
// vertices over 3 instances are counted as 33 * 3 = 99.
void CountDraw(GLenum mode, uint64_t count, uint64_t instances, bool instanced) {
  DrawCounters& c = Counters();
  ++c.drawCalls;
  ++g_drawCallsEver;
  if (instanced) {
    ++c.instancedDraws;
    c.instances += instances;
  } else {
    c.instances += 1;
    if (count <= 6) ++c.smallDraws;
  }
  c.vertices += count * instances;
  c.triangles += TrianglesPerInstance(mode, count) * instances;
  ++c.categoryDraws[static_cast<size_t>(CurrentDrawCategory())];
}

namespace {
bool g_drawTiming = false;
}  // namespace

void SetDrawTiming(bool on) { g_drawTiming = on; }

bool DrawTimingOn() { return g_drawTiming; }

// The steady clock never runs backwards, so the unsigned difference in DrawCallTime cannot wrap.
uint64_t DrawTimingNow() {
  return static_cast<uint64_t>(
      std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch()).count());
}

bool LoadEntryPoints() {
  // GLEW reads this flag inside glewInit, so it has to be set first.
  glewExperimental = GL_TRUE;
  const GLenum result = glewInit();
  // GLEW reports "no GLX display" on EGL-backed contexts although the entry
  // points were loaded; only a missing GL itself is a failure.
  return result == GLEW_OK || result == GLEW_ERROR_NO_GLX_DISPLAY;
}

}  // namespace qx::gl
