/*
 * Turns the config keys into the switches a flush runs with. The keys come from the config or from
 * a test override; EffectiveCrowdSwitches then masks them with the switches they depend on and
 * with what the shader offers. The result is stored through SetCurrentCrowdSwitches in one
 * process-wide slot, which the draw code reads by reference, and ToSortSwitches copies out the
 * part that grouping needs.
 */
#include "renderer/CrowdSwitches.h"

#include <algorithm>

#include "app/ConfigCache.h"
#include "renderer/SkinnedModelShader.h"

namespace qx::client::graphics {

namespace {

// Not owned: GetCrowdSwitchKeys hands out a reference to these keys, so they must outlive the
// override.
const CrowdSwitchKeys* g_testKeys = nullptr;

bool Key(const char* name) { return clientconfig::ReadConfigIntCached("FPS", name, 1) != 0; }

CrowdSwitches& Current() {
  static CrowdSwitches switches;
  return switches;
}

}  // namespace

const CrowdSwitchKeys& GetCrowdSwitchKeys() {
  if (g_testKeys != nullptr) return *g_testKeys;
  static const CrowdSwitchKeys keys{Key("CrowdInstancing"),
                                    Key("CrowdAdditive"),
                                    Key("CrowdShadow"),
                                    Key("PoseInstancing"),
                                    Key("CrowdTable"),
                                    Key("CrowdMDI"),
                                    Key("SortKeys"),
                                    Key("SortSplit"),
                                    Key("TableOrphan"),
                                    Key("TableThreads"),
                                    Key("ThreadedBonePrep"),
                                    clientconfig::ReadConfigIntCached("FPS", "CrowdBankMin", 4)};
  return keys;
}

void SetCrowdSwitchKeysForTests(const CrowdSwitchKeys* keys) { g_testKeys = keys; }

CrowdSwitches EffectiveCrowdSwitches(const CrowdSwitchKeys& keys, const SkinnedModelShader& shader) {
  CrowdSwitches s;
  s.crowdInstancing = keys.crowdInstancing;
  // The conditions read the fields of s that are already masked, not the raw keys, so the order
  // matters: crowdShadow and crowdTable need crowdInstancing and poseInstancing settled first.
  s.crowdAdditive = keys.crowdAdditive && s.crowdInstancing;
  s.poseInstancing = keys.poseInstancing && shader.HasPoseBank();
  s.crowdShadow = keys.crowdShadow && s.crowdInstancing && s.poseInstancing && shader.HasShadowPoseBank();
  s.crowdTable = keys.crowdTable && s.crowdInstancing && s.poseInstancing && shader.HasPoseTable();
  s.crowdMDI = keys.crowdMDI && shader.HasPoseRecord();
  s.sortKeys = keys.sortKeys;
  s.sortSplit = keys.sortSplit;
  s.tableOrphan = keys.tableOrphan;
  s.tableThreads = keys.tableThreads;
  s.threadedBonePrep = keys.threadedBonePrep;
  s.hasInstanceLight = shader.HasInstanceLight();
  // With crowd instancing, a key of 1 gives 2, 4 stays 4 and 100 gives 64; without it the key is
  // ignored.
  s.crowdBankMin = s.crowdInstancing ? std::clamp(keys.crowdBankMin, 2, 64) : 16;
  return s;
}

const CrowdSwitches& CurrentCrowdSwitches() { return Current(); }
void SetCurrentCrowdSwitches(const CrowdSwitches& switches) { Current() = switches; }

render3d::CrowdSortSwitches ToSortSwitches(const CrowdSwitches& s) {
  render3d::CrowdSortSwitches sort;
  sort.crowdInstancing = s.crowdInstancing;
  sort.crowdAdditive = s.crowdAdditive;
  sort.crowdShadow = s.crowdShadow;
  sort.poseInstancing = s.poseInstancing;
  sort.sortKeys = s.sortKeys;
  sort.sortSplit = s.sortSplit;
  sort.hasInstanceLight = s.hasInstanceLight;
  sort.crowdBankMin = s.crowdBankMin;
  return sort;
}

}  // namespace qx::client::graphics
