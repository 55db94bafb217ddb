#include "world/TerrainBlockCache.h"

#include <algorithm>
#include <cstring>

#include "world/TerrainGrid.h"

namespace qx::world {

namespace gfx = client::graphics;

namespace {

uint32_t Mix(uint32_t h, uint32_t word) { return (h ^ word) * 16777619u; }

uint32_t Bits(float f) {
  uint32_t u;
  std::memcpy(&u, &f, sizeof u);
  return u;
}

}  // namespace

uint32_t TerrainBlockCornerHash(int column, int row) {
  const auto& grid = Terrain();
  uint32_t h = 2166136261u;
  for (int y = std::max(row, 0); y <= std::min(row + 4, 255); ++y) {
    for (int x = std::max(column, 0); x <= std::min(column + 4, 255); ++x) {
      const auto i = static_cast<size_t>(GetTerrainIndex(x, y));
      h = Mix(h, Bits(grid.TerrainHeights[i]));
      h = Mix(h, static_cast<uint32_t>(grid.TerrainAttributes[i]) | static_cast<uint32_t>(grid.TerrainLayer1[i]) << 16 |
                     static_cast<uint32_t>(grid.TerrainLayer2[i]) << 24);
      h = Mix(h, Bits(grid.TerrainAlpha[i]));
      for (float c : grid.TerrainLitLight[i]) h = Mix(h, Bits(c));
      for (float n : grid.TerrainNormals[i]) h = Mix(h, Bits(n));
    }
  }
  return Mix(h, Bits(grid.DefaultTerrainHeight));
}

TerrainBlockCache::TerrainBlockCache() : index_(256 * 256, -1) {}

void TerrainBlockCache::Clear() {
  std::fill(index_.begin(), index_.end(), -1);
  entries_.clear();
}

void TerrainBlockCache::BeginFrame(uint32_t signature) {
  if (!signatureSet_ || signature != signature_) Clear();
  signature_ = signature;
  signatureSet_ = true;
  frameRuns_.clear();
}

const TerrainBlockEntry* TerrainBlockCache::Find(int column, int row, int step, uint16_t tiles, uint32_t hash) const {
  if (column < 0 || row < 0 || column > 255 || row > 255) return nullptr;
  const int32_t at = index_[static_cast<size_t>(column + 256 * row)];
  if (at < 0) return nullptr;
  const TerrainBlockEntry& entry = entries_[static_cast<size_t>(at)];
  if (entry.step != step || entry.tiles != tiles || entry.hash != hash) return nullptr;
  return &entry;
}

const TerrainBlockEntry* TerrainBlockCache::Keep(int column, int row, int step, uint16_t tiles, uint32_t hash,
                                                 bool moving,
                                                 const gfx::GLCompatibilityTerrainFixedPipeline& recorder,
                                                 std::vector<uint16_t> hookCells) {
  if (column < 0 || row < 0 || column > 255 || row > 255) return nullptr;
  scratch_.clear();
  std::vector<gfx::TerrainDrawRun> runs;
  if (!moving) {
    for (size_t b = 0; b < recorder.UsedBatchCount(); ++b) {
      const auto& batch = recorder.BatchAt(b);
      if (batch.vertices.empty()) continue;
      runs.push_back({batch.key, static_cast<int32_t>(scratch_.size()), static_cast<int32_t>(batch.vertices.size())});
      scratch_.insert(scratch_.end(), batch.vertices.begin(), batch.vertices.end());
    }
  }
  const bool fits = scratch_.size() <= gfx::TerrainBlockBuffer::kSlotVertices;
  int32_t& at = index_[static_cast<size_t>(column + 256 * row)];
  if (at < 0) {
    if (entries_.size() >= kMaxBlocks) {
      Clear();
      return Keep(column, row, step, tiles, hash, moving, recorder, std::move(hookCells));
    }
    at = static_cast<int32_t>(entries_.size());
    entries_.emplace_back().slot = static_cast<uint32_t>(at);
  }
  TerrainBlockEntry& entry = entries_[static_cast<size_t>(at)];
  entry.hash = hash;
  entry.step = step;
  entry.tiles = tiles;
  entry.moving = moving || !fits ||
                 !buffer_.Store(entry.slot, scratch_.data(), static_cast<uint32_t>(scratch_.size()));
  entry.runs = entry.moving ? std::vector<gfx::TerrainDrawRun>{} : std::move(runs);
  entry.hookCells = std::move(hookCells);
  return &entry;
}

void TerrainBlockCache::Replay(const TerrainBlockEntry& entry) {
  const auto base = static_cast<int32_t>(entry.slot * gfx::TerrainBlockBuffer::kSlotVertices);
  for (gfx::TerrainDrawRun run : entry.runs) {
    run.first += base;
    frameRuns_.push_back(run);
  }
}

}  // namespace qx::world
