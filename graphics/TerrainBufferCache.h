// Draws terrain batches from GPU buffers kept per (batch index, batch state),
// uploading only when the bytes differ from the copy kept of the last upload;
// geometry that keeps changing is streamed without comparing for a while.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "graphics/BasicShader.h"
#include "graphics/Render3DCommandList.h"

namespace qx::client::graphics {

// All shadow copies together hold at most this many bytes.
inline constexpr size_t kTerrainShadowBudgetBytes = 33554432;
// A batch larger than this never gets a shadow copy.
inline constexpr size_t kTerrainShadowMaxBytes = 4194304;
// Data that changed on this many draws in a row is streamed...
inline constexpr uint32_t kTerrainStreamingUploads = 4;
// ...for this many draws without comparing.
inline constexpr uint32_t kTerrainForcedDraws = 60;

// Bytes the shadow copies of every cache hold now.
size_t TerrainShadowBytesInUse();

// A heap block counted against the shadow budget; gives its capacity back
// when it is destroyed.
class TerrainShadowBlock {
 public:
  TerrainShadowBlock() = default;
  ~TerrainShadowBlock();
  TerrainShadowBlock(TerrainShadowBlock&& other) noexcept;
  TerrainShadowBlock& operator=(TerrainShadowBlock&& other) noexcept;
  TerrainShadowBlock(const TerrainShadowBlock&) = delete;
  TerrainShadowBlock& operator=(const TerrainShadowBlock&) = delete;

  // Makes room for bytes (grown in 64 KiB steps); false when the budget or
  // the allocation refuses, with the old block kept.
  bool Reserve(size_t bytes);
  uint8_t* Data() const { return data_.get(); }
  size_t Capacity() const { return capacity_; }

 private:
  void Release();

  std::unique_ptr<uint8_t[]> data_;
  size_t capacity_ = 0;
};

struct TerrainCacheEntry {
  int32_t cacheKey = 0;
  render3d::PackedBatchKey key;
  bool inUse = false;
  bool uploadedOnce = false;
  GLuint buffer = 0;
  size_t bufferCapacity = 0;
  uint32_t vertexCount = 0;
  size_t byteCount = 0;
  uint32_t consecutiveUploads = 0;
  uint32_t forcedCountdown = 0;
  TerrainShadowBlock shadow;
  size_t shadowLength = 0;
  bool shadowValid = false;
};

// Counters since the last report.
struct TerrainCacheStats {
  uint64_t draws = 0;
  uint64_t uploads = 0;
  uint64_t hits = 0;
  uint64_t uploadedBytes = 0;
  uint64_t reusedBytes = 0;
};

class TerrainBufferCache {
 public:
  // True when drawn or nothing to draw; false when the cache is failed or a
  // buffer could not be made (the caller draws on its fixed path).
  bool Draw(const render3d::TerrainCommand& command);
  // The entry of the key and state, appended when new.
  TerrainCacheEntry& FindOrAddEntry(const render3d::TerrainCommand& command, int32_t cacheKey);
  // Draws ranges of a buffer of terrain vertices the caller keeps, under the
  // key's state and the same program; false when the program cannot be built.
  bool DrawBufferRanges(const render3d::PackedBatchKey& key, GLuint buffer, const GLint* firsts,
                        const GLsizei* counts, GLsizei ranges);
  // Writes the statistics line every five seconds while the frame profiler
  // is on, then restarts the counters.
  void LogStats();

  // Forgets the GL objects and the entries without deleting GL objects (the
  // context was replaced); the counters restart.
  void Reset();

  bool IsFailed() const { return failed_; }
  const TerrainCacheStats& Stats() const { return stats_; }
  const std::vector<TerrainCacheEntry>& Entries() const { return entries_; }

 private:
  bool Build();
  void RefreshShadow(TerrainCacheEntry& entry, const uint8_t* data, size_t bytes);

  std::vector<TerrainCacheEntry> entries_;
  GLuint program_ = 0;
  GLuint vertexArray_ = 0;
  BasicShaderUniforms uniforms_;
  bool failed_ = false;
  TerrainCacheStats stats_;
  bool reportTickSet_ = false;
  uint32_t reportTick_ = 0;
};

}  // namespace qx::client::graphics
