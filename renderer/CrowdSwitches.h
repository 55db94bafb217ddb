// The [FPS] switches of the crowd paths of the model flush: the keys as read
// once from the client config, and what is in effect for a flush once the
// skinned programs' capabilities are known.
#pragma once

#include "renderer/CrowdGrouping.h"

namespace qx::client::graphics {

class SkinnedModelShader;

// The keys as the config file gives them (on = nonzero).
struct CrowdSwitchKeys {
  bool crowdInstancing = true;
  bool crowdAdditive = true;
  bool crowdShadow = true;
  bool poseInstancing = true;
  bool crowdTable = true;
  bool crowdMDI = true;
  bool sortKeys = true;
  bool sortSplit = true;
  bool tableOrphan = true;
  bool tableThreads = true;
  bool threadedBonePrep = true;
  int crowdBankMin = 4;  // as written, before clamping
};

// Read from section FPS of the client config on first use and kept.
const CrowdSwitchKeys& GetCrowdSwitchKeys();
// Replaces the keys until called again with null (tests).
void SetCrowdSwitchKeysForTests(const CrowdSwitchKeys* keys);

// What a flush may use: each switch is on only when its key and everything it
// depends on are.
struct CrowdSwitches {
  bool crowdInstancing = false;
  bool crowdAdditive = false;
  bool crowdShadow = false;     // also needs the shadow program's pose bank
  bool poseInstancing = false;  // needs the main program's pose bank
  bool crowdTable = false;      // needs the main program's pose table
  bool crowdMDI = false;        // needs the main program's record attribute
  bool sortKeys = false;
  bool sortSplit = false;
  bool tableOrphan = false;
  bool tableThreads = false;
  bool threadedBonePrep = false;
  bool hasInstanceLight = false;  // the main program reads per-instance lights
  int crowdBankMin = 16;          // 2..64; 16 without crowd instancing
};

CrowdSwitches EffectiveCrowdSwitches(const CrowdSwitchKeys& keys, const SkinnedModelShader& shader);

// The switches of the flush in progress (set at its start from the keys and
// the process-wide shader); the draw paths read them.
const CrowdSwitches& CurrentCrowdSwitches();
void SetCurrentCrowdSwitches(const CrowdSwitches& switches);

// The part of the switches the grouping and run rules read.
render3d::CrowdSortSwitches ToSortSwitches(const CrowdSwitches& switches);

}  // namespace qx::client::graphics
