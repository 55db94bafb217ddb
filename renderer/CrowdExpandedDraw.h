// Crowd calls of small meshes drawn as one plain indexed draw: every
// instance's vertices copied, with its crowd-table record beside each vertex,
// into one buffer written once per call. A software rasteriser runs its
// whole vertex pipeline (fetch, vertex program, clipping, binning) once per
// instance of an instanced draw, which for meshes of a handful of vertices
// costs far more than the vertices themselves; the copies give it the same
// vertices, in the same order, in one pass.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "graphics/GLTypes.h"

namespace qx::client::graphics {

struct CrowdMDIState;

// A packed mesh read back once for copying, its equal vertices (the same
// bytes, as the corners two triangles share) kept once: the vertex program
// gives them the same outputs, so each is run once per instance.
struct CrowdExpandSource {
  uint32_t packedVertices = 0;  // the counts in the shared buffers
  uint32_t packedIndices = 0;
  std::vector<uint8_t> vertexBytes;  // the distinct vertices
  std::vector<uint32_t> indices;     // into the distinct vertices
};

// One run of a call: instances consecutive records from firstRecord, each
// drawing the packed mesh at vertexBase / indexBase of the shared buffers.
struct CrowdExpandRun {
  uint32_t vertexBase = 0;
  uint32_t vertexCount = 0;
  uint32_t indexBase = 0;
  uint32_t indexCount = 0;
  uint32_t firstRecord = 0;
  uint32_t instances = 0;
  bool operator==(const CrowdExpandRun&) const = default;
};

// One call's copies as a flush left them: the next flush's call in the same
// place draws them again as they are when it has the same runs (the records
// name the same commands' rows; the poses are in the crowd table).
struct CrowdExpandSlot {
  GLuint array = 0;
  GLuint vertexBuffer = 0;
  GLuint indexBuffer = 0;
  uint32_t indexCount = 0;
  uint32_t epoch = 0;  // of the sources the copies were written from; 0 none
  std::vector<CrowdExpandRun> runs;
};

// Meshes of at most this many vertices are copied per instance.
inline constexpr uint32_t kCrowdExpandMaxMeshVertices = 64;
// A call whose copies would pass this many vertices stays instanced.
inline constexpr uint32_t kCrowdExpandMaxVertices = 262144;

// The call's runs can be drawn as copies: every mesh small enough and the
// copies within the limit.
bool CrowdRunsExpandable(const CrowdExpandRun* runs, size_t count);
// The flush's first call takes the first slot.
void BeginCrowdExpandFlush(CrowdMDIState& state);
// Writes the copies into the call's slot unless it holds them already, and
// gives the vertex array to bind before DrawCrowdExpanded; false when a
// buffer could not be made or read, with nothing drawn.
bool PrepareCrowdExpanded(CrowdMDIState& state, const CrowdExpandRun* runs, size_t count, GLuint& vertexArray,
                          uint32_t& indexCount);
// The expanded call's one draw of indexCount indices.
void DrawCrowdExpanded(uint32_t indexCount);
// Drops the copies' sources and with them every slot's copies (the shared
// buffers were emptied).
void ForgetCrowdExpandSources(CrowdMDIState& state);
// Deletes the copies' GL names (the shared buffers go with their context).
void DeleteCrowdExpandNames(CrowdMDIState& state);
// Replaces kCrowdExpandMaxMeshVertices until called with a negative value
// (tests: 0 keeps every call instanced).
void SetCrowdExpandMeshLimitForTests(int maxMeshVertices);

}  // namespace qx::client::graphics
