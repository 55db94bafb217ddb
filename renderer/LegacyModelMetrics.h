// Process-wide diagnostic counters of the model renderer's capture, flush,
// draws, bone uploads and model uploads.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <utility>

#include "renderer/ModelRenderStates.h"

namespace qx::client::graphics {

// A (value, count) slot of a flag table.
using FlagSlot = std::pair<uint32_t, uint32_t>;

struct GLModelLegacyMetrics {
  uint32_t flushes = 0;
  uint32_t commands = 0;
  uint32_t drawCalls = 0;
  uint32_t shadowCalls = 0;
  uint64_t vertices = 0, indices = 0, triangles = 0;
  std::array<uint64_t, 6> categoryGeometry{};
  uint32_t timedDraws = 0;
  double timedDrawMs = 0.0;
  uint32_t instancedDraws = 0, instances = 0;
  uint32_t dropped = 0, culled = 0, pruned = 0;
  std::array<FlagSlot, 4> droppedFlags{}, culledFlags{}, prunedFlags{};
  std::array<FlagSlot, 8> flagValues{};  // printed; nothing fills it
  uint32_t boneUploads = 0, boneSlots = 0, largestPalette = 0;
  double boneMs = 0.0;
  uint32_t boneReuses = 0, reusedSlots = 0;
  double captureMs = 0.0;
  double materialMs = 0.0;  // printed; nothing feeds it
  double flushMs = 0.0;
  uint32_t uploads = 0, uploadMeshes = 0;
  uint64_t uploadVertices = 0, uploadIndices = 0;
  double uploadPrepareMs = 0.0, uploadGpuMs = 0.0, uploadTotalMs = 0.0;
  int64_t lastReport = 0;  // steady clock, ns; 0 = none yet

  // End of a flush: its commands before filtering and its milliseconds.
  void RecordFlush(uint32_t flushCommands, double ms);
  void RecordDrawCall(uint64_t drawVertices, uint64_t drawIndices, uint64_t drawInstances, int category);
  void RecordDrawTime(double ms);
  void RecordInstancedDraw(uint32_t count);
  // A single draw that failed.
  void RecordDropped(uint32_t renderFlags);
  // A command skipped as a duplicate of the one drawn before it.
  void RecordCulled(uint32_t renderFlags);
  // A command removed by the effects filter.
  void RecordPruned(uint32_t renderFlags);
  void RecordBoneUpload(uint32_t paletteSize, double ms);
  void RecordBoneReuse(uint32_t paletteSize);
  void RecordCaptureTime(double ms);
  void RecordModelUpload(uint32_t meshes, uint64_t modelVertices, uint64_t modelIndices, double prepareMs, double gpuMs,
                         double totalMs);
  // Every 5 seconds: the per-flush line (written while the frame profiler is
  // on), then every counter back to zero. The first call only stamps the time.
  void ReportIfDue();
  void ReportIfDue(int64_t nowNs);
  // The report line of the counters as they are.
  std::string FormatReport() const;
  // All counters back to zero, lastReport included.
  void Reset() { *this = GLModelLegacyMetrics{}; }
};

GLModelLegacyMetrics& GetLegacyModelMetrics();

// Adds one to the slot holding value, else takes the first empty slot, else
// the first slot with the smallest count.
void RecordFlagValue(FlagSlot* table, int slots, uint32_t value);

// 0 tx, 1 a, 2 ch, 3 br, 4 sh, 5 oth.
int DrawCategory(const render3d::ModelRenderState& state, bool flagA, bool flagB);

}  // namespace qx::client::graphics
