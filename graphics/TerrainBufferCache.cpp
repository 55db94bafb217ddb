/*
 * Draws terrain batches from GL buffers kept between frames and avoids sending vertices again when
 * they have not changed. Draw finds the entry for a batch index and state, decides whether to
 * upload by comparing the vertices with the entry's CPU shadow, and passes the buffer to
 * DrawBufferRanges, which can also draw several ranges of a buffer the caller supplies. Shadow
 * memory is drawn from one atomic budget shared by all caches, and an entry that gets no shadow
 * still draws but uploads. The shader program and vertex array are built on first use, so drawing
 * needs a current GL context.
 */
#include "graphics/TerrainBufferCache.h"

#include <atomic>
#include <cstdio>
#include <cstring>
#include <new>

#include "app/ClientClock.h"
#include "app/FrameProfiler.h"
#include "graphics/GL.h"
#include "platform/ClientLogWrite.h"

namespace qx::client::graphics {

namespace {

constexpr size_t kShadowGrowStep = 65536;
constexpr uint32_t kReportIntervalMs = 5000;

// Constant-initialised so caches destroyed at exit can still give bytes back.
constinit std::atomic<size_t> g_shadowBytes{0};

std::atomic<size_t>& ShadowBytes() { return g_shadowBytes; }

// Claims bytes from the shared budget without a lock. When another thread changes the total first,
// compare_exchange_weak reloads current and the limit is tested again.
bool ReserveShadowBytes(size_t bytes) {
  std::atomic<size_t>& used = ShadowBytes();
  size_t current = used.load();
  do {
    // Testing bytes on its own first keeps the unsigned subtraction from wrapping below zero.
    if (bytes > kTerrainShadowBudgetBytes || current > kTerrainShadowBudgetBytes - bytes) return false;
  } while (!used.compare_exchange_weak(current, current + bytes));
  return true;
}

void ReturnShadowBytes(size_t bytes) { ShadowBytes().fetch_sub(bytes); }

// Compares field by field, so padding bytes in the packed key cannot make equal states differ.
bool SameState(const render3d::PackedBatchKey& a, const render3d::PackedBatchKey& b) {
  return a.texture == b.texture && a.blendMode == b.blendMode && a.depthTest == b.depthTest &&
         a.depthWrite == b.depthWrite && a.cullFace == b.cullFace && a.texture2D == b.texture2D && a.fog == b.fog;
}

// Cut to 32 bits, so the value wraps after about 49.7 days; LogStats only uses differences.
uint32_t TickNow() { return static_cast<uint32_t>(static_cast<uint64_t>(GetClockSource().NowMs())); }

}  // namespace

size_t TerrainShadowBytesInUse() { return ShadowBytes().load(); }

// ---- Shadow blocks ---------------------------------------------------------

TerrainShadowBlock::~TerrainShadowBlock() { Release(); }

TerrainShadowBlock::TerrainShadowBlock(TerrainShadowBlock&& other) noexcept
    : data_(std::move(other.data_)), capacity_(other.capacity_) {
  // The budget bytes go with the block. Were the capacity left here, both destructors would return
  // the same bytes.
  other.capacity_ = 0;
}

TerrainShadowBlock& TerrainShadowBlock::operator=(TerrainShadowBlock&& other) noexcept {
  if (this != &other) {
    Release();
    data_ = std::move(other.data_);
    capacity_ = other.capacity_;
    other.capacity_ = 0;
  }
  return *this;
}

void TerrainShadowBlock::Release() {
  data_.reset();
  if (capacity_ != 0) ReturnShadowBytes(capacity_);
  // Zeroed so that a second release returns nothing to the budget.
  capacity_ = 0;
}

// Grows the block in whole steps and claims only the increase: 70000 bytes round up to 131072, and
// a block already holding 65536 claims another 65536. The old contents are not carried over, so
// the caller must fill the block again. On failure the old block and its capacity stay as they
// were.
bool TerrainShadowBlock::Reserve(size_t bytes) {
  if (bytes <= capacity_) return true;
  const size_t capacity = (bytes + kShadowGrowStep - 1) / kShadowGrowStep * kShadowGrowStep;
  const size_t growth = capacity - capacity_;
  if (!ReserveShadowBytes(growth)) return false;
  std::unique_ptr<uint8_t[]> block(new (std::nothrow) uint8_t[capacity]);
  if (block == nullptr) {
    // The claim was made before the allocation, so it has to be given back here or the budget
    // would shrink for good.
    ReturnShadowBytes(growth);
    return false;
  }
  data_ = std::move(block);
  capacity_ = capacity;
  return true;
}

// ---- Cache -----------------------------------------------------------------

TerrainCacheEntry& TerrainBufferCache::FindOrAddEntry(const render3d::TerrainCommand& command, int32_t cacheKey) {
  for (TerrainCacheEntry& entry : entries_) {
    if (entry.inUse && entry.cacheKey == cacheKey && SameState(entry.key, command.key)) return entry;
  }
  TerrainCacheEntry& entry = entries_.emplace_back();
  entry.cacheKey = cacheKey;
  entry.key = command.key;
  entry.inUse = true;
  return entry;
}

bool TerrainBufferCache::Build() {
  program_ = CompileBasicShader();
  if (program_ == 0) {
    // Stops every later draw from compiling again; Reset clears it.
    failed_ = true;
    return false;
  }
  GetBasicShaderUniforms(program_, uniforms_);
  glGenVertexArrays(1, &vertexArray_);
  if (vertexArray_ == 0) {
    failed_ = true;
    return false;
  }
  return true;
}

void TerrainBufferCache::RefreshShadow(TerrainCacheEntry& entry, const uint8_t* data, size_t bytes) {
  // Cleared first, so each early return leaves the shadow invalid and the next comparison is
  // skipped in favour of an upload. This is how batches above the size limit or outside the budget
  // keep drawing.
  entry.shadowValid = false;
  if (bytes > kTerrainShadowMaxBytes) return;
  if (!entry.shadow.Reserve(bytes)) return;
  std::memcpy(entry.shadow.Data(), data, bytes);
  entry.shadowLength = bytes;
  entry.shadowValid = true;
}

bool TerrainBufferCache::Draw(const render3d::TerrainCommand& command) {
  // Nothing to draw counts as success; false is kept for a failed program, vertex array or buffer.
  if (command.vertices == nullptr || command.vertexCount == 0) return true;
  if (failed_) return false;
  if (program_ == 0 && !Build()) return false;

  TerrainCacheEntry& entry = FindOrAddEntry(command, static_cast<int32_t>(command.batchIndex));
  const size_t bytes = static_cast<size_t>(command.vertexCount) * sizeof(VertexTerrainGPU);
  const auto* data = reinterpret_cast<const uint8_t*>(command.vertices);

  bool upload = false;
  bool forced = false;
  if (entry.forcedCountdown > 0) {
    --entry.forcedCountdown;
    upload = true;
    forced = true;
  } else if (!entry.uploadedOnce || entry.vertexCount != command.vertexCount || !entry.shadowValid ||
             entry.shadowLength != bytes) {
    upload = true;
  } else {
    // The branch above has established a valid shadow of the same length, so memcmp stays within
    // both blocks.
    upload = std::memcmp(entry.shadow.Data(), data, bytes) != 0;
  }

  if (entry.buffer == 0) {
    glGenBuffers(1, &entry.buffer);
    if (entry.buffer == 0) return false;
  }
  qx::gl::BindBuffer(GL_ARRAY_BUFFER, entry.buffer);

  if (upload) {
    // Storage only grows, so a batch that shrinks and grows again within its capacity needs no
    // larger allocation.
    if (entry.bufferCapacity < bytes) {
      qx::gl::BufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(bytes), data, GL_DYNAMIC_DRAW);
      entry.bufferCapacity = bytes;
    } else {
      // Orphan the old storage so a draw still reading it does not stall us.
      qx::gl::BufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(entry.bufferCapacity), nullptr, GL_DYNAMIC_DRAW);
      qx::gl::BufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(bytes), data);
    }
    entry.vertexCount = command.vertexCount;
    entry.byteCount = bytes;
    if (!forced) {
      ++entry.consecutiveUploads;
      if (entry.consecutiveUploads >= kTerrainStreamingUploads) {
        entry.forcedCountdown = kTerrainForcedDraws;
      } else {
        RefreshShadow(entry, data, bytes);
      }
    }
    entry.uploadedOnce = true;
    ++stats_.uploads;
    stats_.uploadedBytes += bytes;
  } else {
    // Only uploads in an unbroken row count towards streaming; one unchanged draw starts the count
    // again.
    entry.consecutiveUploads = 0;
    ++stats_.hits;
    stats_.reusedBytes += bytes;
  }
  ++stats_.draws;

  const GLint first = 0;
  // Equal to the command's count on both paths, since a differing count forces an upload.
  const GLsizei count = static_cast<GLsizei>(entry.vertexCount);
  DrawBufferRanges(command.key, entry.buffer, &first, &count, 1);
  LogStats();
  return true;
}

// Sets the whole state from the key, draws the ranges and unbinds again. firsts and counts must
// each hold ranges elements, given in vertices and not bytes.
bool TerrainBufferCache::DrawBufferRanges(const render3d::PackedBatchKey& key, GLuint buffer, const GLint* firsts,
                                          const GLsizei* counts, GLsizei ranges) {
  if (failed_) return false;
  if (program_ == 0 && !Build()) return false;
  ApplyBatchStateBytes(key.blendMode, key.depthTest != 0, key.depthWrite != 0, key.cullFace != 0,
                       key.texture2D != 0, key.fog != 0);
  BindBatchTexture(key.texture, key.texture2D != 0);
  SetBasicShaderUniforms(program_, uniforms_, key.blendMode, key.texture2D != 0, key.fog != 0, nullptr, 0);
  glActiveTexture(GL_TEXTURE0);
  qx::gl::BindVertexArray(vertexArray_);
  // Must be bound before the attribute calls below, because glVertexAttribPointer records the
  // array buffer bound at that moment.
  qx::gl::BindBuffer(GL_ARRAY_BUFFER, buffer);
  SetBasicVertexAttributes(sizeof(VertexTerrainGPU), offsetof(VertexTerrainGPU, x), offsetof(VertexTerrainGPU, u),
                           offsetof(VertexTerrainGPU, r));
  // The normal, for lighting code the material hooks may inject.
  glEnableVertexAttribArray(3);
  glVertexAttribPointer(3, 3, GL_FLOAT, GL_FALSE, sizeof(VertexTerrainGPU),
                        reinterpret_cast<const void*>(offsetof(VertexTerrainGPU, nx)));
  if (ranges == 1) {
    qx::gl::DrawArrays(GL_TRIANGLES, firsts[0], counts[0]);
  } else {
    // Summed in 64 bits so that many large ranges cannot overflow the total.
    uint64_t total = 0;
    for (GLsizei i = 0; i < ranges; ++i) total += static_cast<uint64_t>(counts[i]);
    qx::gl::MultiDrawArrays(GL_TRIANGLES, firsts, counts, ranges, total);
  }
  // Enabled attributes are part of the vertex array's state, so they are switched off while it is
  // still bound.
  glDisableVertexAttribArray(3);
  DisableBasicVertexAttributes();
  qx::gl::BindBuffer(GL_ARRAY_BUFFER, 0);
  qx::gl::BindVertexArray(0);
  qx::gl::UseProgram(0);
  return true;
}

void TerrainBufferCache::LogStats() {
  if (!GetFrameProfilerConfig().enabled) return;
  const uint32_t now = TickNow();
  // The first call only starts the interval, as there is no earlier tick to measure from.
  if (!reportTickSet_) {
    reportTickSet_ = true;
    reportTick_ = now;
    return;
  }
  // Unsigned subtraction stays right across the wrap: from 4294967000 to 4704 gives 5000, which is
  // just enough to report.
  const uint32_t elapsed = now - reportTick_;
  if (elapsed < kReportIntervalMs) return;
  char line[512];
  std::snprintf(line, sizeof(line),
                "[TerrainBufferCache] seconds=%.2f entries=%u draws=%llu uploads=%llu hits=%llu uploadedMB=%.2f "
                "reusedMB=%.2f",
                static_cast<double>(elapsed) / 1000.0, static_cast<unsigned>(entries_.size()),
                static_cast<unsigned long long>(stats_.draws), static_cast<unsigned long long>(stats_.uploads),
                static_cast<unsigned long long>(stats_.hits), static_cast<double>(stats_.uploadedBytes) / 1048576.0,
                static_cast<double>(stats_.reusedBytes) / 1048576.0);
  ClientLogWrite("%s\r\n", line);
  // Counters start again after each line, so the figures cover one interval and not the whole run.
  stats_ = TerrainCacheStats{};
  reportTick_ = now;
}

// Returns the cache to its unbuilt state, so the next draw builds the program and vertex array
// again. Their old names are set to 0 without any GL call, which allows a reset after the context
// has gone.
void TerrainBufferCache::Reset() {
  entries_.clear();
  program_ = 0;
  vertexArray_ = 0;
  uniforms_ = BasicShaderUniforms{};
  failed_ = false;
  stats_ = TerrainCacheStats{};
  reportTickSet_ = false;
  reportTick_ = 0;
}

}  // namespace qx::client::graphics
