#include "graphics/GLCompatibilityBase.h"

#include <algorithm>
#include <cstddef>
#include <iterator>
#include <type_traits>

#include "graphics/GLStateCache.h"
#include "graphics/RenderCommandMetrics.h"
#include "graphics/WorldReadServices.h"
#include "platform/ClientLogWrite.h"

namespace qx::client::graphics {

namespace {

bool g_outOfRangeBlendLogged = false;

bool IsGroupedBlendMode(int mode) { return mode >= 0 && mode < kBlendModeCount; }

// Room for extra more vertices, growing geometrically so that appending many
// primitives stays linear.
template <typename Vertex>
void MakeRoom(std::vector<Vertex>& vertices, size_t extra) {
  const size_t needed = vertices.size() + extra;
  if (needed <= vertices.capacity()) return;
  size_t grown = vertices.capacity() * 2;
  if (grown < needed) grown = needed;
  vertices.reserve(grown);
}

// The corners of consecutive quads as two triangles each (0 1 2, 0 2 3),
// read in place from the quads' vertices.
template <typename Vertex>
struct QuadCorners {
  using iterator_category = std::forward_iterator_tag;
  using value_type = Vertex;
  using difference_type = std::ptrdiff_t;
  using pointer = const Vertex*;
  using reference = const Vertex&;
  static constexpr uint8_t kCorner[6] = {0, 1, 2, 0, 2, 3};

  const Vertex* quads;
  size_t index;

  reference operator*() const { return quads[4 * (index / 6) + kCorner[index % 6]]; }
  QuadCorners& operator++() {
    ++index;
    return *this;
  }
  QuadCorners operator++(int) {
    QuadCorners before = *this;
    ++index;
    return before;
  }
  friend bool operator==(const QuadCorners& a, const QuadCorners& b) { return a.index == b.index; }
  friend difference_type operator-(const QuadCorners& a, const QuadCorners& b) {
    return static_cast<difference_type>(a.index) - static_cast<difference_type>(b.index);
  }
};

}  // namespace

size_t PerBatchVertexReserve(size_t constructionSize) {
  return constructionSize < 256 ? 64 : constructionSize / 4;
}

void ResetOutOfRangeBlendNoticeForTest() { g_outOfRangeBlendLogged = false; }

template <typename Vertex>
GLCompatibilityBaseT<Vertex>::GLCompatibilityBaseT(const char* passName, size_t constructionSize)
    : passName_(passName), constructionSize_(constructionSize), perBatchReserve_(PerBatchVertexReserve(constructionSize)) {
  primitive_.reset(new Vertex[constructionSize]);
  primitiveCapacity_ = constructionSize;
  batches_.reserve(kInitialBatchRecords);
}

template <typename Vertex>
void GLCompatibilityBaseT<Vertex>::SetPreset(int mode, bool depthWrite, bool cull, bool fog) {
  blendMode_ = mode;
  stateChanged_ = true;
  depthWrite_ = depthWrite;
  cullFace_ = cull;
  texture2D_ = true;
  fog_ = fog;
}

template <typename Vertex>
void GLCompatibilityBaseT<Vertex>::FlushAndBindTexture(int textureIndex) {
  Flush();
  texture_ = textureIndex;
  stateChanged_ = true;
  BindTexture(textureIndex);
}

template <typename Vertex>
void GLCompatibilityBaseT<Vertex>::Begin(int primitiveType) {
  if (inPrimitive_) End();
  primitiveType_ = primitiveType;
  primitiveSize_ = 0;
  inPrimitive_ = true;
}

template <typename Vertex>
void GLCompatibilityBaseT<Vertex>::Vertex3f(float x, float y, float z) {
  if (!inPrimitive_) return;
  if (primitiveSize_ == primitiveCapacity_) [[unlikely]]
    GrowPrimitive();
  Vertex& out = primitive_[primitiveSize_++];
  if constexpr (std::is_same_v<Vertex, VertexTerrainGPU>) {
    out = Vertex{x, y, z, u_, v_, normal_[0], normal_[1], normal_[2], color_[0], color_[1], color_[2], color_[3]};
    WorldReadServices().FillTerrainVertexNormal(x, y, &out.nx);
  } else {
    out = Vertex{x, y, z, u_, v_, color_[0], color_[1], color_[2], color_[3]};
  }
}

template <typename Vertex>
void GLCompatibilityBaseT<Vertex>::GrowPrimitive() {
  const size_t grown = primitiveCapacity_ * 2 + 4;
  std::unique_ptr<Vertex[]> bigger(new Vertex[grown]);
  std::copy(primitive_.get(), primitive_.get() + primitiveSize_, bigger.get());
  primitive_ = std::move(bigger);
  primitiveCapacity_ = grown;
}

template <typename Vertex>
void GLCompatibilityBaseT<Vertex>::End() {
  if (!inPrimitive_) return;
  const size_t n = primitiveSize_;
  const Vertex* v = primitive_.get();
  switch (primitiveType_) {
    case kCompatTriangles:
      if (n >= 3) {
        std::vector<Vertex>& out = BatchForPrimitive().vertices;
        out.insert(out.end(), v, v + 3 * (n / 3));
      }
      break;
    case kCompatTriangleFan:
      if (n >= 3) {
        std::vector<Vertex>& out = BatchForPrimitive().vertices;
        MakeRoom(out, 3 * (n - 2));
        for (size_t k = 2; k < n; ++k) {
          out.push_back(v[0]);
          out.push_back(v[k - 1]);
          out.push_back(v[k]);
        }
      }
      break;
    case kCompatQuads:
      if (n >= 4) {
        std::vector<Vertex>& out = BatchForPrimitive().vertices;
        const size_t quads = n / 4;
        // Both triangles of every quad in one append: a single capacity
        // check and no value-initialisation of the new vertices.
        MakeRoom(out, 6 * quads);
        out.insert(out.end(), QuadCorners<Vertex>{v, 0}, QuadCorners<Vertex>{v, 6 * quads});
      }
      break;
    default: break;
  }
  DiscardPrimitive();
}

template <typename Vertex>
GLBatchKey GLCompatibilityBaseT<Vertex>::CurrentKey() const {
  GLBatchKey key;
  key.texture = texture2D_ ? texture_ : 0;
  key.blendMode = blendMode_;
  key.depthTest = depthTest_ ? 1 : 0;
  key.depthWrite = depthWrite_ ? 1 : 0;
  key.cullFace = cullFace_ ? 1 : 0;
  key.texture2D = texture2D_ ? 1 : 0;
  key.fog = fog_ ? 1 : 0;
  return key;
}

template <typename Vertex>
typename GLCompatibilityBaseT<Vertex>::Batch& GLCompatibilityBaseT<Vertex>::FindOrAddBatch() {
  stateChanged_ = false;
  const GLBatchKey key = CurrentKey();
  if (lastBatchValid_ && lastBatch_ < usedBatches_ && batches_[lastBatch_].key == key) return batches_[lastBatch_];
  if (submitOrder_ == kSubmitGrouped) {
    for (size_t i = 0; i < usedBatches_; ++i) {
      if (batches_[i].key == key) {
        lastBatch_ = i;
        lastBatchValid_ = true;
        return batches_[i];
      }
    }
  }
  if (usedBatches_ == batches_.size()) {
    batches_.emplace_back();
    batches_.back().vertices.reserve(perBatchReserve_);
  }
  Batch& batch = batches_[usedBatches_];
  batch.key = key;
  batch.vertices.clear();
  if (batch.vertices.capacity() < perBatchReserve_) batch.vertices.reserve(perBatchReserve_);
  lastBatch_ = usedBatches_;
  lastBatchValid_ = true;
  ++usedBatches_;
  return batch;
}

template <typename Vertex>
void GLCompatibilityBaseT<Vertex>::SubmitOne(size_t index) {
  const Batch& batch = batches_[index];
  if (batch.vertices.empty()) return;
  RecordMetricsBatch(passName_, static_cast<uint32_t>(batch.vertices.size()), batch.key.texture2D != 0);
  Command command;
  command.key = &batch.key;
  command.vertices = &batch.vertices;
  command.batchIndex = static_cast<int>(index);
  Collector().Submit(command);
}

template <typename Vertex>
void GLCompatibilityBaseT<Vertex>::SubmitBatches(bool grouped) {
  if (inPrimitive_) End();
  if (usedBatches_ == 0) return;
  if (IsRenderCommandMetricsEnabled()) {
    size_t vertices = 0;
    for (size_t i = 0; i < usedBatches_; ++i) vertices += batches_[i].vertices.size();
    RecordMetricsFlush(passName_, grouped, static_cast<uint32_t>(usedBatches_), static_cast<uint32_t>(vertices));
  }
  if (!grouped) {
    for (size_t i = 0; i < usedBatches_; ++i) SubmitOne(i);
  } else {
    bool outOfRange = false;
    for (int mode = 0; mode < kBlendModeCount; ++mode) {
      for (size_t i = 0; i < usedBatches_; ++i) {
        const int batchMode = batches_[i].key.blendMode;
        if (batchMode == mode) {
          SubmitOne(i);
        } else if (!IsGroupedBlendMode(batchMode)) {
          outOfRange = true;
        }
      }
    }
    // A mode no pass takes would lose its batches: they follow the eight
    // passes and the collectors draw them as opaque, as the direct layer does.
    if (outOfRange) {
      for (size_t i = 0; i < usedBatches_; ++i) {
        const int batchMode = batches_[i].key.blendMode;
        if (IsGroupedBlendMode(batchMode)) continue;
        if (!g_outOfRangeBlendLogged && !batches_[i].vertices.empty()) {
          g_outOfRangeBlendLogged = true;
          ClientLogWrite("[GLCompat] %s: batch with blend mode %d drawn as mode 0 after the grouped passes\r\n",
                              passName_, batchMode);
        }
        SubmitOne(i);
      }
    }
  }
  ReportRenderCommandMetrics();
}

template <typename Vertex>
void GLCompatibilityBaseT<Vertex>::Flush() {
  SubmitBatches(submitOrder_ != kSubmitInOrder);
  ClearBatches();
}

template <typename Vertex>
void GLCompatibilityBaseT<Vertex>::Submit() {
  SubmitBatches(submitOrder_ != kSubmitInOrder);
}

template <typename Vertex>
void GLCompatibilityBaseT<Vertex>::FlushInOrder() {
  SubmitBatches(false);
  ClearBatches();
}

template <typename Vertex>
void GLCompatibilityBaseT<Vertex>::SubmitInOrder() {
  SubmitBatches(false);
}

template <typename Vertex>
void GLCompatibilityBaseT<Vertex>::FlushGrouped() {
  SubmitBatches(true);
  ClearBatches();
}

template <typename Vertex>
void GLCompatibilityBaseT<Vertex>::SubmitGrouped() {
  SubmitBatches(true);
}

template <typename Vertex>
void GLCompatibilityBaseT<Vertex>::Reset() {
  DiscardPrimitive();
  ClearBatches();
}

template <typename Vertex>
void GLCompatibilityBaseT<Vertex>::DiscardPrimitive() {
  primitiveSize_ = 0;
  primitiveType_ = kCompatNone;
  inPrimitive_ = false;
}

template <typename Vertex>
void GLCompatibilityBaseT<Vertex>::ClearBatches() {
  for (size_t i = 0; i < usedBatches_; ++i) batches_[i].vertices.clear();
  usedBatches_ = 0;
  lastBatch_ = 0;
  lastBatchValid_ = false;
}

template <typename Vertex>
bool GLCompatibilityBaseT<Vertex>::IsEmpty() const {
  if (inPrimitive_ && primitiveSize_ != 0) return false;
  for (size_t i = 0; i < usedBatches_; ++i) {
    if (!batches_[i].vertices.empty()) return false;
  }
  return true;
}

template class GLCompatibilityBaseT<VertexGPU>;
template class GLCompatibilityBaseT<VertexTerrainGPU>;

}  // namespace qx::client::graphics
