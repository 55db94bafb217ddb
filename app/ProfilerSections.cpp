#include "app/ProfilerSections.h"

namespace qx::client {

const ProfilerSectionInfo kProfilerSections[kProfileSectionCount] = {
    {kSectionPoll, kPollMs, "pollMs"},
    {kSectionUpdate, kUpdateMs, "updateMs"},
    {kSectionCommandBuild, kCommandBuildMs, "commandBuildMs"},
    {kSectionCommandSort, kCommandSortMs, "commandSortMs"},
    {kSectionBatchBuild, kBatchBuildMs, "batchBuildMs"},
    {kSectionBufferUpload, kBufferUploadMs, "bufferUploadMs"},
    {kSectionDraw, kDrawMs, "drawMs"},
    {kSectionSetup, kSetupMs, "setupMs"},
    {kSectionTerrain, kTerrainMs, "terrainMs"},
    {kSectionObjects, kObjectsMs, "objectsMs"},
    {kSectionChars, kCharsMs, "charsMs"},
    {kSectionItems, kItemsMs, "itemsMs"},
    {kSectionEffects, kEffectsMs, "effectsMs"},
    {kSectionUi, kUiMs, "uiMs"},
    {kSectionUiDesc, kUiDescMs, "uiDescMs"},
    {kSectionUiIface, kUiIfaceMs, "uiIfaceMs"},
    {kSectionUiSystem, kUiSystemMs, "uiSystemMs"},
    {kSectionUiInfo, kUiInfoMs, "uiInfoMs"},
    {kSectionUiCursor, kUiCursorMs, "uiCursorMs"},
    {kSectionSelect, kSelectMs, "selectMs"},
    {kSectionPhysics, kPhysicsMs, "physicsMs"},
    {kSectionGlState, kGlStateMs, "glStateMs"},
    {kSectionSwap, kSwapMs, "swapMs"},
    {kSectionSleep, kSleepMs, "sleepMs"},
    {kSectionLog, kLogMs, "logMs"},
};

namespace {
thread_local int t_currentSection = kNoProfileSection;
}  // namespace

void AddSectionTime(int section, double ms) {
  FrameProfilerConfig& config = GetFrameProfilerConfig();
  if (!config.enabled || !(ms > 0.0)) return;
  if (section < 0 || section >= kProfileSectionCount) return;
  config.At(kProfilerSections[section].accumulator) += ms;
}

int CurrentProfileSection() { return t_currentSection; }

ProfileScope::ProfileScope(int section)
    : section_(section), enabled_(GetFrameProfilerConfig().enabled), previousSection_(t_currentSection) {
  t_currentSection = section;
  if (enabled_) startNs_ = ProfilerNowNs();
}

ProfileScope::~ProfileScope() {
  t_currentSection = previousSection_;
  if (enabled_) AddSectionTime(section_, static_cast<double>(ProfilerNowNs() - startNs_) / 1000000.0);
}

}  // namespace qx::client
