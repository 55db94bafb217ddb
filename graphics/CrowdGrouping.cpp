/*
 * Reorders captured model draw commands so that those able to share one instanced draw become
 * neighbours, then measures how far each such run reaches. GroupAndSortCommands classifies every
 * command, sorts an array of indices by group and key, and moves the commands into that order;
 * SortAdjacentCandidates is the lighter variant that sorts only inside existing stretches.
 * FindInstanceRunEnd then walks the list and compares each neighbour with the run's first command
 * through CanShareInstances. Sorting only brings likely partners together, and that pairwise test
 * has the final word. The sorts share per-thread scratch buffers.
 */
#include "graphics/CrowdGrouping.h"

#include <cstddef>
#include <cstring>
#include <utility>

#include "app/FrameProfiler.h"
#include "assets/BMD.h"
#include "graphics/NamedTimings.h"

namespace qx::client::graphics::render3d {
namespace {

using Kind = ModelRenderStateKind;

// Lexicographic comparison: the first pair that differs decides, the smaller
// value first. For floats that differ (NaN included) left comes first exactly
// when right is greater.
class Lexical {
 public:
  template <class T>
  Lexical& Then(T left, T right) {
    if (state_ == 0 && left != right) state_ = left < right ? 1 : 2;
    return *this;
  }
  // Addresses are compared as integers because < on unrelated pointers has no specified result.
  // The order differs between program runs, which is fine here: it only has to place equal
  // pointers side by side.
  Lexical& ThenAddress(const void* left, const void* right) {
    return Then(reinterpret_cast<uintptr_t>(left), reinterpret_cast<uintptr_t>(right));
  }
  // False for a full tie as well as for right first. Comparers built on this are therefore strict,
  // which StableSort relies on to keep equal elements in place.
  bool LeftFirst() const { return state_ == 1; }

 private:
  // 0 while all pairs were equal, 1 once left won, 2 once right won. Then(3, 3).Then(5, 4).Then(1,
  // 9) stops at 2, and the last pair no longer counts.
  int state_ = 0;
};

uint8_t KindOf(const ModelDrawCommand& c) { return static_cast<uint8_t>(c.renderState.kind); }

bool IsPlainOpaqueTexture(const ModelRenderState& s) {
  return s.kind == Kind::Texture && s.textured && !s.additive && !s.subtractive && !s.depthTestOff &&
         !s.extraEffect && (s.blendClass < 2 || s.blendClass > 5);
}

// Valid, of a kind a crowd draw can take, and opaque-crowd material.
bool IsOpaqueGroupMember(const ModelDrawCommand& c) {
  const Kind k = c.renderState.kind;
  return c.renderStateValid && k != Kind::Unknown && k != Kind::Color && k != Kind::LightMap &&
         IsOpaqueCrowdCandidate(c);
}

bool ShadowFieldsFirst(const CommandSortKey& l, const CommandSortKey& r) {
  return Lexical().ThenAddress(l.model, r.model).Then(l.mesh, r.mesh).Then(l.boneCount, r.boneCount).LeftFirst();
}

// Stable: insertion sort for short ranges, else a merge through buffer,
// which keeps its capacity between calls.
template <class T, class Less>
void StableSort(T* first, size_t n, const Less& less, std::vector<T>& buffer) {
  // The insertion loop stops at the first element that is not greater than the value, so equal
  // elements never pass each other.
  if (n <= 32) {
    for (size_t i = 1; i < n; ++i) {
      T value = std::move(first[i]);
      size_t j = i;
      for (; j > 0 && less(value, first[j - 1]); --j) first[j] = std::move(first[j - 1]);
      first[j] = std::move(value);
    }
    return;
  }
  const size_t half = n / 2;
  StableSort(first, half, less, buffer);
  StableSort(first + half, n - half, less, buffer);
  // Only the left half is copied out. The write position is i + (j - half) and so never passes j,
  // which means no unread right element is overwritten. Right elements left over at the end are
  // already in place. Both recursive calls have finished with the buffer by now, so one buffer
  // serves all depths.
  buffer.assign(first, first + half);
  size_t i = 0, j = half, out = 0;
  while (i < half && j < n) {
    // Right goes first only when strictly smaller; on a tie the left element, which came earlier,
    // is taken.
    if (less(first[j], buffer[i])) {
      first[out++] = std::move(first[j++]);
    } else {
      first[out++] = std::move(buffer[i++]);
    }
  }
  while (i < half) first[out++] = std::move(buffer[i++]);
}

// Scratch of the grouping, per thread so its capacity is reused by every flush.
struct GroupingScratch {
  // Indices into the command list; sorting moves these four-byte values instead of whole commands.
  std::vector<uint32_t> order;
  std::vector<uint32_t> mergeBuffer;
  std::vector<uint8_t> groups;
  std::vector<ModelDrawCommand> sorted;
  std::vector<ModelDrawCommand> commandBuffer;
  // Indexed by original list position like groups, not by sorted position, so comparers look both
  // up through the values in order.
  std::vector<CommandSortKey> keys;
};

GroupingScratch& Scratch() {
  thread_local GroupingScratch scratch;
  return scratch;
}

// Matrices compare as bit patterns: the uniform upload sees the words.
template <size_t N>
bool SameWords(const float (&a)[N], const float (&b)[N]) {
  // Stricter than comparing floats: 0.0 and -0.0 count as different here, while two identical NaN
  // patterns count as equal.
  return std::memcmp(a, b, sizeof(a)) == 0;
}

// Sorts each unbroken stretch of commands that satisfy pred. Commands that fail it keep their
// index and act as barriers: in A B x C D, with x failing, A and B may swap and so may C and D,
// but nothing crosses x.
template <class Pred, class Less>
void SortStretches(std::vector<ModelDrawCommand>& list, const Pred& pred, const Less& less,
                   std::vector<ModelDrawCommand>& buffer) {
  size_t start = 0;
  while (start < list.size()) {
    if (!pred(list[start])) {
      ++start;
      continue;
    }
    size_t end = start + 1;
    while (end < list.size() && pred(list[end])) ++end;
    if (end - start >= 2) StableSort(list.data() + start, end - start, less, buffer);
    start = end;
  }
}

}  // namespace

// ---------------------------------------------------------------------------
// Predicates

bool IsChromeKind(ModelRenderStateKind kind) { return kind >= Kind::Chrome && kind <= Kind::Gloss; }

bool IsAdditiveChromeKind(ModelRenderStateKind kind) {
  return kind == Kind::Chrome3 || kind == Kind::Chrome4 || kind == Kind::Chrome5 || kind == Kind::Chrome7 ||
         kind == Kind::Chrome8;
}

// With the filter on, a valid command survives only as a plain opaque texture. Commands without a
// valid render state are not filtered here.
bool IsFilteredByReducedEffects(const ModelDrawCommand& c, bool filterOn) {
  return filterOn && c.renderStateValid && !IsPlainOpaqueTexture(c.renderState);
}

namespace {

// The GPU mesh record of the command's mesh; null without one. Captured
// commands come from resident models, so their GPU records exist.
const assets::ModelGpuMesh* GpuMeshOf(const ModelDrawCommand& c) {
  if (c.model == nullptr || c.mesh < 0 || static_cast<size_t>(c.mesh) >= c.model->GpuMeshes.size()) return nullptr;
  return &c.model->GpuMeshes[static_cast<size_t>(c.mesh)];
}

}  // namespace

// A blendMesh of -2 or lower matches every mesh that has a GPU record; otherwise it has to equal
// that mesh's Texture. With blendMesh 3, only meshes whose Texture is 3 match.
bool IsBlendMeshTexture(const ModelDrawCommand& c) {
  if (c.renderState.kind != Kind::Texture) return false;
  const assets::ModelGpuMesh* mesh = GpuMeshOf(c);
  return mesh != nullptr && (c.blendMesh <= -2 || c.blendMesh == mesh->Texture);
}

// Requires depth writing and no blending, so the visible result does not hang on draw order and
// the command may be moved among its peers. Kind Unknown passes here but is refused by
// IsOpaqueGroupMember, so the two predicates can cut a list into different stretches.
bool IsOpaqueCrowdCandidate(const ModelDrawCommand& c) {
  const ModelRenderState& s = c.renderState;
  if (!c.renderStateValid) return false;
  if (s.kind == Kind::Color || s.kind == Kind::Shadow || s.kind == Kind::Bright || s.kind == Kind::LightMap) {
    return false;
  }
  return s.blendClass == kBlendNone && s.depthWrite && !s.depthTestOff && !s.subtractive && !s.additive &&
         !IsBlendMeshTexture(c);
}

// Needs the depth test on, unlike the opaque test, which only looks at depthTestOff. The caller
// checks crowdAdditive separately, since this function looks at crowdInstancing alone.
bool IsAdditiveCrowdCandidate(const ModelDrawCommand& c, const CrowdSortSwitches& switches) {
  const ModelRenderState& s = c.renderState;
  if (!switches.crowdInstancing || !c.renderStateValid || c.model == nullptr) return false;
  if (s.subtractive || s.depthTestOff || !s.depthTest) return false;
  if (s.kind == Kind::Bright) return true;
  if (s.kind == Kind::Texture) return IsBlendMeshTexture(c) || s.additive;
  if (IsChromeKind(s.kind)) return s.additive || IsAdditiveChromeKind(s.kind);
  return false;
}

// The light's fourth component has to exceed 0.99, so a shadow that is fading, say at 0.5, stays
// out of the group.
bool IsShadowCrowdCandidate(const ModelDrawCommand& c, const CrowdSortSwitches& switches) {
  return switches.crowdShadow && c.renderStateValid && c.renderState.kind == Kind::Shadow && c.model != nullptr &&
         c.useBodyOrigin && c.bodyLight[3] > 0.99f && c.boneCount > 0;
}

bool IsCrowdCandidate(const ModelDrawCommand& c, const CrowdSortSwitches& switches) {
  return IsOpaqueGroupMember(c) || (switches.crowdAdditive && IsAdditiveCrowdCandidate(c, switches));
}

// The order of the tests matters because the groups overlap: a Chrome3 command with no blending,
// depth test and depth write passes both the opaque and the additive test, and is counted as
// Opaque. Each command thus lands in exactly one group.
CrowdGroup CrowdGroupOf(const ModelDrawCommand& c, const CrowdSortSwitches& switches) {
  if (IsOpaqueGroupMember(c)) return CrowdGroup::Opaque;
  if (IsShadowCrowdCandidate(c, switches)) return CrowdGroup::Shadow;
  if (switches.crowdAdditive && IsAdditiveCrowdCandidate(c, switches)) return CrowdGroup::Additive;
  return CrowdGroup::Other;
}

// Decides whether b can be an instance in a draw set up from a. Whatever the draw takes once for
// all instances has to match. Body origin is not compared, so it may differ between instances, and
// the pose may differ only with poseInstancing. A field that becomes shared by the whole draw has
// to be added here, or instances would take the first command's value.
bool CanShareInstances(const ModelDrawCommand& a, const ModelDrawCommand& b, const CrowdSortSwitches& switches) {
  const bool opaquePair = IsOpaqueGroupMember(a) && IsOpaqueGroupMember(b);
  const bool additivePair =
      switches.crowdAdditive && IsAdditiveCrowdCandidate(a, switches) && IsAdditiveCrowdCandidate(b, switches);
  if (!opaquePair && !additivePair) return false;
  // Without the pose bank every instance of a call shares one palette.
  if (!switches.poseInstancing && (a.poseHash == 0 || a.poseHash != b.poseHash)) return false;
  if (a.boneCount != b.boneCount || !(a.renderState == b.renderState)) return false;
  if (a.model != b.model || a.mesh != b.mesh || a.renderFlag != b.renderFlag || a.texture != b.texture ||
      a.spareIndex != b.spareIndex || a.blendMesh != b.blendMesh || a.chromeMode != b.chromeMode ||
      a.alpha != b.alpha || a.blendMeshLight != b.blendMeshLight ||
      !SameFloats(a.blendMeshTexCoord, b.blendMeshTexCoord) || a.wave1 != b.wave1 || a.wave2 != b.wave2 ||
      !SameFloats(a.chromeL, b.chromeL) || a.modelScale != b.modelScale || a.vertexScale != b.vertexScale) {
    return false;
  }
  if (a.spareFlag != b.spareFlag || a.useBodyOrigin != b.useBodyOrigin || a.enableLight != b.enableLight ||
      a.hasMatrices != b.hasMatrices || a.spareMode != b.spareMode || a.materialCategory != b.materialCategory ||
      a.materialQuality != b.materialQuality) {
    return false;
  }
  // Matrices are compared only when both commands carry them; the hasMatrices flags were found
  // equal just above.
  if (a.hasMatrices && (!SameWords(a.projection, b.projection) || !SameWords(a.view, b.view))) return false;
  // Per-instance lighting needs both switches. Without it, one light serves the whole draw, so
  // body light and light position have to be equal.
  const bool instanceLights = switches.crowdInstancing && switches.hasInstanceLight;
  return instanceLights || (SameFloats(a.bodyLight, b.bodyLight) && SameFloats(a.lightPosition, b.lightPosition));
}

// Caps a mixed-pose run so that its palettes fit 65536 units at four per bone. With 100 bones,
// 65536 / 400 gives 163 instances; with 60 bones the quotient 273 is cut to 256. Very large
// palettes still return 2, and a missing record or an empty palette returns 256, which also avoids
// dividing by zero.
uint32_t MaxRunInstances(const ModelDrawCommand& c) {
  const assets::ModelGpuMesh* mesh = GpuMeshOf(c);
  if (mesh == nullptr) return 256;
  const uint64_t palette = mesh->Bones.size();
  if (palette == 0) return 256;
  const uint64_t fit = 65536u / (4u * palette);
  if (fit <= 1) return 2;
  return fit <= 256 ? static_cast<uint32_t>(fit) : 256u;
}

// ---------------------------------------------------------------------------
// Ordering

CommandSortKey MakeSortKey(const ModelDrawCommand& c, CrowdGroup group) {
  // Flattens the fields the comparers read, so that sorting by key does not go back to the
  // commands. A field added to CompareSortKeys has to be filled in here too.
  CommandSortKey k;
  k.group = group;
  k.kind = KindOf(c);
  k.enableLight = c.enableLight;
  k.useBodyOrigin = c.useBodyOrigin;
  k.boneCount = c.boneCount;
  k.stateTexture = c.renderState.texture;
  k.model = c.model;
  k.mesh = c.mesh;
  k.renderFlag = c.renderFlag;
  k.blendMesh = c.blendMesh;
  k.alpha = c.alpha;
  k.texture = c.texture;
  k.spareIndex = c.spareIndex;
  k.chromeMode = c.chromeMode;
  k.modelScale = c.modelScale;
  k.vertexScale = c.vertexScale;
  k.bodyLightAlpha = c.bodyLight[3];
  k.bodyOriginX = c.bodyOrigin[0];
  k.poseHash = c.poseHash;
  return k;
}

// Without poseInstancing a run has to share one palette, so the pose hash ranks right after the
// mesh. With it, poses may mix, and the hash moves near the end, where it only clusters equal
// poses among otherwise equal commands. The group is not compared, so callers pass keys of one
// group or use CompareGroupedKeys.
bool CompareSortKeys(const CommandSortKey& l, const CommandSortKey& r, bool poseInstancing) {
  Lexical lex;
  lex.Then(l.kind, r.kind).Then(l.stateTexture, r.stateTexture).ThenAddress(l.model, r.model).Then(l.mesh, r.mesh);
  if (!poseInstancing) lex.Then(l.poseHash, r.poseHash);
  lex.Then(l.renderFlag, r.renderFlag)
      .Then(l.blendMesh, r.blendMesh)
      .Then(l.alpha, r.alpha)
      .Then(l.texture, r.texture)
      .Then(l.spareIndex, r.spareIndex)
      .Then(l.chromeMode, r.chromeMode)
      .Then(l.enableLight, r.enableLight)
      .Then(l.useBodyOrigin, r.useBodyOrigin)
      .Then(l.modelScale, r.modelScale)
      .Then(l.vertexScale, r.vertexScale)
      .Then(l.boneCount, r.boneCount)
      .Then(l.bodyLightAlpha, r.bodyLightAlpha);
  if (poseInstancing) lex.Then(l.poseHash, r.poseHash);
  return lex.Then(l.bodyOriginX, r.bodyOriginX).LeftFirst();
}

bool CompareShadowKeys(const CommandSortKey& left, const CommandSortKey& right) {
  return ShadowFieldsFirst(left, right);
}

// Two commands of group Other never precede one another, so the stable sort leaves them in capture
// order.
bool CompareGroupedKeys(const CommandSortKey& left, const CommandSortKey& right, bool poseInstancing) {
  if (left.group != right.group) return left.group < right.group;
  switch (left.group) {
    case CrowdGroup::Opaque:
    case CrowdGroup::Additive:
      return CompareSortKeys(left, right, poseInstancing);
    case CrowdGroup::Shadow:
      return CompareShadowKeys(left, right);
    case CrowdGroup::Other:
      break;
  }
  return false;
}

// Uses the same field sequence as CompareSortKeys, read straight from the commands. Keep the two
// in step, or the sortKeys switch would change the draw order.
bool CompareCommands(const ModelDrawCommand& l, const ModelDrawCommand& r, bool poseInstancing) {
  Lexical lex;
  lex.Then(KindOf(l), KindOf(r))
      .Then(l.renderState.texture, r.renderState.texture)
      .ThenAddress(l.model, r.model)
      .Then(l.mesh, r.mesh);
  if (!poseInstancing) lex.Then(l.poseHash, r.poseHash);
  lex.Then(l.renderFlag, r.renderFlag)
      .Then(l.blendMesh, r.blendMesh)
      .Then(l.alpha, r.alpha)
      .Then(l.texture, r.texture)
      .Then(l.spareIndex, r.spareIndex)
      .Then(l.chromeMode, r.chromeMode)
      .Then(l.enableLight, r.enableLight)
      .Then(l.useBodyOrigin, r.useBodyOrigin)
      .Then(l.modelScale, r.modelScale)
      .Then(l.vertexScale, r.vertexScale)
      .Then(l.boneCount, r.boneCount)
      .Then(l.bodyLight[3], r.bodyLight[3]);
  if (poseInstancing) lex.Then(l.poseHash, r.poseHash);
  return lex.Then(l.bodyOrigin[0], r.bodyOrigin[0]).LeftFirst();
}

// Ranks by the address of the bone matrices instead of the pose hash, so commands pointing at the
// same matrices become neighbours.
bool CompareCommandsByBones(const ModelDrawCommand& l, const ModelDrawCommand& r) {
  return Lexical()
      .Then(KindOf(l), KindOf(r))
      .Then(l.renderState.texture, r.renderState.texture)
      .ThenAddress(l.model, r.model)
      .Then(l.mesh, r.mesh)
      .ThenAddress(l.boneMatrices, r.boneMatrices)
      .Then(l.bodyOrigin[0], r.bodyOrigin[0])
      .LeftFirst();
}

// Returns the number of commands per group, indexed by the CrowdGroup value; summing the entries
// before a group gives its first position in the reordered list. The list ends up with different
// storage, so pointers and references to its elements must not be kept across the call.
std::array<uint32_t, 4> GroupAndSortCommands(std::vector<ModelDrawCommand>& list, const CrowdSortSwitches& switches) {
  GroupingScratch& s = Scratch();
  const size_t n = list.size();
  std::array<uint32_t, 4> sizes = {0, 0, 0, 0};
  s.order.resize(n);
  s.groups.resize(n);
  for (size_t i = 0; i < n; ++i) {
    s.order[i] = static_cast<uint32_t>(i);
    s.groups[i] = static_cast<uint8_t>(CrowdGroupOf(list[i], switches));
    ++sizes[s.groups[i]];
  }

  const bool pose = switches.poseInstancing;
  if (switches.sortKeys) {
    s.keys.resize(n);
    for (size_t i = 0; i < n; ++i) s.keys[i] = MakeSortKey(list[i], static_cast<CrowdGroup>(s.groups[i]));
    if (switches.sortSplit) {
      // One counting pass puts every group in its own segment, in capture order.
      uint32_t next[4] = {0, sizes[0], sizes[0] + sizes[1], sizes[0] + sizes[1] + sizes[2]};
      // The starts are copied because the counting pass advances next up to each segment's end.
      const uint32_t begin[4] = {next[0], next[1], next[2], next[3]};
      // For groups 3, 0, 1, 0 the sizes are 2, 1, 0, 1 and next starts as 0, 2, 3, 3, which gives
      // the order 1, 3, 2, 0.
      for (size_t i = 0; i < n; ++i) s.order[next[s.groups[i]]++] = static_cast<uint32_t>(i);
      const auto byKeys = [&](uint32_t a, uint32_t b) { return CompareSortKeys(s.keys[a], s.keys[b], pose); };
      const auto byShadow = [&](uint32_t a, uint32_t b) { return CompareShadowKeys(s.keys[a], s.keys[b]); };
      StableSort(s.order.data() + begin[0], sizes[0], byKeys, s.mergeBuffer);
      StableSort(s.order.data() + begin[1], sizes[1], byShadow, s.mergeBuffer);
      // Segment 2 is left unsorted and keeps its capture order. The single sort in the other
      // branch reaches the same result by comparing the group first.
      StableSort(s.order.data() + begin[3], sizes[3], byKeys, s.mergeBuffer);
    } else {
      const auto grouped = [&](uint32_t a, uint32_t b) { return CompareGroupedKeys(s.keys[a], s.keys[b], pose); };
      StableSort(s.order.data(), n, grouped, s.mergeBuffer);
    }
  } else {
    const auto direct = [&](uint32_t a, uint32_t b) {
      // Groups were computed once up front; calling CrowdGroupOf in the comparer would repeat the
      // classification for every comparison.
      if (s.groups[a] != s.groups[b]) return s.groups[a] < s.groups[b];
      const ModelDrawCommand& l = list[a];
      const ModelDrawCommand& r = list[b];
      switch (static_cast<CrowdGroup>(s.groups[a])) {
        case CrowdGroup::Opaque:
        case CrowdGroup::Additive:
          return CompareCommands(l, r, pose);
        case CrowdGroup::Shadow:
          return Lexical().ThenAddress(l.model, r.model).Then(l.mesh, r.mesh).Then(l.boneCount, r.boneCount).LeftFirst();
        case CrowdGroup::Other:
          break;
      }
      return false;
    };
    StableSort(s.order.data(), n, direct, s.mergeBuffer);
  }

  s.sorted.clear();
  s.sorted.reserve(n);
  // The order is a permutation, so each command is moved from exactly once.
  for (uint32_t index : s.order) s.sorted.push_back(std::move(list[index]));
  list.swap(s.sorted);
  // After the swap this vector holds the moved-from commands. Clearing destroys them but keeps the
  // capacity for the next call on this thread.
  s.sorted.clear();
  return sizes;
}

// Runs two passes over the same list. The second uses the full comparison and, being stable, keeps
// the bone-address order of the first only between commands it finds equal.
void SortAdjacentCandidates(std::vector<ModelDrawCommand>& list, const CrowdSortSwitches& switches) {
  std::vector<ModelDrawCommand>& buffer = Scratch().commandBuffer;
  SortStretches(list, IsOpaqueCrowdCandidate, CompareCommandsByBones, buffer);
  const bool pose = switches.poseInstancing;
  SortStretches(
      list, IsOpaqueGroupMember,
      [pose](const ModelDrawCommand& l, const ModelDrawCommand& r) { return CompareCommands(l, r, pose); }, buffer);
}

// Returns the index one past the run that begins at start. The result is at least start + 1, even
// for a start beyond the list or a command that cannot be instanced, so a loop that continues from
// it always advances.
uint32_t FindInstanceRunEnd(const std::vector<ModelDrawCommand>& list, uint32_t start, bool filterOn,
                            const CrowdSortSwitches& switches, const CrowdTableRows& table, uint32_t* smallRuns) {
  const size_t size = list.size();
  if (start >= size) return start + 1;
  const ModelDrawCommand& first = list[start];
  if (IsFilteredByReducedEffects(first, filterOn) || !IsCrowdCandidate(first, switches)) return start + 1;

  // A first command with a table row accepts only neighbours that have one too. Its run is limited
  // neither by the palette cap nor by crowdBankMin.
  const bool hasRow = table.Has(start);
  const uint32_t maxInstances = MaxRunInstances(first);
  size_t end = start + 1;
  uint32_t length = 1;
  bool posesDiffer = false;
  for (; end < size; ++end, ++length) {
    const ModelDrawCommand& c = list[end];
    if (IsFilteredByReducedEffects(c, filterOn) || !CanShareInstances(first, c, switches)) break;
    if (switches.poseInstancing) {
      // Stays set once any pose differs from the first. A run of a single pose is not capped,
      // however long it grows.
      if (c.poseHash != first.poseHash) posesDiffer = true;
      if (!hasRow) {
        // Mixed poses go through the pose bank, whose palettes bound the run.
        if (posesDiffer && length >= maxInstances) break;
      } else if (!table.Has(end)) {
        break;
      }
    }
  }

  // With crowdBankMin 4 and pose hashes 7, 7, 9 the run of 3 is too short, so the rescan keeps the
  // two commands with hash 7 and the one with 9 starts the next run.
  if (switches.poseInstancing && posesDiffer && !hasRow &&
      static_cast<long long>(end - start) < static_cast<long long>(switches.crowdBankMin)) {
    // Too short to pay for a pose bank: keep only the neighbours that share
    // the first command's palette.
    if (GetFrameProfilerConfig().enabled) AccumulateNamedTiming("pose_bank_small_runs", 1.0, 0);
    if (smallRuns != nullptr) ++*smallRuns;
    end = start + 1;
    // A hash of 0 never counts as a match, not even with another 0, so such a command is left as a
    // run of one.
    while (end < size && !IsFilteredByReducedEffects(list[end], filterOn) && list[end].poseHash != 0 &&
           list[end].poseHash == first.poseHash && CanShareInstances(first, list[end], switches)) {
      ++end;
    }
  }
  return static_cast<uint32_t>(end);
}

}  // namespace qx::client::graphics::render3d
