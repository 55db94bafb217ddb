// The recorded-batch types of the compatibility layer: the state key a batch
// is drawn with, the two GPU vertex formats and the command a flush hands to
// a collector.
#pragma once

#include <cstdint>

#include "graphics/BatchVertices.h"

namespace qx::client::graphics {

// The state a batch is drawn with; equal when all seven fields are equal.
struct GLBatchKey {
  int32_t texture = 0;  // 0 while texture 2D is off
  int32_t blendMode = 0;
  uint8_t depthTest = 1;
  uint8_t depthWrite = 1;
  uint8_t cullFace = 1;
  uint8_t texture2D = 1;
  uint8_t fog = 1;

  friend bool operator==(const GLBatchKey&, const GLBatchKey&) = default;
};

// 36 bytes, handed to GL as it is: position, texture coordinates, colour.
struct VertexGPU {
  float x, y, z;
  float u, v;
  float r, g, b, a;
};
static_assert(sizeof(VertexGPU) == 36);

// 48 bytes, handed to GL as it is: position, texture coordinates, normal,
// colour.
struct VertexTerrainGPU {
  float x, y, z;
  float u, v;
  float nx, ny, nz;
  float r, g, b, a;
};
static_assert(sizeof(VertexTerrainGPU) == 48);

// One batch of a flush; the pointers are valid only during the collector call.
template <typename Vertex>
struct RenderBatchCommand {
  const GLBatchKey* key = nullptr;
  const BatchVertices<Vertex>* vertices = nullptr;
  int batchIndex = 0;
};

// Receives the commands of a flush.
template <typename Command>
class IRenderCommandSubmitter {
 public:
  virtual ~IRenderCommandSubmitter() = default;
  // Hands one command over.
  virtual void Submit(const Command& command) = 0;
};

// A submitter that collects: Submit forwards to Collect.
template <typename Command>
class IRenderCommandCollector : public IRenderCommandSubmitter<Command> {
 public:
  void Submit(const Command& command) override { Collect(command); }
  // Draws or stores one command.
  virtual void Collect(const Command& command) = 0;
};

}  // namespace qx::client::graphics
