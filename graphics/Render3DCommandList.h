// The render command list: the commands the compatibility collectors hand to
// the 3D backend, executed in order by the backend's ExecuteCommandList.
#pragma once

#include <cstdint>
#include <vector>

#include "graphics/GLBatchTypes.h"

namespace qx::client::graphics::render3d {

// A batch key packed for the backend: blend 1..7 as recorded, anything else 0.
struct PackedBatchKey {
  int32_t texture = 0;
  uint8_t blendMode = 0;
  uint8_t depthTest = 1;
  uint8_t depthWrite = 1;
  uint8_t cullFace = 1;
  uint8_t texture2D = 1;
  uint8_t fog = 1;
};

// A batch of the compatibility layer, drawn through the streaming drawer.
struct BatchCommand {
  PackedBatchKey key;
  const VertexGPU* vertices = nullptr;
  uint32_t vertexCount = 0;
  uint32_t batchIndex = 0;
  const char* passName = "Fx";
  int32_t spriteLike = 0;  // 1: vertices already in camera space
};

// A terrain batch, drawn through the terrain buffer cache; the batch index is
// the cache key.
struct TerrainCommand {
  PackedBatchKey key;
  const VertexTerrainGPU* vertices = nullptr;
  uint32_t vertexCount = 0;
  uint32_t batchIndex = 0;
};

// A model draw placed in a list; nothing appends one and the backend fails it.
struct ModelCommand {
  const void* model = nullptr;
};

enum CommandKind : int32_t { kModelCommand = 0, kTerrainCommand = 1, kBatchCommand = 2 };

struct CommandOrderEntry {
  int32_t kind = kModelCommand;
  uint32_t index = 0;
};

struct RenderCommandList {
  std::vector<CommandOrderEntry> order;
  std::vector<ModelCommand> modelCommands;
  std::vector<BatchCommand> batchCommands;
  std::vector<TerrainCommand> terrainCommands;

  void AppendBatchCommand(const BatchCommand& command) {
    order.push_back({kBatchCommand, static_cast<uint32_t>(batchCommands.size())});
    batchCommands.push_back(command);
  }
  void AppendTerrainCommand(const TerrainCommand& command) {
    order.push_back({kTerrainCommand, static_cast<uint32_t>(terrainCommands.size())});
    terrainCommands.push_back(command);
  }
};

// The packed form of a recorded key.
inline PackedBatchKey PackBatchKey(const GLBatchKey& key) {
  PackedBatchKey packed;
  packed.texture = key.texture;
  packed.blendMode = (key.blendMode >= 1 && key.blendMode <= 7) ? static_cast<uint8_t>(key.blendMode) : 0;
  packed.depthTest = key.depthTest;
  packed.depthWrite = key.depthWrite;
  packed.cullFace = key.cullFace;
  packed.texture2D = key.texture2D;
  packed.fog = key.fog;
  return packed;
}

}  // namespace qx::client::graphics::render3d
