// The classic ground's blocks kept drawn: what a 4 x 4 block of the grid drew
// at a level of detail and a set of tiles inside the view, held in a GL
// buffer and replayed while the block's corners (heights, layers, alpha,
// attributes, light, normals) and the tile textures stay as they were.
// Blocks whose drawing moves with time (water, the animated overlays) are
// remembered as such and drawn the classic way every frame.
#pragma once

#include <cstdint>
#include <vector>

#include "graphics/GLCompatibilityTerrainFixedPipeline.h"
#include "graphics/TerrainBlockBuffer.h"

namespace qx::world {

struct TerrainBlockEntry {
  uint32_t hash = 0;
  int step = 0;
  uint16_t tiles = 0;     // the tiles inside the view, bit j + 4 i
  bool moving = false;    // drawn the classic way
  uint32_t slot = 0;
  std::vector<client::graphics::TerrainDrawRun> runs;  // first relative to the slot
  std::vector<uint16_t> hookCells;                     // x + 256 y of the cells the per-cell hook saw
};

class TerrainBlockCache {
 public:
  // At most this many blocks are kept; past it the cache starts again.
  static constexpr uint32_t kMaxBlocks = 1024;

  TerrainBlockCache();

  // Starts a frame: forgets every block when the signature (world, ground
  // switch, tile textures) changed, and clears the frame's runs.
  void BeginFrame(uint32_t signature);
  // The block's entry when it matches the level, tiles and corners, else null.
  const TerrainBlockEntry* Find(int column, int row, int step, uint16_t tiles, uint32_t hash) const;
  // Keeps what the recorder drew for the block (moving: only that it moves).
  // A block with more vertices than a slot holds is kept as moving. Null
  // only outside the grid.
  const TerrainBlockEntry* Keep(int column, int row, int step, uint16_t tiles, uint32_t hash, bool moving,
                                const client::graphics::GLCompatibilityTerrainFixedPipeline& recorder,
                                std::vector<uint16_t> hookCells);
  // Appends a kept block's runs to the frame's.
  void Replay(const TerrainBlockEntry& entry);
  const std::vector<client::graphics::TerrainDrawRun>& FrameRuns() const { return frameRuns_; }
  client::graphics::TerrainBlockBuffer& Buffer() { return buffer_; }
  size_t BlockCount() const { return entries_.size(); }
  // Forgets every block (the buffer's storage is kept).
  void Clear();

 private:
  std::vector<int32_t> index_;  // x + 256 y -> entries_
  std::vector<TerrainBlockEntry> entries_;
  std::vector<client::graphics::TerrainDrawRun> frameRuns_;
  std::vector<client::graphics::VertexTerrainGPU> scratch_;
  client::graphics::TerrainBlockBuffer buffer_;
  uint32_t signature_ = 0;
  bool signatureSet_ = false;
};

// Hash of the corners a block's drawing reads (x in column..column + 4,
// y in row..row + 4, inside the grid).
uint32_t TerrainBlockCornerHash(int column, int row);

}  // namespace qx::world
