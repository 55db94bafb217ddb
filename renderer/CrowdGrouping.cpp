#include "renderer/CrowdGrouping.h"

#include <bit>
#include <cmath>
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
  Lexical& ThenAddress(const void* left, const void* right) {
    return Then(reinterpret_cast<uintptr_t>(left), reinterpret_cast<uintptr_t>(right));
  }
  bool LeftFirst() const { return state_ == 1; }

 private:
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
  buffer.assign(first, first + half);
  size_t i = 0, j = half, out = 0;
  while (i < half && j < n) {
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
  std::vector<uint32_t> order;
  std::vector<uint32_t> mergeBuffer;
  std::vector<uint8_t> groups;
  std::vector<ModelDrawCommand> commandBuffer;
  std::vector<ModelDrawCommand> sorted;  // the other buffer of a grouped sort
  std::vector<CommandSortKey> keys;
  std::vector<uint64_t> keyWords;  // packed keys, PackedSortKey::kMaxWords words per list index
};

GroupingScratch& Scratch() {
  thread_local GroupingScratch scratch;
  return scratch;
}

// Matrices compare as bit patterns: the uniform upload sees the words. Eight
// bytes at a time without a call, as the run finder asks it per command.
template <size_t N>
bool SameWords(const float (&a)[N], const float (&b)[N]) {
  static_assert(sizeof(a) % sizeof(uint64_t) == 0);
  const auto* l = reinterpret_cast<const unsigned char*>(a);
  const auto* r = reinterpret_cast<const unsigned char*>(b);
  uint64_t differ = 0;
  for (size_t at = 0; at < sizeof(a); at += sizeof(uint64_t)) {
    uint64_t x = 0;
    uint64_t y = 0;
    std::memcpy(&x, l + at, sizeof(x));
    std::memcpy(&y, r + at, sizeof(y));
    differ |= x ^ y;
  }
  return differ == 0;
}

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

// Appends fields to a packed key from the most significant bit down; a field
// never straddles two words, so comparing words compares fields in turn.
// Finish writes the last word. Given another key's words (first), each word
// written also adds the bits where it differs from first's to differs, from
// the register that holds it: reading back a word the compiler may have
// stored in halves waits for those stores.
class KeyPacker {
 public:
  explicit KeyPacker(uint64_t* words, const uint64_t* first = nullptr, uint64_t* differs = nullptr)
      : words_(words), first_(first), differs_(differs) {}
  KeyPacker& Put(uint64_t value, unsigned bits) {
    if (free_ < bits) {
      Write();
      ++index_;
      current_ = 0;
      free_ = 64;
    }
    free_ -= bits;
    current_ |= value << free_;
    return *this;
  }
  KeyPacker& Signed(int32_t value) { return Put(static_cast<uint32_t>(value) ^ 0x80000000u, 32); }
  KeyPacker& Address(const void* value) { return Put(reinterpret_cast<uintptr_t>(value), 64); }
  KeyPacker& Float(float value) {
    if (std::isnan(value)) hasNaN_ = true;
    uint32_t bits = value == 0.0f ? 0u : std::bit_cast<uint32_t>(value);
    bits = (bits & 0x80000000u) != 0 ? ~bits : bits | 0x80000000u;
    return Put(bits, 32);
  }
  // Writes the last word; the words in use.
  size_t Finish() {
    Write();
    return index_ + 1;
  }
  bool HasNaN() const { return hasNaN_; }

 private:
  void Write() {
    words_[index_] = current_;
    if (first_ != nullptr) differs_[index_] |= current_ ^ first_[index_];
  }

  uint64_t* words_;
  const uint64_t* first_;
  uint64_t* differs_;
  uint64_t current_ = 0;
  size_t index_ = 0;
  unsigned free_ = 64;
  bool hasNaN_ = false;
};

// MakeSortKey; inlined into the packing pass, which reads each command once.
__attribute__((always_inline)) inline CommandSortKey SortKeyOf(const ModelDrawCommand& c, CrowdGroup group) {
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

// The fields CompareSortKeys reads, in its order. Inlined, so that a packer
// in registers places every field at a constant position.
__attribute__((always_inline)) inline void PutSortFields(KeyPacker& p, const CommandSortKey& k, bool poseInstancing) {
  p.Put(k.kind, 8).Signed(k.stateTexture).Address(k.model).Signed(k.mesh);
  if (!poseInstancing) p.Put(k.poseHash, 64);
  p.Signed(k.renderFlag)
      .Signed(k.blendMesh)
      .Float(k.alpha)
      .Signed(k.texture)
      .Signed(k.spareIndex)
      .Signed(k.chromeMode)
      .Put(k.enableLight, 8)
      .Put(k.useBodyOrigin, 8)
      .Float(k.modelScale)
      .Float(k.vertexScale)
      .Put(k.boneCount, 16)
      .Float(k.bodyLightAlpha);
  if (poseInstancing) p.Put(k.poseHash, 64);
  p.Float(k.bodyOriginX);
}

// The fields CompareShadowKeys reads, in its order.
__attribute__((always_inline)) inline void PutShadowFields(KeyPacker& p, const CommandSortKey& k) {
  p.Address(k.model).Signed(k.mesh).Put(k.boneCount, 16);
}

// A byte of the packed keys that is not the same in all of them; the digits
// of a radix sort run from the most significant such byte down.
struct RadixDigit {
  uint32_t word;
  uint32_t shift;
};

// Stable MSD radix sort of order[0, n) (list indices) by keys of stride words
// per list index, from digit first on. Every command of the range has the
// same bytes in the digits before first, so the keys can only differ from
// digits[first].word on. A range of at most 32 is finished by insertion,
// whose comparisons beat another counting pass there; a digit that is the
// same for the whole range costs no distribution.
void RadixSortRange(uint32_t* order, size_t n, const uint64_t* words, size_t stride, const RadixDigit* digits,
                    size_t digitCount, size_t first, uint32_t* buffer) {
  // Words after the last digit's are the same in every key.
  const size_t end = digitCount != 0 ? digits[digitCount - 1].word + 1 : 0;
  for (;;) {
    if (n < 2 || first == digitCount) return;
    if (n <= 32) {
      const size_t from = digits[first].word;
      for (size_t i = 1; i < n; ++i) {
        const uint32_t value = order[i];
        const uint64_t* key = words + static_cast<size_t>(value) * stride;
        size_t j = i;
        for (; j > 0; --j) {
          const uint64_t* other = words + static_cast<size_t>(order[j - 1]) * stride;
          size_t w = from;
          while (w < end && key[w] == other[w]) ++w;
          if (w == end || key[w] > other[w]) break;
          order[j] = order[j - 1];
        }
        order[j] = value;
      }
      return;
    }
    const size_t word = digits[first].word;
    const unsigned shift = digits[first].shift;
    uint32_t start[257] = {};
    const auto digit = [&](uint32_t index) {
      return static_cast<size_t>((words[static_cast<size_t>(index) * stride + word] >> shift) & 0xFFu);
    };
    for (size_t i = 0; i < n; ++i) ++start[digit(order[i]) + 1];
    bool split = true;
    for (size_t b = 1; b <= 256; ++b) {
      if (start[b] == n) split = false;
    }
    if (!split) {
      ++first;
      continue;
    }
    for (size_t b = 1; b <= 256; ++b) start[b] += start[b - 1];
    uint32_t next[256];
    std::memcpy(next, start, sizeof(next));
    for (size_t i = 0; i < n; ++i) {
      const uint32_t index = order[i];
      buffer[next[digit(index)]++] = index;
    }
    std::memcpy(order, buffer, n * sizeof(uint32_t));
    for (size_t b = 0; b < 256; ++b) {
      const uint32_t count = start[b + 1] - start[b];
      if (count > 1) RadixSortRange(order + start[b], count, words, stride, digits, digitCount, first + 1, buffer);
    }
    return;
  }
}

// The stable radix sort of order[0, n) by keys of stride words per list
// index, of which the first keyWords are compared; differs marks the bits
// that are not the same in every key.
void RadixSortByWords(uint32_t* order, size_t n, const uint64_t* words, size_t stride, const uint64_t* differs,
                      size_t keyWords, std::vector<uint32_t>& buffer) {
  RadixDigit digits[PackedSortKey::kMaxWords * 8];
  size_t digitCount = 0;
  for (size_t j = 0; j < keyWords; ++j) {
    for (unsigned shift = 64; shift != 0;) {
      shift -= 8;
      if (((differs[j] >> shift) & 0xFFu) != 0) digits[digitCount++] = RadixDigit{static_cast<uint32_t>(j), shift};
    }
  }
  buffer.resize(n);
  RadixSortRange(order, n, words, stride, digits, digitCount, 0, buffer.data());
}

// What the packing pass found out about the keys of one group.
struct GroupKeys {
  const uint64_t* first = nullptr;                  // the first key packed
  uint64_t differs[PackedSortKey::kMaxWords] = {};  // bits that differ from it in some key
  size_t width = 0;                                 // words per key
  bool nan = false;
};

// Sorts the segment order[0, n) of one group by its packed keys. The
// comparator's order is a strict weak order once no key holds a NaN, so every
// stable sort gives the same result; with a NaN the comparator decides pairs
// no single order can, and the segment takes the comparator's own merge.
template <class Compare>
void SortSegment(const std::vector<ModelDrawCommand>& list, CrowdGroup group, uint32_t* order, size_t n,
                 const GroupKeys& keys, GroupingScratch& s, const Compare& compare) {
  if (n < 2) return;
  if (keys.nan) {
    s.keys.resize(list.size());
    for (size_t i = 0; i < n; ++i) s.keys[order[i]] = MakeSortKey(list[order[i]], group);
    StableSort(order, n, [&](uint32_t a, uint32_t b) { return compare(s.keys[a], s.keys[b]); }, s.mergeBuffer);
    return;
  }
  RadixSortByWords(order, n, s.keyWords.data(), PackedSortKey::kMaxWords, keys.differs, keys.width, s.mergeBuffer);
}

}  // namespace

// ---------------------------------------------------------------------------
// Predicates

bool IsChromeKind(ModelRenderStateKind kind) { return kind >= Kind::Chrome && kind <= Kind::Gloss; }

bool IsAdditiveChromeKind(ModelRenderStateKind kind) {
  return kind == Kind::Chrome3 || kind == Kind::Chrome4 || kind == Kind::Chrome5 || kind == Kind::Chrome7 ||
         kind == Kind::Chrome8;
}

bool IsFilteredByReducedEffects(const ModelDrawCommand& c, bool filterOn) {
  return filterOn && c.renderStateValid && !IsPlainOpaqueTexture(c.renderState);
}

// Captured commands come from resident models, so their GPU records exist.
const assets::ModelGpuMesh* GpuMeshOf(const ModelDrawCommand& c) {
  if (c.model == nullptr || c.mesh < 0 || static_cast<size_t>(c.mesh) >= c.model->GpuMeshes.size()) return nullptr;
  return &c.model->GpuMeshes[static_cast<size_t>(c.mesh)];
}

bool IsBlendMeshTexture(const ModelDrawCommand& c) {
  if (c.renderState.kind != Kind::Texture) return false;
  const assets::ModelGpuMesh* mesh = GpuMeshOf(c);
  return mesh != nullptr && (c.blendMesh <= -2 || c.blendMesh == mesh->Texture);
}

bool IsOpaqueCrowdCandidate(const ModelDrawCommand& c) {
  const ModelRenderState& s = c.renderState;
  if (!c.renderStateValid) return false;
  if (s.kind == Kind::Color || s.kind == Kind::Shadow || s.kind == Kind::Bright || s.kind == Kind::LightMap) {
    return false;
  }
  return s.blendClass == kBlendNone && s.depthWrite && !s.depthTestOff && !s.subtractive && !s.additive &&
         !IsBlendMeshTexture(c);
}

bool IsAdditiveCrowdCandidate(const ModelDrawCommand& c, const CrowdSortSwitches& switches) {
  const ModelRenderState& s = c.renderState;
  if (!switches.crowdInstancing || !c.renderStateValid || c.model == nullptr) return false;
  if (s.subtractive || s.depthTestOff || !s.depthTest) return false;
  if (s.kind == Kind::Bright) return true;
  if (s.kind == Kind::Texture) return IsBlendMeshTexture(c) || s.additive;
  if (IsChromeKind(s.kind)) return s.additive || IsAdditiveChromeKind(s.kind);
  return false;
}

bool IsShadowCrowdCandidate(const ModelDrawCommand& c, const CrowdSortSwitches& switches) {
  return switches.crowdShadow && c.renderStateValid && c.renderState.kind == Kind::Shadow && c.model != nullptr &&
         c.useBodyOrigin && c.bodyLight[3] > 0.99f && c.boneCount > 0;
}

bool IsCrowdCandidate(const ModelDrawCommand& c, const CrowdSortSwitches& switches) {
  return IsOpaqueGroupMember(c) || (switches.crowdAdditive && IsAdditiveCrowdCandidate(c, switches));
}

CrowdGroup CrowdGroupOf(const ModelDrawCommand& c, const CrowdSortSwitches& switches) {
  if (IsOpaqueGroupMember(c)) return CrowdGroup::Opaque;
  if (IsShadowCrowdCandidate(c, switches)) return CrowdGroup::Shadow;
  if (switches.crowdAdditive && IsAdditiveCrowdCandidate(c, switches)) return CrowdGroup::Additive;
  return CrowdGroup::Other;
}

namespace {

// CanShareInstances with what depends on the run's first command alone
// worked out once: a run finder asks it of every command after the first.
class RunMemberTest {
 public:
  RunMemberTest(const ModelDrawCommand& a, const CrowdSortSwitches& switches)
      : a_(a),
        switches_(switches),
        opaque_(IsOpaqueGroupMember(a)),
        additive_(switches.crowdAdditive && IsAdditiveCrowdCandidate(a, switches)),
        instanceLights_(switches.crowdInstancing && switches.hasInstanceLight) {}

  bool Shares(const ModelDrawCommand& b) const {
    if (!opaque_ && !additive_) return false;
    const ModelDrawCommand& a = a_;
    // Whether a command may join an opaque or an additive crowd is a function
    // of its state's validity, its state, its model, mesh and blend mesh
    // alone: b equal to the lead in those is a member exactly as the lead is,
    // which the lead's test found once.
    if (a.renderStateValid != b.renderStateValid || !(a.renderState == b.renderState) || a.model != b.model ||
        a.mesh != b.mesh || a.blendMesh != b.blendMesh) {
      return false;
    }
    // Without the pose bank every instance of a call shares one palette.
    if (!switches_.poseInstancing && (a.poseHash == 0 || a.poseHash != b.poseHash)) return false;
    if (a.boneCount != b.boneCount) return false;
    if (a.renderFlag != b.renderFlag || a.texture != b.texture || a.spareIndex != b.spareIndex ||
        a.chromeMode != b.chromeMode || a.alpha != b.alpha || a.blendMeshLight != b.blendMeshLight ||
        !SameFloats(a.blendMeshTexCoord, b.blendMeshTexCoord) || a.wave1 != b.wave1 || a.wave2 != b.wave2 ||
        !SameFloats(a.chromeL, b.chromeL) || a.modelScale != b.modelScale || a.vertexScale != b.vertexScale) {
      return false;
    }
    if (a.spareFlag != b.spareFlag || a.useBodyOrigin != b.useBodyOrigin || a.enableLight != b.enableLight ||
        a.hasMatrices != b.hasMatrices || a.spareMode != b.spareMode || a.materialCategory != b.materialCategory ||
        a.materialQuality != b.materialQuality) {
      return false;
    }
    if (a.hasMatrices && (!SameWords(a.projection, b.projection) || !SameWords(a.view, b.view))) return false;
    return instanceLights_ || (SameFloats(a.bodyLight, b.bodyLight) && SameFloats(a.lightPosition, b.lightPosition));
  }

 private:
  const ModelDrawCommand& a_;
  const CrowdSortSwitches& switches_;
  bool opaque_;
  bool additive_;
  bool instanceLights_;
};

}  // namespace

bool CanShareInstances(const ModelDrawCommand& a, const ModelDrawCommand& b, const CrowdSortSwitches& switches) {
  return RunMemberTest(a, switches).Shares(b);
}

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

CommandSortKey MakeSortKey(const ModelDrawCommand& c, CrowdGroup group) { return SortKeyOf(c, group); }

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

PackedSortKey PackSortKey(const CommandSortKey& k, bool poseInstancing) {
  PackedSortKey key;
  KeyPacker p(key.words.data());
  PutSortFields(p, k, poseInstancing);
  key.count = static_cast<uint8_t>(p.Finish());
  key.hasNaN = p.HasNaN();
  return key;
}

PackedSortKey PackShadowKey(const CommandSortKey& k) {
  PackedSortKey key;
  KeyPacker p(key.words.data());
  PutShadowFields(p, k);
  key.count = static_cast<uint8_t>(p.Finish());
  return key;
}

bool CompareShadowKeys(const CommandSortKey& left, const CommandSortKey& right) {
  return ShadowFieldsFirst(left, right);
}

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

std::array<uint32_t, 4> GroupAndSortCommands(std::vector<ModelDrawCommand>& list, const CrowdSortSwitches& switches) {
  GroupingScratch& s = Scratch();
  const size_t n = list.size();
  std::array<uint32_t, 4> sizes = {0, 0, 0, 0};
  s.order.resize(n);
  s.groups.resize(n);
  const bool pose = switches.poseInstancing;
  const bool packed = switches.sortKeys && switches.sortSplit;
  if (packed) s.keyWords.resize(n * PackedSortKey::kMaxWords);
  GroupKeys groupKeys[4];
  for (size_t i = 0; i < n; ++i) {
    s.order[i] = static_cast<uint32_t>(i);
    const CrowdGroup group = CrowdGroupOf(list[i], switches);
    s.groups[i] = static_cast<uint8_t>(group);
    ++sizes[s.groups[i]];
    // The key is packed while the command is at hand; Other keeps capture order.
    if (!packed || group == CrowdGroup::Other) continue;
    const CommandSortKey key = SortKeyOf(list[i], group);
    uint64_t* words = s.keyWords.data() + i * PackedSortKey::kMaxWords;
    GroupKeys& keys = groupKeys[static_cast<size_t>(group)];
    // The group's first key differs from itself nowhere.
    KeyPacker packer(words, keys.first, keys.differs);
    if (group == CrowdGroup::Shadow) {
      PutShadowFields(packer, key);
    } else {
      PutSortFields(packer, key, pose);
    }
    keys.width = packer.Finish();
    keys.nan = keys.nan || packer.HasNaN();
    if (keys.first == nullptr) keys.first = words;
  }

  if (switches.sortKeys) {
    if (switches.sortSplit) {
      // One counting pass puts every group in its own segment, in capture order.
      uint32_t next[4] = {0, sizes[0], sizes[0] + sizes[1], sizes[0] + sizes[1] + sizes[2]};
      const uint32_t begin[4] = {next[0], next[1], next[2], next[3]};
      for (size_t i = 0; i < n; ++i) s.order[next[s.groups[i]]++] = static_cast<uint32_t>(i);
      const auto byKeys = [pose](const CommandSortKey& l, const CommandSortKey& r) {
        return CompareSortKeys(l, r, pose);
      };
      const auto sortGroup = [&](CrowdGroup group, const auto& compare) {
        const size_t g = static_cast<size_t>(group);
        SortSegment(list, group, s.order.data() + begin[g], sizes[g], groupKeys[g], s, compare);
      };
      sortGroup(CrowdGroup::Opaque, byKeys);
      sortGroup(CrowdGroup::Shadow, CompareShadowKeys);
      sortGroup(CrowdGroup::Additive, byKeys);
    } else {
      s.keys.resize(n);
      for (size_t i = 0; i < n; ++i) s.keys[i] = MakeSortKey(list[i], static_cast<CrowdGroup>(s.groups[i]));
      const auto grouped = [&](uint32_t a, uint32_t b) { return CompareGroupedKeys(s.keys[a], s.keys[b], pose); };
      StableSort(s.order.data(), n, grouped, s.mergeBuffer);
    }
  } else {
    const auto direct = [&](uint32_t a, uint32_t b) {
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

  // The commands are gathered in the sorted order into the other buffer,
  // each moved once into place, and the buffers are swapped: the capture
  // fills the other one next frame. The commands left behind are moved-from
  // and go with the next gather's clear.
  std::vector<ModelDrawCommand>& sorted = s.sorted;
  sorted.clear();
  sorted.reserve(n);
  for (size_t k = 0; k < n; ++k) sorted.push_back(std::move(list[s.order[k]]));
  list.swap(sorted);
  return sizes;
}

void SortAdjacentCandidates(std::vector<ModelDrawCommand>& list, const CrowdSortSwitches& switches) {
  std::vector<ModelDrawCommand>& buffer = Scratch().commandBuffer;
  SortStretches(list, IsOpaqueCrowdCandidate, CompareCommandsByBones, buffer);
  const bool pose = switches.poseInstancing;
  SortStretches(
      list, IsOpaqueGroupMember,
      [pose](const ModelDrawCommand& l, const ModelDrawCommand& r) { return CompareCommands(l, r, pose); }, buffer);
}

uint32_t FindInstanceRunEnd(const std::vector<ModelDrawCommand>& list, uint32_t start, bool filterOn,
                            const CrowdSortSwitches& switches, const CrowdTableRows& table, uint32_t* smallRuns) {
  const size_t size = list.size();
  if (start >= size) return start + 1;
  const ModelDrawCommand& first = list[start];
  if (IsFilteredByReducedEffects(first, filterOn) || !IsCrowdCandidate(first, switches)) return start + 1;

  const bool hasRow = table.Has(start);
  const uint32_t maxInstances = MaxRunInstances(first);
  const RunMemberTest member(first, switches);
  size_t end = start + 1;
  uint32_t length = 1;
  bool posesDiffer = false;
  for (; end < size; ++end, ++length) {
    const ModelDrawCommand& c = list[end];
    if (IsFilteredByReducedEffects(c, filterOn) || !member.Shares(c)) break;
    if (switches.poseInstancing) {
      if (c.poseHash != first.poseHash) posesDiffer = true;
      if (!hasRow) {
        // Mixed poses go through the pose bank, whose palettes bound the run.
        if (posesDiffer && length >= maxInstances) break;
      } else if (!table.Has(end)) {
        break;
      }
    }
  }

  if (switches.poseInstancing && posesDiffer && !hasRow &&
      static_cast<long long>(end - start) < static_cast<long long>(switches.crowdBankMin)) {
    // Too short to pay for a pose bank: keep only the neighbours that share
    // the first command's palette.
    if (GetFrameProfilerConfig().enabled) AccumulateNamedTiming("pose_bank_small_runs", 1.0, 0);
    if (smallRuns != nullptr) ++*smallRuns;
    end = start + 1;
    while (end < size && !IsFilteredByReducedEffects(list[end], filterOn) && list[end].poseHash != 0 &&
           list[end].poseHash == first.poseHash && member.Shares(list[end])) {
      ++end;
    }
  }
  return static_cast<uint32_t>(end);
}

}  // namespace qx::client::graphics::render3d
