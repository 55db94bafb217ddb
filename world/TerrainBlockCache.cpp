/*
 * Keeps the vertices a terrain block drew and replays them as runs while the block's key still
 * matches. A frame starts with BeginFrame; then each block is looked up with Find under its corner
 * hash, stored with Keep on a miss and queued with Replay, and FrameRunsInDrawOrder hands over the
 * result. An entry's index is also its slot in the GL buffer, so entries are only dropped all
 * together.
 */
#include "world/TerrainBlockCache.h"

#include <algorithm>
#include <cstring>

#include "graphics/BlendModes.h"
#include "world/TerrainGrid.h"

namespace qx::world {

namespace gfx = client::graphics;

namespace {

// One FNV-1a step taken over a whole 32-bit word; the unsigned product wraps by design, and the
// result depends on the order of the words.
uint32_t Mix(uint32_t h, uint32_t word) { return (h ^ word) * 16777619u; }

// Copies the bit pattern, so the slightest change of a value counts; 0.0 and -0.0 differ too,
// which costs just a rebuild.
uint32_t Bits(float f) {
  uint32_t u;
  std::memcpy(&u, &f, sizeof u);
  return u;
}

// Whether the block's picture may be drawn with its runs grouped by state:
// every draw tests depth and every opaque one writes it.
bool RunsAllowRegrouping(const std::vector<gfx::TerrainDrawRun>& runs) {
  for (const gfx::TerrainDrawRun& run : runs) {
    if (run.key.depthTest == 0) return false;
    if (run.key.blendMode == gfx::kBlendOpaque && run.key.depthWrite == 0) return false;
  }
  return true;
}

}  // namespace

bool IsOpaqueTerrainRun(const gfx::GLBatchKey& key) {
  return key.blendMode == gfx::kBlendOpaque && key.depthTest != 0 && key.depthWrite != 0;
}

void AppendTerrainRunsByState(const std::vector<gfx::TerrainDrawRun>& runs, bool opaque,
                              std::vector<gfx::TerrainDrawRun>& out) {
  // A frame holds a handful of states (the tile textures in view and their
  // blending), so a short list of them is searched instead of a map.
  std::vector<gfx::GLBatchKey> states;
  for (const gfx::TerrainDrawRun& run : runs) {
    if (IsOpaqueTerrainRun(run.key) != opaque) continue;
    if (std::find(states.begin(), states.end(), run.key) == states.end()) states.push_back(run.key);
  }
  // No opacity test is needed here, since equal keys have equal opacity. Opaque runs A1, B1, A2
  // come out as A1, A2, B1.
  for (const gfx::GLBatchKey& state : states) {
    for (const gfx::TerrainDrawRun& run : runs) {
      if (run.key == state) out.push_back(run);
    }
  }
}

uint32_t TerrainBlockCornerHash(int column, int row) {
  const auto& grid = Terrain();
  uint32_t h = 2166136261u;
  // Four cells have five corners per side, hence the inclusive + 4; at the map edge, column 252
  // reads just 252 to 255.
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
  // The default height belongs to no single corner, but changing it alters every block's hash.
  return Mix(h, Bits(grid.DefaultTerrainHeight));
}

TerrainBlockCache::TerrainBlockCache() : index_(256 * 256, -1) {}

void TerrainBlockCache::Clear() {
  std::fill(index_.begin(), index_.end(), -1);
  entries_.clear();
}

void TerrainBlockCache::BeginFrame(uint32_t signature) {
  // The flag tells the first frame apart from a signature that happens to be 0.
  if (!signatureSet_ || signature != signature_) Clear();
  signature_ = signature;
  signatureSet_ = true;
  frameRuns_.clear();
  frameOrderFree_ = true;
}

const TerrainBlockEntry* TerrainBlockCache::Find(int column, int row, int step, uint16_t tiles, uint32_t hash) const {
  if (column < 0 || row < 0 || column > 255 || row > 255) return nullptr;
  const int32_t at = index_[static_cast<size_t>(column + 256 * row)];
  if (at < 0) return nullptr;
  const TerrainBlockEntry& entry = entries_[static_cast<size_t>(at)];
  // A position holds one entry, so a change of level or visible tiles is a miss as well, and the
  // next Keep overwrites that entry.
  if (entry.step != step || entry.tiles != tiles || entry.hash != hash) return nullptr;
  return &entry;
}

const TerrainBlockEntry* TerrainBlockCache::Keep(int column, int row, int step, uint16_t tiles, uint32_t hash,
                                                 bool moving, bool orderFree,
                                                 const gfx::GLCompatibilityTerrainFixedPipeline& recorder,
                                                 std::vector<uint16_t> hookCells) {
  if (column < 0 || row < 0 || column > 255 || row > 255) return nullptr;
  scratch_.clear();
  std::vector<gfx::TerrainDrawRun> runs;
  if (!moving) {
    for (size_t b = 0; b < recorder.UsedBatchCount(); ++b) {
      const auto& batch = recorder.BatchAt(b);
      if (batch.vertices.empty()) continue;
      // The run must be pushed before the insert, while the size of scratch_ is still the offset
      // of this batch's first vertex.
      runs.push_back({batch.key, static_cast<int32_t>(scratch_.size()), static_cast<int32_t>(batch.vertices.size())});
      scratch_.insert(scratch_.end(), batch.vertices.begin(), batch.vertices.end());
    }
  }
  orderFree = orderFree && RunsAllowRegrouping(runs);
  if (orderFree && runs.size() > 1) {
    // One run per state: the opaque states first, then the blending ones.
    std::vector<gfx::TerrainDrawRun> ordered;
    AppendTerrainRunsByState(runs, true, ordered);
    AppendTerrainRunsByState(runs, false, ordered);
    grouped_.clear();
    runs.clear();
    // Copies the vertices in state order and joins neighbours of equal state. Runs A of 6, B of 6
    // and A of 12 vertices, all opaque, become A at 0 with 18 and B at 18 with 6. The offsets in
    // ordered still refer to scratch_, those in runs to grouped_.
    for (const gfx::TerrainDrawRun& run : ordered) {
      if (runs.empty() || !(runs.back().key == run.key)) {
        runs.push_back({run.key, static_cast<int32_t>(grouped_.size()), 0});
      }
      grouped_.insert(grouped_.end(), scratch_.begin() + run.first, scratch_.begin() + run.first + run.count);
      runs.back().count += run.count;
    }
    scratch_.swap(grouped_);
  }
  const bool fits = scratch_.size() <= gfx::TerrainBlockBuffer::kSlotVertices;
  int32_t& at = index_[static_cast<size_t>(column + 256 * row)];
  if (at < 0) {
    if (entries_.size() >= kMaxBlocks) {
      // Clear empties the entries and resets the index, so the repeated call finds room and
      // recurses no further.
      Clear();
      return Keep(column, row, step, tiles, hash, moving, orderFree, recorder, std::move(hookCells));
    }
    at = static_cast<int32_t>(entries_.size());
    // Growing the vector may move the entries, so pointers from earlier Find or Keep calls must
    // not be used after a new block is added.
    entries_.emplace_back().slot = static_cast<uint32_t>(at);
  }
  TerrainBlockEntry& entry = entries_[static_cast<size_t>(at)];
  entry.hash = hash;
  entry.step = step;
  entry.tiles = tiles;
  entry.orderFree = orderFree;
  // Store is reached only for a still block that fits its slot; if it fails, the block is marked
  // as moving and its runs are dropped, while the hook cells are kept.
  entry.moving = moving || !fits ||
                 !buffer_.Store(entry.slot, scratch_.data(), static_cast<uint32_t>(scratch_.size()));
  entry.runs = entry.moving ? std::vector<gfx::TerrainDrawRun>{} : std::move(runs);
  entry.hookCells = std::move(hookCells);
  return &entry;
}

void TerrainBlockCache::Replay(const TerrainBlockEntry& entry) {
  // One block that depends on draw order makes the whole frame keep its replay order.
  if (!entry.orderFree) frameOrderFree_ = false;
  const auto base = static_cast<int32_t>(entry.slot * gfx::TerrainBlockBuffer::kSlotVertices);
  // The run is copied by value so that the entry stays relative to its slot: first 18 in slot 3
  // becomes 3 * kSlotVertices + 18 for this frame.
  for (gfx::TerrainDrawRun run : entry.runs) {
    run.first += base;
    frameRuns_.push_back(run);
  }
}

const std::vector<gfx::TerrainDrawRun>& TerrainBlockCache::FrameRunsInDrawOrder() {
  // Either way the result refers to a member list, which the next BeginFrame or Replay can change.
  if (!frameOrderFree_) return frameRuns_;
  frameRunsInOrder_.clear();
  AppendTerrainRunsByState(frameRuns_, true, frameRunsInOrder_);
  AppendTerrainRunsByState(frameRuns_, false, frameRunsInOrder_);
  return frameRunsInOrder_;
}

}  // namespace qx::world
