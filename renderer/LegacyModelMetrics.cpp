/*
 * Gathers rendering statistics in one shared object and turns them into a log line averaged per
 * flush. The Record methods only add to counters; RecordFlush and RecordModelUpload also call
 * ReportIfDue, which closes the time window. Closing a window formats the line if the frame
 * profiler is on, then resets the whole object and stamps the new start. DrawCategory yields the
 * index that RecordDrawCall expects for its geometry buckets, so the two must keep the same
 * numbering.
 */
#include "renderer/LegacyModelMetrics.h"

#include <algorithm>
#include <chrono>
#include <cstdio>

#include "app/FrameProfiler.h"
#include "platform/ClientLogWrite.h"

namespace qx::client::graphics {

GLModelLegacyMetrics& GetLegacyModelMetrics() {
  static GLModelLegacyMetrics metrics;
  return metrics;
}

// A count of zero marks an empty slot, so the value 0 is itself a valid key. The whole table is
// searched for a match before a slot is claimed, which keeps a value from occupying two slots.
void RecordFlagValue(FlagSlot* table, int slots, uint32_t value) {
  for (int i = 0; i < slots; ++i) {
    if (table[i].second != 0 && table[i].first == value) {
      ++table[i].second;
      return;
    }
  }
  int target = 0;
  for (int i = 0; i < slots; ++i) {
    if (table[i].second == 0) {
      table[i] = {value, 1};
      return;
    }
    // The strict comparison keeps the earliest slot on a tie: counts 5, 2, 2, 7 replace index 1.
    // The evicted count is lost and the newcomer starts at 1, so the counts are approximate once
    // the table is full.
    if (table[i].second < table[target].second) target = i;
  }
  table[target] = {value, 1};
}

void GLModelLegacyMetrics::RecordFlush(uint32_t flushCommands, double ms) {
  ++flushes;
  commands += flushCommands;
  flushMs += ms;
  ReportIfDue();
}

// Sizes are per instance and are multiplied here: 300 indices with 10 instances add 3000 indices
// and 1000 triangles. A category outside 0 to 5 still counts in the totals but lands in no bucket.
void GLModelLegacyMetrics::RecordDrawCall(uint64_t drawVertices, uint64_t drawIndices, uint64_t drawInstances,
                                          int category) {
  ++drawCalls;
  if (category == 4) ++shadowCalls;
  vertices += drawVertices * drawInstances;
  indices += drawIndices * drawInstances;
  triangles += drawIndices * drawInstances / 3;
  if (category >= 0 && category < 6) categoryGeometry[static_cast<size_t>(category)] += drawIndices * drawInstances;
}

void GLModelLegacyMetrics::RecordDrawTime(double ms) {
  ++timedDraws;
  timedDrawMs += ms;
}

void GLModelLegacyMetrics::RecordInstancedDraw(uint32_t count) {
  ++instancedDraws;
  instances += count;
}

void GLModelLegacyMetrics::RecordDropped(uint32_t renderFlags) {
  ++dropped;
  RecordFlagValue(droppedFlags.data(), 4, renderFlags);
}

void GLModelLegacyMetrics::RecordCulled(uint32_t renderFlags) {
  ++culled;
  RecordFlagValue(culledFlags.data(), 4, renderFlags);
}

void GLModelLegacyMetrics::RecordPruned(uint32_t renderFlags) {
  ++pruned;
  RecordFlagValue(prunedFlags.data(), 4, renderFlags);
}

void GLModelLegacyMetrics::RecordBoneUpload(uint32_t paletteSize, double ms) {
  ++boneUploads;
  boneSlots += paletteSize;
  largestPalette = std::max(largestPalette, paletteSize);
  boneMs += ms;
}

void GLModelLegacyMetrics::RecordBoneReuse(uint32_t paletteSize) {
  ++boneReuses;
  reusedSlots += paletteSize;
}

void GLModelLegacyMetrics::RecordCaptureTime(double ms) { captureMs += ms; }

void GLModelLegacyMetrics::RecordModelUpload(uint32_t meshes, uint64_t modelVertices, uint64_t modelIndices,
                                             double prepareMs, double gpuMs, double totalMs) {
  ++uploads;
  uploadMeshes += meshes;
  uploadVertices += modelVertices;
  uploadIndices += modelIndices;
  uploadPrepareMs += prepareMs;
  uploadGpuMs += gpuMs;
  uploadTotalMs += totalMs;
  ReportIfDue();
}

// The steady clock keeps the interval independent of changes to the system time.
void GLModelLegacyMetrics::ReportIfDue() {
  const int64_t now =
      std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch()).count();
  ReportIfDue(now);
}

void GLModelLegacyMetrics::ReportIfDue(int64_t nowNs) {
  // Zero means no window has begun. With a first call at 1 s, a call at 5.9 s returns below and
  // one at 6 s closes the window.
  if (lastReport == 0) {
    lastReport = nowNs;
    return;
  }
  if (nowNs - lastReport < 5'000'000'000LL) return;
  // Only the output depends on the profiler. The reset below runs either way, so switching it on
  // never prints totals from earlier windows.
  if (GetFrameProfilerConfig().enabled) {
    const std::string line = FormatReport();
    ClientLogWrite("%s\r\n", line.c_str());
  }
  *this = GLModelLegacyMetrics{};
  // Must follow the reset, which cleared lastReport; otherwise the next call would only stamp the
  // time again.
  lastReport = nowNs;
}

std::string GLModelLegacyMetrics::FormatReport() const {
  const double f = static_cast<double>(flushes);
  // A window closed by a model upload may hold no flush, so the average is then 0 instead of a
  // division by zero.
  const auto per = [f](double value) { return f > 0.0 ? value / f : 0.0; };
  const auto perM = [&per](uint64_t value) { return per(static_cast<double>(value)) / 1e6; };
  const auto slot = [](const auto& table, size_t i) { return table[i]; };
  char buffer[1024];
  // The arguments must match the format string in order and type. uploadTotalMs is the window's
  // total, not an average, and each flag table prints its first three slots in storage order. Text
  // beyond 1023 characters is cut off.
  std::snprintf(
      buffer, sizeof(buffer),
      "[GLModelLegacyMetrics] f=%u cmds/f=%.1f probeDraw/f=%.1f inst/f=%.1f instN/f=%.1f vtx/f=%.2fM idx/f=%.2fM "
      "tri/f=%.2fM geoM(tx/a/ch/br/sh/oth)=%.2f/%.2f/%.2f/%.2f/%.2f/%.2f calls/f=%.1f sh/f=%.1f drop/f=%.1f "
      "cull/f=%.1f prune/f=%.1f front/f=%.2fms mat/f=%.2fms flush/f=%.2fms probe/f=%.2fms bone/f=%.3fms "
      "bone=%.1f/%.1f uploadMs=%.2f flags=%d:%u,%d:%u,%d:%u drop=%d:%u,%d:%u,%d:%u cull=%d:%u,%d:%u,%d:%u "
      "prune=%d:%u,%d:%u,%d:%u",
      flushes, per(commands), per(timedDraws), per(instancedDraws), per(instances), perM(vertices), perM(indices),
      perM(triangles), perM(categoryGeometry[0]), perM(categoryGeometry[1]), perM(categoryGeometry[2]),
      perM(categoryGeometry[3]), perM(categoryGeometry[4]), perM(categoryGeometry[5]), per(drawCalls),
      per(shadowCalls), per(dropped), per(culled), per(pruned), per(captureMs), per(materialMs), per(flushMs),
      per(timedDrawMs), per(boneMs), per(boneUploads), per(boneReuses), uploadTotalMs,
      static_cast<int>(slot(flagValues, 0).first), slot(flagValues, 0).second,
      static_cast<int>(slot(flagValues, 1).first), slot(flagValues, 1).second,
      static_cast<int>(slot(flagValues, 2).first), slot(flagValues, 2).second,
      static_cast<int>(droppedFlags[0].first), droppedFlags[0].second, static_cast<int>(droppedFlags[1].first),
      droppedFlags[1].second, static_cast<int>(droppedFlags[2].first), droppedFlags[2].second,
      static_cast<int>(culledFlags[0].first), culledFlags[0].second, static_cast<int>(culledFlags[1].first),
      culledFlags[1].second, static_cast<int>(culledFlags[2].first), culledFlags[2].second,
      static_cast<int>(prunedFlags[0].first), prunedFlags[0].second, static_cast<int>(prunedFlags[1].first),
      prunedFlags[1].second, static_cast<int>(prunedFlags[2].first), prunedFlags[2].second);
  return buffer;
}

int DrawCategory(const render3d::ModelRenderState& state, bool flagA, bool flagB) {
  using render3d::ModelRenderStateKind;
  const int kind = static_cast<int>(state.kind);
  const bool blended = state.blendClass != 0 || state.translucent != 0 || state.additive != 0 || state.subtractive != 0;
  if (state.kind == ModelRenderStateKind::Texture) {
    return (!flagA && !flagB && !blended && state.depthTestOff == 0) ? 0 : 1;
  }
  if (state.kind == ModelRenderStateKind::Shadow) return 4;
  if (state.kind == ModelRenderStateKind::Bright) return 3;
  // Tested before blending, so a blended state of kind 4 to 14 is still 2, just as shadow and
  // bright keep their own category above.
  if (kind >= 4 && kind <= 14) return 2;
  if (blended) return 1;
  return state.depthTestOff == 0 ? 5 : 1;
}

}  // namespace qx::client::graphics
