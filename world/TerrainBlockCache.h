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
  // Every face that blends lies on an opaque face of its own tile and every
  // draw tests depth: the block's picture does not depend on the order of
  // its draws, so its vertices are kept grouped by batch state.
  bool orderFree = false;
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
  // Keeps what the recorder drew for the block (moving: only that it moves;
  // orderFree: no face of it blends with what lies behind its tile). A block
  // with more vertices than a slot holds is kept as moving. Null only
  // outside the grid.
  const TerrainBlockEntry* Keep(int column, int row, int step, uint16_t tiles, uint32_t hash, bool moving,
                                bool orderFree, const client::graphics::GLCompatibilityTerrainFixedPipeline& recorder,
                                std::vector<uint16_t> hookCells);
  // Appends a kept block's runs to the frame's.
  void Replay(const TerrainBlockEntry& entry);
  // The frame's runs as they are drawn: when every replayed block is
  // order-free, the opaque runs first and then the rest, each grouped by
  // batch state (the same picture: opaque faces meet through the depth
  // test alone, and each blending face lies on its tile's opaque face), so
  // a frame takes one multi-draw per state instead of one per tile;
  // otherwise as replayed.
  const std::vector<client::graphics::TerrainDrawRun>& FrameRunsInDrawOrder();
  client::graphics::TerrainBlockBuffer& Buffer() { return buffer_; }
  size_t BlockCount() const { return entries_.size(); }
  // Forgets every block (the buffer's storage is kept).
  void Clear();

 private:
  std::vector<int32_t> index_;  // x + 256 y -> entries_
  std::vector<TerrainBlockEntry> entries_;
  std::vector<client::graphics::TerrainDrawRun> frameRuns_;
  std::vector<client::graphics::TerrainDrawRun> frameRunsInOrder_;
  bool frameOrderFree_ = true;
  std::vector<client::graphics::VertexTerrainGPU> scratch_;
  std::vector<client::graphics::VertexTerrainGPU> grouped_;
  client::graphics::TerrainBlockBuffer buffer_;
  uint32_t signature_ = 0;
  bool signatureSet_ = false;
};

// Hash of the corners a block's drawing reads (x in column..column + 4,
// y in row..row + 4, inside the grid).
uint32_t TerrainBlockCornerHash(int column, int row);

// Whether a run draws opaque: no blending, depth tested and written.
bool IsOpaqueTerrainRun(const client::graphics::GLBatchKey& key);
// Appends the runs to out grouped by batch state, the states in the order
// they first appear, the runs of one state in their order.
void AppendTerrainRunsByState(const std::vector<client::graphics::TerrainDrawRun>& runs, bool opaque,
                              std::vector<client::graphics::TerrainDrawRun>& out);

}  // namespace qx::world
