// Multi-draw-indirect crowds: meshes copied once into two shared buffers so
// that consecutive crowd runs of different meshes draw in one indirect call,
// each instance finding its crowd-table record through attribute 7.
#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "graphics/GLTypes.h"
#include "renderer/CrowdExpandedDraw.h"

namespace qx::client::graphics {

struct ModelGpuPart;

inline constexpr uint32_t kCrowdMDIMaxVertices = 1048576;
inline constexpr uint32_t kCrowdMDIMaxIndices = 3145728;

struct PackedMesh {
  GLuint vertexBuffer = 0;
  GLuint indexBuffer = 0;
  uint32_t vertexCount = 0;
  uint32_t indexCount = 0;
  uint32_t vertexBase = 0;
  uint32_t indexBase = 0;
};

struct CrowdMDIState {
  uint64_t context = 0;
  GLuint vertexArray = 0;
  GLuint vertexBuffer = 0;
  GLuint indexBuffer = 0;
  GLuint recordBuffer = 0;
  GLuint indirectBuffer = 0;
  uint32_t usedVertices = 0;
  uint32_t usedIndices = 0;
  uint32_t recordCapacity = 0;
  uint32_t indirectCapacity = 0;
  uint32_t indirectOffset = 0;
  uint32_t generation = 0;
  uint8_t full = 0;
  uint8_t unavailable = 0;
  std::unordered_map<const ModelGpuPart*, PackedMesh> meshes;
  // The copies of small meshes' instances (renderer/CrowdExpandedDraw).
  std::vector<CrowdExpandSlot> expandSlots;
  uint32_t expandNextSlot = 0;
  uint32_t expandEpoch = 1;
  uint8_t expandUnavailable = 0;
  uint64_t expandedCalls = 0;  // calls drawn as copies, for tests
  uint64_t expandWrites = 0;   // calls whose copies were written, for tests
  std::unordered_map<uint32_t, CrowdExpandSource> expandSources;  // by vertex base
};

CrowdMDIState& GetCrowdMDIState();

// Prepares the shared buffers for a flush of commandCount commands; false
// when multi-draw-indirect cannot be used.
bool InitCrowdMDI(uint32_t commandCount);
// Enables and describes the model vertex's four attributes (position, normal,
// texture coordinate, bone index) over the bound array buffer, `stride` bytes
// a vertex.
void DescribeModelVertexAttributes(uint32_t stride);
// Makes sure the mesh is in the shared buffers and gives its place.
bool PackMeshForMDI(const ModelGpuPart* part, PackedMesh& out);
// Forgets the state (a new context in tests).
void ResetCrowdMDIForTests();
// Makes the driver look as if it lacked the indirect entry points (tests).
void SetCrowdMDIEntryPointsMissingForTests(bool missing);

}  // namespace qx::client::graphics
