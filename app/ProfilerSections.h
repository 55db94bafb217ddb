// The fixed per-frame profiler sections and the scoped timer that adds time
// to them; the innermost open section of each thread is its current section.
#pragma once

#include <cstdint>

#include "app/FrameProfiler.h"

namespace qx::client {

enum ProfileSection : int {
  kSectionPoll = 0,
  kSectionUpdate,
  kSectionCommandBuild,
  kSectionCommandSort,
  kSectionBatchBuild,
  kSectionBufferUpload,
  kSectionDraw,
  kSectionSetup,
  kSectionTerrain,
  kSectionObjects,
  kSectionChars,
  kSectionItems,
  kSectionEffects,
  kSectionUi,
  kSectionUiDesc,
  kSectionUiIface,
  kSectionUiSystem,
  kSectionUiInfo,
  kSectionUiCursor,
  kSectionSelect,
  kSectionPhysics,
  kSectionGlState,
  kSectionSwap,
  kSectionSleep,
  kSectionLog,
  kProfileSectionCount
};

// No scope is open on the thread.
inline constexpr int kNoProfileSection = -1;

struct ProfilerSectionInfo {
  int section;
  FrameAccumulator accumulator;
  const char* name;  // the accumulator's name in the report
};

// Section index → accumulator, for every section.
extern const ProfilerSectionInfo kProfilerSections[kProfileSectionCount];

// Adds ms to the section's accumulator while profiling is on; ignores ms ≤ 0
// and unknown sections.
void AddSectionTime(int section, double ms);

// The calling thread's innermost open section, kNoProfileSection when none.
int CurrentProfileSection();

// Makes a section current for the scope and, while profiling is on, adds the
// scope's duration to it.
class ProfileScope {
 public:
  explicit ProfileScope(int section);
  ~ProfileScope();
  ProfileScope(const ProfileScope&) = delete;
  ProfileScope& operator=(const ProfileScope&) = delete;

 private:
  int section_;
  bool enabled_;
  int previousSection_;
  int64_t startNs_ = 0;
};

}  // namespace qx::client
