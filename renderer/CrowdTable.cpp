#include "renderer/CrowdTable.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>

#include "app/FrameProfiler.h"
#include "assets/BMD.h"
#include "graphics/GL.h"
#include "renderer/BonePrep.h"
#include "renderer/CrowdSwitches.h"
#include "graphics/NamedTimings.h"
#include "renderer/PoseBankRuntime.h"
#include "graphics/ThreadLanePool.h"
#include "platform/CurrentGLContext.h"

namespace qx::client::graphics {

using render3d::ModelDrawCommand;

namespace {

// Everything that makes two commands' palettes different once the origin is
// left out (the table never translates, the record carries the origin).
struct TablePaletteKey {
  const float* boneData = nullptr;
  const uint16_t* palette = nullptr;
  uint32_t paletteSize = 0;
  int32_t boneCount = 0;
  uint32_t bodyScaleBits = 0;
  uint32_t vertexScaleBits = 0;
  uint8_t useBodyOrigin = 0;
  uint8_t hasVertexScale = 0;

  friend bool operator==(const TablePaletteKey&, const TablePaletteKey&) = default;
};

uint64_t HashTableKey(const TablePaletteKey& k) {
  uint64_t h = reinterpret_cast<uintptr_t>(k.boneData) * 0x9E3779B97F4A7C15ull;
  h ^= reinterpret_cast<uintptr_t>(k.palette) * 0xC2B2AE3D27D4EB4Full;
  h ^= (static_cast<uint64_t>(k.paletteSize) << 32 | static_cast<uint32_t>(k.boneCount)) * 0x165667B19E3779F9ull;
  h ^= (static_cast<uint64_t>(k.bodyScaleBits) << 32 | k.vertexScaleBits) * 0xD6E8FEB86659FD93ull;
  h ^= static_cast<uint64_t>(k.useBodyOrigin) << 1 | k.hasVertexScale;
  return h ^ (h >> 29);
}

TablePaletteKey TableKeyOf(const PaletteEntry& e) {
  TablePaletteKey k;
  k.boneData = e.boneData;
  k.palette = e.palette;
  k.paletteSize = e.paletteSize;
  k.boneCount = e.boneCount;
  k.bodyScaleBits = std::bit_cast<uint32_t>(e.bodyScale);
  k.vertexScaleBits = std::bit_cast<uint32_t>(e.vertexScale);
  k.useBodyOrigin = e.useBodyOrigin;
  k.hasVertexScale = e.hasVertexScale;
  return k;
}

// The distinct palettes of one layout: open addressing over the layout's
// entries, which hold the keys, so a layout allocates nothing once the
// capacities have grown and forgetting the last layout is one fill of the
// slots.
class TablePaletteSet {
 public:
  static constexpr int32_t kAdded = -1;
  static constexpr int32_t kAbsent = -2;
  // Empties the set for a layout of at most n palettes.
  void Reset(size_t n) {
    size_t size = 64;
    while (size < 2 * n) size *= 2;
    slots_.assign(size, 0);
    size_ = 0;
  }
  // The index of the entry before `candidate` (the last of entries) whose key
  // is the candidate's; when there is none, kAdded after adding the
  // candidate if add is true, else kAbsent.
  int32_t FindOrAdd(const std::vector<PaletteEntry>& entries, size_t candidate, uint64_t hash, bool add) {
    const TablePaletteKey key = TableKeyOf(entries[candidate]);
    const size_t mask = slots_.size() - 1;
    for (size_t at = hash & mask;; at = (at + 1) & mask) {
      const uint32_t slot = slots_[at];
      if (slot == 0) {
        if (!add) return kAbsent;
        slots_[at] = static_cast<uint32_t>(candidate + 1);
        ++size_;
        return kAdded;
      }
      if (TableKeyOf(entries[slot - 1]) == key) return static_cast<int32_t>(slot - 1);
    }
  }
  size_t Size() const { return size_; }

 private:
  std::vector<uint32_t> slots_;  // entry index + 1, 0 empty
  size_t size_ = 0;
};

// Per thread so that capacity is reused build after build.
struct TableLayoutScratch {
  TablePaletteSet palettes;
  std::vector<PaletteEntry> entries;
};

TableLayoutScratch& TableScratch() {
  thread_local TableLayoutScratch scratch;
  return scratch;
}

// The mesh's bone list when the command names a mesh of its model.
const std::vector<uint16_t>* TableMeshPalette(const ModelDrawCommand& c) {
  if (c.model == nullptr || c.mesh < 0 || c.mesh >= c.model->NumMeshs ||
      static_cast<size_t>(c.mesh) >= c.model->GpuMeshes.size()) {
    return nullptr;
  }
  return &c.model->GpuMeshes[static_cast<size_t>(c.mesh)].Bones;
}

// The command's palette inputs into a fresh entry, or false when it cannot
// have a row.
bool MakeTableEntry(const ModelDrawCommand& c, const render3d::CrowdSortSwitches& sort, PaletteEntry& entry) {
  if (c.renderState.kind == render3d::ModelRenderStateKind::Shadow) return false;
  if (!render3d::IsCrowdCandidate(c, sort)) return false;
  const std::vector<uint16_t>* palette = TableMeshPalette(c);
  if (palette == nullptr) return false;
  if (c.boneSnapshot && c.boneSnapshot->size() < static_cast<size_t>(c.boneCount) * 12) return false;
  uint8_t hasVertexScale = 0;
  float vertexScale = 0.0f;
  SplitVertexScale(c.vertexScale, hasVertexScale, vertexScale);
  if (!std::isfinite(c.modelScale) || !std::isfinite(vertexScale)) return false;
  const float* boneData = CommandBoneData(c);
  const size_t p = palette->size();
  if (boneData == nullptr || palette->empty() || c.boneCount == 0 || p > static_cast<size_t>(kMaxPaletteSize)) {
    return false;
  }
  for (const uint16_t index : *palette) {
    const int16_t bone = static_cast<int16_t>(index);
    if (bone < 0 || bone >= static_cast<int32_t>(c.boneCount)) return false;
  }
  entry.boneData = boneData;
  entry.palette = palette->data();
  entry.boneCount = c.boneCount;
  entry.paletteSize = static_cast<uint32_t>(p);
  std::memcpy(entry.origin, c.bodyOrigin, sizeof(entry.origin));
  entry.bodyScale = c.modelScale;
  entry.vertexScale = vertexScale;
  entry.useBodyOrigin = c.useBodyOrigin;
  entry.hasVertexScale = hasVertexScale;
  entry.translate = 0;
  return true;
}

// The preparation's matrices when they were converted from exactly the
// entry's inputs (the preparation's own match, which counts the hit).
const float* TablePreparedMatrices(const BonePrepHolder* preparation, size_t index, const assets::ModelGpuMesh* mesh,
                                   const PaletteEntry& e) {
  if (preparation == nullptr) return nullptr;
  const PreparedPalette* p = GetPreparedPalette(preparation, index);
  if (p == nullptr || p->palette != e.palette || p->paletteSize != e.paletteSize) return nullptr;
  CurrentPreparedScope scope(p);
  return FindPreparedPalette(mesh, e.boneData, e.boneCount, e.useBodyOrigin, e.origin, e.bodyScale,
                             e.hasVertexScale, e.vertexScale, e.translate);
}

void FillTableEntry(PaletteEntry& entry, float* floats) {
  float* out = floats + entry.offset;
  if (entry.prepared != nullptr) {
    std::memcpy(out, entry.prepared, static_cast<size_t>(entry.paletteSize) * 64);
    return;
  }
  if (FillPaletteMatrices(entry, out)) return;
  // The table is not zeroed before it is filled; a palette that failed reads
  // as zeros, as it did before the fill.
  std::memset(out, 0, static_cast<size_t>(entry.paletteSize) * 64);
  entry.failed = 1;
}

// Gives every command that can have a row its palette's place, a palette
// shared by the commands with the same inputs; the floats the palettes take.
// Not inlined: the scratch comes in as a reference, where inlined the
// compiler looked the thread-local up again for every command.
__attribute__((noinline)) size_t LayoutPalettes(TableLayoutScratch& scratch, CrowdTableState& state,
                                                const std::vector<ModelDrawCommand>& list,
                                                const BonePrepHolder* preparation,
                                                const render3d::CrowdSortSwitches& sort, size_t& rowCount) {
  TablePaletteSet& palettes = scratch.palettes;
  std::vector<PaletteEntry>& entries = scratch.entries;
  int32_t* rows = state.rows.data();
  size_t length = 0;
  for (size_t i = 0; i < list.size(); ++i) {
    // Made where it stays: a copy of an entry just written field by field
    // waits for those stores.
    const size_t at = entries.size();
    PaletteEntry& entry = entries.emplace_back();
    if (!MakeTableEntry(list[i], sort, entry)) {
      entries.pop_back();
      continue;
    }
    const size_t n = (length + 16 * static_cast<size_t>(entry.paletteSize)) & ~static_cast<size_t>(3);
    const int32_t found = palettes.FindOrAdd(entries, at, HashTableKey(TableKeyOf(entry)), n < kCrowdTableMaxFloats);
    if (found != TablePaletteSet::kAdded) {
      entries.pop_back();
      if (found == TablePaletteSet::kAbsent) continue;
      rows[i] = static_cast<int32_t>(entries[static_cast<size_t>(found)].offset / 4);
      ++rowCount;
      continue;
    }
    const assets::ModelGpuMesh* mesh = &list[i].model->GpuMeshes[static_cast<size_t>(list[i].mesh)];
    entry.prepared = TablePreparedMatrices(preparation, i, mesh, entry);
    entry.offset = static_cast<uint32_t>(length);
    entry.failed = 0;
    rows[i] = static_cast<int32_t>(length / 4);
    length += 16 * static_cast<size_t>(entry.paletteSize);
    ++rowCount;
  }
  return length;
}

}  // namespace

CrowdTableState& GetCrowdTableState() {
  static CrowdTableState state;
  return state;
}

bool HasCrowdTableRow(const std::vector<ModelDrawCommand>& list, size_t i) {
  const CrowdTableState& s = GetCrowdTableState();
  return s.valid != 0 && !list.empty() && s.list == list.data() && s.count == list.size() && i < s.count &&
         i < s.rows.size() && s.rows[i] >= 0;
}

render3d::CrowdTableRows CrowdTableRowsFor(const std::vector<ModelDrawCommand>& list) {
  const CrowdTableState& s = GetCrowdTableState();
  if (s.valid == 0 || list.empty() || s.list != list.data() || s.count != list.size()) return {};
  return render3d::CrowdTableRows{&s.rows};
}

const float* CrowdTablePalette(const std::vector<ModelDrawCommand>& list, size_t i) {
  if (!HasCrowdTableRow(list, i)) return nullptr;
  const CrowdTableState& s = GetCrowdTableState();
  return s.floats.data() + static_cast<size_t>(s.rows[i]) * 4;
}

void BindCrowdTable() {
  const CrowdTableState& s = GetCrowdTableState();
  glActiveTexture(GL_TEXTURE1);
  gl::BindTexture(GL_TEXTURE_BUFFER, s.texture);
  glActiveTexture(s.savedActiveUnit);
}

void EndCrowdTable() {
  CrowdTableState& s = GetCrowdTableState();
  if (s.valid != 0) {
    glActiveTexture(GL_TEXTURE1);
    gl::BindTexture(GL_TEXTURE_BUFFER, static_cast<GLuint>(s.savedUnitBinding));
    glActiveTexture(s.savedActiveUnit);
  }
  s.valid = 0;
  s.list = nullptr;
  s.count = 0;
}

void ResetCrowdTableForTests() { GetCrowdTableState() = CrowdTableState{}; }

bool LayoutCrowdTable(CrowdTableState& state, const std::vector<ModelDrawCommand>& list,
                      const BonePrepHolder* preparation, const CrowdSwitches& switches, uint32_t* paletteCount) {
  TableLayoutScratch& scratch = TableScratch();
  scratch.palettes.Reset(list.size());
  scratch.entries.clear();
  state.rows.assign(list.size(), -1);
  if (paletteCount != nullptr) *paletteCount = 0;
  const render3d::CrowdSortSwitches sort = ToSortSwitches(switches);
  size_t rowCount = 0;
  const size_t length = LayoutPalettes(scratch, state, list, preparation, sort, rowCount);
  // Sized once for the palettes and the records and never cleared: every
  // float is written below, so only a table larger than the last one fills
  // (its new tail) before it is written.
  state.floats.resize(length + 12 * list.size());

  std::vector<PaletteEntry>& entries = scratch.entries;
  float* floats = state.floats.data();
  if (switches.tableThreads && length / 16 >= kCrowdTableParallelSlots) {
    ThreadLanePool& pool = GetModelLanePool();
    auto fill = [&entries, floats](int index) { FillTableEntry(entries[static_cast<size_t>(index)], floats); };
    pool.ParallelFor(static_cast<uint32_t>(entries.size()), fill);
    if (GetFrameProfilerConfig().enabled) AccumulateNamedTiming("table_lanes", pool.LastLanes(), 0);
  } else {
    for (PaletteEntry& entry : entries) FillTableEntry(entry, floats);
  }

  for (const PaletteEntry& entry : entries) {
    if (entry.failed == 0) continue;
    const int32_t texel = static_cast<int32_t>(entry.offset / 4);
    for (int32_t& row : state.rows) {
      if (row != texel) continue;
      row = -1;
      --rowCount;
    }
  }
  if (paletteCount != nullptr) *paletteCount = static_cast<uint32_t>(scratch.palettes.Size());
  if (rowCount < 2) return false;

  state.tableStart = static_cast<uint32_t>(length / 4);
  const size_t recordBase = length;
  for (size_t i = 0; i < list.size(); ++i) {
    const int32_t row = state.rows[i];
    float* record = state.floats.data() + recordBase + 12 * i;
    if (row < 0) {
      std::memset(record, 0, sizeof(float) * 12);
      continue;
    }
    const ModelDrawCommand& c = list[i];
    if (c.useBodyOrigin != 0) std::memcpy(record, c.bodyOrigin, sizeof(float) * 3);
    else std::memset(record, 0, sizeof(float) * 3);
    record[3] = static_cast<float>(row);
    std::memcpy(record + 4, c.bodyLight, sizeof(float) * 4);
    std::memcpy(record + 8, c.lightPosition, sizeof(float) * 4);
  }
  return true;
}

void PoseBankRuntime::BuildCrowdTables(const CommandList& list, const BonePrepHolder* preparation) {
  CrowdTableState& s = GetCrowdTableState();
  s.valid = 0;
  s.list = nullptr;
  s.count = 0;
  const CrowdSwitches& switches = CurrentCrowdSwitches();
  if (!switches.crowdTable || list.size() < 2 || glTexBuffer == nullptr || !platform::HasCurrentGLContext()) return;

  const uint64_t context = platform::CurrentGLContextId();
  if (context != s.context) {
    // Names of the old context are abandoned with it.
    s.context = context;
    s.buffer = 0;
    s.texture = 0;
    s.maxTexels = 0;
    s.capacity = 0;
    s.attachedBuffer = 0;
    s.attachedCapacity = 0;
    s.errorChecked = 0;
  }
  if (s.maxTexels == 0) glGetIntegerv(GL_MAX_TEXTURE_BUFFER_SIZE, &s.maxTexels);

  uint32_t paletteCount = 0;
  if (!LayoutCrowdTable(s, list, preparation, switches, &paletteCount)) return;

  const size_t texels = s.floats.size() / 4;
  if (s.maxTexels <= 0 || texels > static_cast<size_t>(s.maxTexels) || texels >= kCrowdTableMaxTexels) return;

  if (s.buffer == 0) glGenBuffers(1, &s.buffer);
  if (s.texture == 0) glGenTextures(1, &s.texture);
  if (s.buffer == 0 || s.texture == 0) return;

  GLint activeUnit = GL_TEXTURE0;
  glGetIntegerv(GL_ACTIVE_TEXTURE, &activeUnit);
  s.savedActiveUnit = static_cast<GLenum>(activeUnit);
  GLint previousBuffer = 0;
  glGetIntegerv(GL_TEXTURE_BUFFER, &previousBuffer);
  gl::BindBuffer(GL_TEXTURE_BUFFER, s.buffer);
  const size_t bytes = s.floats.size() * sizeof(float);
  const bool orphan = switches.tableOrphan;
  if (orphan) {
    if (bytes > s.capacity) {
      const size_t cap = static_cast<size_t>(s.maxTexels) * 16;
      s.capacity = std::max(bytes, std::min(cap, bytes + bytes / 2));
    }
    gl::BufferData(GL_TEXTURE_BUFFER, static_cast<GLsizeiptr>(s.capacity), nullptr, GL_STREAM_DRAW);
    gl::BufferSubData(GL_TEXTURE_BUFFER, 0, static_cast<GLsizeiptr>(bytes), s.floats.data());
  } else {
    gl::BufferData(GL_TEXTURE_BUFFER, static_cast<GLsizeiptr>(bytes), s.floats.data(), GL_STREAM_DRAW);
    s.capacity = 0;
  }
  gl::BindBuffer(GL_TEXTURE_BUFFER, static_cast<GLuint>(previousBuffer));
  glActiveTexture(GL_TEXTURE1);
  glGetIntegerv(GL_TEXTURE_BINDING_BUFFER, &s.savedUnitBinding);
  gl::BindTexture(GL_TEXTURE_BUFFER, s.texture);
  if (!orphan || s.attachedBuffer != s.buffer || s.attachedCapacity != s.capacity) {
    glTexBuffer(GL_TEXTURE_BUFFER, GL_RGBA32F, s.buffer);
    s.attachedBuffer = orphan ? s.buffer : 0;
    s.attachedCapacity = s.capacity;
  }
  glActiveTexture(s.savedActiveUnit);

  if (s.errorChecked == 0) {
    if (glGetError() != GL_NO_ERROR) {
      glActiveTexture(GL_TEXTURE1);
      gl::BindTexture(GL_TEXTURE_BUFFER, static_cast<GLuint>(s.savedUnitBinding));
      glActiveTexture(s.savedActiveUnit);
      return;
    }
    s.errorChecked = 1;
  }

  s.valid = 1;
  s.list = list.data();
  s.count = list.size();
  if (GetFrameProfilerConfig().enabled) {
    size_t rowCount = 0;
    for (const int32_t row : s.rows) rowCount += row >= 0 ? 1 : 0;
    AccumulateNamedTiming("crowd_table_cmds", static_cast<double>(rowCount), 0);
    AccumulateNamedTiming("crowd_table_palettes", paletteCount, 0);
    AccumulateNamedTiming("crowd_table_kb", static_cast<double>(bytes) / 1024.0, 0);
  }
}

}  // namespace qx::client::graphics
