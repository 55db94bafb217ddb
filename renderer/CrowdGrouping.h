// Rules that decide which captured model draws may merge into one crowd draw:
// the crowd groups, the order a flush sorts its commands into, and the
// instance limit of a run. Pure functions of the commands and switches.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "renderer/ModelDrawCommand.h"
#include "renderer/ModelRenderStates.h"

namespace qx::assets {
struct ModelGpuMesh;
}

namespace qx::client::graphics::render3d {

// Group of a command in a grouped flush; drawn in this numeric order.
enum class CrowdGroup : uint8_t { Opaque = 0, Shadow = 1, Other = 2, Additive = 3 };

// The effective switches of the flush that grouping and ordering read.
struct CrowdSortSwitches {
  bool crowdInstancing = true;
  bool crowdAdditive = true;
  bool crowdShadow = true;
  bool poseInstancing = true;
  bool sortKeys = true;
  bool sortSplit = true;
  bool hasInstanceLight = false;  // the main skinned program reads per-instance lights
  int crowdBankMin = 4;           // shortest run of mixed poses worth a pose bank
};

// Which commands of a flush list have a row in the current crowd table.
struct CrowdTableRows {
  const std::vector<int32_t>* rows = nullptr;  // texel of each command's palette, -1 for none; null: no table
  bool Has(size_t index) const { return rows != nullptr && index < rows->size() && (*rows)[index] >= 0; }
};

// The compact record a keyed sort compares instead of whole commands.
struct CommandSortKey {
  CrowdGroup group = CrowdGroup::Other;
  uint8_t kind = 0;
  uint8_t enableLight = 0;
  uint8_t useBodyOrigin = 0;
  uint16_t boneCount = 0;
  int32_t stateTexture = 0;
  const assets::BMD* model = nullptr;  // compared as an address
  int32_t mesh = 0;
  int32_t renderFlag = 0;
  int32_t blendMesh = 0;
  float alpha = 0.0f;
  int32_t texture = 0;
  int32_t spareIndex = 0;
  int32_t chromeMode = 0;
  float modelScale = 0.0f;
  float vertexScale = 0.0f;
  float bodyLightAlpha = 0.0f;
  float bodyOriginX = 0.0f;
  uint64_t poseHash = 0;
};

// ---------------------------------------------------------------------------
// Predicates

// Chrome-like kinds 4 to 14.
bool IsChromeKind(ModelRenderStateKind kind);
// Chrome kinds that blend additively by themselves (6, 7, 8, 10, 11).
bool IsAdditiveChromeKind(ModelRenderStateKind kind);
// The command is dropped when reduced effects are on: valid, not plain opaque texture.
bool IsFilteredByReducedEffects(const ModelDrawCommand& c, bool filterOn);
// A texture draw of the model's glow mesh (or of every mesh).
bool IsBlendMeshTexture(const ModelDrawCommand& c);
// May join an opaque crowd.
bool IsOpaqueCrowdCandidate(const ModelDrawCommand& c);
// May join an additive crowd.
bool IsAdditiveCrowdCandidate(const ModelDrawCommand& c, const CrowdSortSwitches& switches);
// May join a crowd of shadows.
bool IsShadowCrowdCandidate(const ModelDrawCommand& c, const CrowdSortSwitches& switches);
// May be drawn as one instance of a crowd run.
bool IsCrowdCandidate(const ModelDrawCommand& c, const CrowdSortSwitches& switches);
// The group the command joins in a grouped flush.
CrowdGroup CrowdGroupOf(const ModelDrawCommand& c, const CrowdSortSwitches& switches);
// b may be drawn in the same instanced call as a: equal in everything the
// call cannot vary per instance.
bool CanShareInstances(const ModelDrawCommand& a, const ModelDrawCommand& b, const CrowdSortSwitches& switches);
// Instances one run led by c may hold: bounded by its mesh's bone palette.
uint32_t MaxRunInstances(const ModelDrawCommand& c);
// The GPU mesh record of the command's mesh; null without one.
const assets::ModelGpuMesh* GpuMeshOf(const ModelDrawCommand& c);

// ---------------------------------------------------------------------------
// Ordering (comparators return true when left comes first)

CommandSortKey MakeSortKey(const ModelDrawCommand& c, CrowdGroup group);
bool CompareSortKeys(const CommandSortKey& left, const CommandSortKey& right, bool poseInstancing);
bool CompareShadowKeys(const CommandSortKey& left, const CommandSortKey& right);
// Group first, then the order of that group; Other keys compare equal.
bool CompareGroupedKeys(const CommandSortKey& left, const CommandSortKey& right, bool poseInstancing);
// A sort key as unsigned words whose lexicographic order is the order of
// CompareSortKeys (or CompareShadowKeys): each field in the comparator's
// turn, signed integers with their sign bit flipped, floats by their
// sign-magnitude bits with -0 folded onto +0. A NaN has no such place, so a
// key holding one says so and is sorted by the comparator itself.
struct PackedSortKey {
  static constexpr size_t kMaxWords = 12;
  std::array<uint64_t, kMaxWords> words{};
  uint8_t count = 0;  // words in use
  bool hasNaN = false;
};
PackedSortKey PackSortKey(const CommandSortKey& key, bool poseInstancing);
PackedSortKey PackShadowKey(const CommandSortKey& key);
// CompareSortKeys read straight from the commands.
bool CompareCommands(const ModelDrawCommand& left, const ModelDrawCommand& right, bool poseInstancing);
// Kind, state texture, model, mesh, bone data address, then x of the body origin.
bool CompareCommandsByBones(const ModelDrawCommand& left, const ModelDrawCommand& right);

// Sorts list into the grouped order (Opaque, Shadow, Other, Additive) by the
// path the switches choose; returns the four group sizes.
std::array<uint32_t, 4> GroupAndSortCommands(std::vector<ModelDrawCommand>& list, const CrowdSortSwitches& switches);
// Ordering of a flush that is not grouped: sorts every stretch of adjacent
// opaque candidates in place; other commands keep their positions.
void SortAdjacentCandidates(std::vector<ModelDrawCommand>& list, const CrowdSortSwitches& switches);

// The end (exclusive) of the run starting at start that one instanced draw
// may take. A run of mixed poses shorter than crowdBankMin without table rows
// shrinks to the commands sharing the first one's pose and adds 1 to
// *smallRuns (may be null).
uint32_t FindInstanceRunEnd(const std::vector<ModelDrawCommand>& list, uint32_t start, bool filterOn,
                            const CrowdSortSwitches& switches, const CrowdTableRows& table, uint32_t* smallRuns);

}  // namespace qx::client::graphics::render3d
