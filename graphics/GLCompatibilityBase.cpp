/*
 * Turns immediate-mode calls into triangle lists grouped by drawing state. Triangles go directly
 * into a batch while their primitive is still open, and are moved if the state has changed by the
 * time it ends, so a whole primitive is drawn with the state at its End. Submission ends an open
 * primitive, then passes each non-empty batch to the derived class's collector. The raw pointers
 * openOut_, readyOut_ and quadSlots_ point into batches_ and its vertex storage, so code that
 * moves, truncates or clears these must reset them.
 */
#include "graphics/GLCompatibilityBase.h"

#include <algorithm>
#include <cstddef>
#include <type_traits>

#include "graphics/GLStateCache.h"
#include "graphics/RenderCommandMetrics.h"
#include "graphics/WorldReadServices.h"
#include "platform/ClientLogWrite.h"

namespace qx::client::graphics {

namespace {

bool g_outOfRangeBlendLogged = false;

bool IsGroupedBlendMode(int mode) { return mode >= 0 && mode < kBlendModeCount; }

}  // namespace

// Both branches meet at 256: sizes 255 and 256 give 64, and 1000 gives 250.
size_t PerBatchVertexReserve(size_t constructionSize) {
  return constructionSize < 256 ? 64 : constructionSize / 4;
}

void ResetOutOfRangeBlendNoticeForTest() { g_outOfRangeBlendLogged = false; }

template <typename Vertex>
GLCompatibilityBaseT<Vertex>::GLCompatibilityBaseT(const char* passName, size_t constructionSize)
    : passName_(passName), constructionSize_(constructionSize), perBatchReserve_(PerBatchVertexReserve(constructionSize)) {
  batches_.reserve(kInitialBatchRecords);
}

// The depth test and the texture index keep their values. Repeating a preset changes nothing and
// so does not cost a batch search.
template <typename Vertex>
void GLCompatibilityBaseT<Vertex>::SetPreset(int mode, bool depthWrite, bool cull, bool fog) {
  ChangeState(blendMode_, mode);
  ChangeState(depthWrite_, depthWrite);
  ChangeState(cullFace_, cull);
  ChangeState(texture2D_, true);
  ChangeState(fog_, fog);
}

// Flushing first hands over everything recorded so far, including an open primitive, before the
// new bind. The state is marked changed even when the index is the same.
template <typename Vertex>
void GLCompatibilityBaseT<Vertex>::FlushAndBindTexture(int textureIndex) {
  Flush();
  texture_ = textureIndex;
  stateChanged_ = true;
  BindTexture(textureIndex);
}

template <typename Vertex>
Vertex GLCompatibilityBaseT<Vertex>::MakeTerrainVertex(float x, float y, float z) const {
  if constexpr (std::is_same_v<Vertex, VertexTerrainGPU>) {
    Vertex out{x, y, z, u_, v_, normal_[0], normal_[1], normal_[2], color_[0], color_[1], color_[2], color_[3]};
    // The service gets the address of nx and can replace the three normal floats taken from
    // Normal3f.
    WorldReadServices().FillTerrainVertexNormal(x, y, &out.nx);
    return out;
  } else {
    return Vertex{x, y, z, u_, v_, color_[0], color_[1], color_[2], color_[3]};
  }
}

// A fan keeps its centre in corners_[0] and its latest vertex in corners_[1], so vertices 0 to 4
// become (0 1 2), (0 2 3), (0 3 4). Corners of an unfinished triangle stay in corners_ and never
// reach a batch.
template <typename Vertex>
void GLCompatibilityBaseT<Vertex>::CompleteVertex(const Vertex& v, size_t n) {
  switch (primitiveType_) {
    case kCompatTriangles:
      if (n % 3 != 2) {
        corners_[n % 3] = v;
        return;
      }
      break;
    case kCompatTriangleFan:
      if (n < 2) {
        corners_[n] = v;
        return;
      }
      break;
    default: return;
  }
  BatchVertices<Vertex>& out = Output(3);
  out.Append(corners_, corners_ + 2);
  out.push_back(v);
  if (primitiveType_ == kCompatTriangleFan) corners_[1] = v;
}

// Growing can move the vertex storage, so take slot pointers only after this call. With capacity
// 64, size 62 and 6 extra, it reserves max(128, 68) = 128.
template <typename Vertex>
inline BatchVertices<Vertex>& GLCompatibilityBaseT<Vertex>::Output(size_t extra) {
  BatchVertices<Vertex>* out = openOut_;
  if (out == nullptr) [[unlikely]]
    out = StartOutput();
  // Geometric growth, so that the appends stay linear.
  if (out->Room() < extra) [[unlikely]]
    out->reserve(std::max(2 * out->capacity(), out->size() + extra));
  return *out;
}

template <typename Vertex>
inline BatchVertices<Vertex>* GLCompatibilityBaseT<Vertex>::StartOutput() {
  // Saved before BatchForPrimitive, which may move lastBatch_ and clear stateChanged_;
  // DetachOutput needs the old values.
  savedLastBatch_ = lastBatch_;
  savedLastBatchValid_ = lastBatchValid_;
  savedStateChanged_ = stateChanged_;
  const size_t usedBefore = usedBatches_;
  BatchVertices<Vertex>& out = BatchForPrimitive().vertices;
  openSelected_ = true;
  openAdded_ = usedBatches_ != usedBefore;
  // Taken before the pending triangles are appended, so that they count as this primitive's and
  // can be detached again.
  openStart_ = out.size();
  if (!pending_.empty()) {
    out.Append(pending_.begin(), pending_.end());
    pending_.clear();
  }
  openOut_ = &out;
  return &out;
}

// Leaves the batches as if the primitive had not written yet. A batch added for it is given back
// by lowering usedBatches_, while its record stays for reuse.
template <typename Vertex>
void GLCompatibilityBaseT<Vertex>::DetachOutput() {
  if (openOut_ == nullptr) return;
  pending_.Append(openOut_->begin() + openStart_, openOut_->end());
  openOut_->Truncate(openStart_);
  quadSlots_ = nullptr;
  if (openSelected_) {
    if (openAdded_) --usedBatches_;
    lastBatch_ = savedLastBatch_;
    lastBatchValid_ = savedLastBatchValid_;
    // Keeps a change made while the primitive was open as well as one from before it.
    stateChanged_ = stateChanged_ || savedStateChanged_;
  }
  openOut_ = nullptr;
}

template <typename Vertex>
void GLCompatibilityBaseT<Vertex>::RecordQuad2DByCorners(const CompatQuadCorners2D& corners, const float* rgba) {
  // The qualified name calls the base version without virtual dispatch; a plain Quad2D call would
  // come back here endlessly.
  IGLCompatibility::Quad2D(corners, rgba);
}

template <typename Vertex>
void GLCompatibilityBaseT<Vertex>::RecordOtherVertex(float x, float y, float z) {
  // Vertices given outside Begin and End also arrive here, as the type is then none, and are
  // dropped.
  if (!inPrimitive_) return;
  CompleteVertex(MakeVertex(x, y, z), primitiveSize_++);
}

// The first corner reserves all six vertices and the later ones only fill them in, so an
// unfinished quad already takes up space until End drops it.
template <typename Vertex>
void GLCompatibilityBaseT<Vertex>::RecordQuadCorner(float x, float y, float z) {
  const size_t corner = primitiveSize_ & 3;
  Vertex* slots = nullptr;
  if (corner == 0) {
    slots = Output(6).AppendInRoom(6);
    quadSlots_ = slots;
  } else {
    slots = quadSlots_ != nullptr ? quadSlots_ : ReopenQuad();
  }
  ++primitiveSize_;
  WriteQuadCorner(slots, corner, MakeVertex(x, y, z));
}

// The open quad's vertices were the last ones set aside, so once Output has moved pending_ back
// they are again the final six.
template <typename Vertex>
Vertex* GLCompatibilityBaseT<Vertex>::ReopenQuad() {
  BatchVertices<Vertex>& out = Output(0);
  quadSlots_ = out.end() - 6;
  return quadSlots_;
}

// The six vertices are in the batch or, after a detach, in pending_. For 6 corners, 6 & 3 is 2:
// the first quad stays and the second one's six vertices go.
template <typename Vertex>
void GLCompatibilityBaseT<Vertex>::DropOpenQuad() {
  BatchVertices<Vertex>& from = openOut_ != nullptr ? *openOut_ : pending_;
  from.Truncate(from.size() - 6);
  quadSlots_ = nullptr;
  // A quad that selected the primitive's batch leaves it unselected again.
  if (openOut_ != nullptr && openOut_->size() == openStart_) DetachOutput();
}

// After a state change all the primitive's triangles move to the batch of the new state. A
// primitive without triangles selects no batch.
template <typename Vertex>
void GLCompatibilityBaseT<Vertex>::SettleOutput() {
  if (openOut_ != nullptr && stateChanged_) DetachOutput();
  if (openOut_ == nullptr && !pending_.empty()) StartOutput();
}

template <typename Vertex>
GLBatchKey GLCompatibilityBaseT<Vertex>::CurrentKey() const {
  GLBatchKey key;
  // With texturing off the index is left out of the key, so such primitives can share a batch
  // whatever texture is set.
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
  // In-order recording skips this search, so keys A, B, A make three batches, while grouped
  // recording makes two.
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
    // This can move every record. It is reached only through StartOutput, which runs while
    // openOut_ is null, and closing the primitive replaces readyOut_.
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
  // A batch can be selected and still hold no vertices; it gets neither metrics nor a command.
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
  // Ending the primitive first puts its triangles into a batch, so they belong to this submission.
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
    // Within one mode the recorded order is kept: batches with modes 3, 0, 3 are submitted as 1,
    // 0, 2.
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

// Unlike Flush this keeps the batches, so a second call submits them again and later primitives
// can still join them.
template <typename Vertex>
void GLCompatibilityBaseT<Vertex>::Submit() {
  SubmitBatches(submitOrder_ != kSubmitInOrder);
}

// Ignores the submit order for this call only. Batches already merged by grouped recording stay
// merged: keys A, B, A come out as A with both parts, then B.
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
  // Has to come first, since ClearBatches alone would keep the open primitive's triangles in
  // pending_.
  DiscardPrimitive();
  ClearBatches();
}

template <typename Vertex>
void GLCompatibilityBaseT<Vertex>::DiscardPrimitive() {
  // Detaching moves the triangles to pending_, where the next line discards them. It also leaves
  // readyOut_ null after the close, so the next primitive selects its batch anew.
  DetachOutput();
  pending_.clear();
  ClosePrimitive();
}

template <typename Vertex>
void GLCompatibilityBaseT<Vertex>::ClearBatches() {
  // The open primitive stays: its triangles wait in pending_ for its end.
  DetachOutput();
  // Otherwise Begin or RecordQuad2D could go on writing to a batch that usedBatches_ no longer
  // counts.
  readyOut_ = nullptr;
  for (size_t i = 0; i < usedBatches_; ++i) batches_[i].vertices.clear();
  usedBatches_ = 0;
  lastBatch_ = 0;
  lastBatchValid_ = false;
}

// An open primitive counts as content from its first vertex, even before it has a complete
// triangle.
template <typename Vertex>
bool GLCompatibilityBaseT<Vertex>::IsEmpty() const {
  if (inPrimitive_ && primitiveSize_ != 0) return false;
  for (size_t i = 0; i < usedBatches_; ++i) {
    if (!batches_[i].vertices.empty()) return false;
  }
  return true;
}

// The member templates are defined in this source file, so another vertex type needs its own
// instantiation here.
template class GLCompatibilityBaseT<VertexGPU>;
template class GLCompatibilityBaseT<VertexTerrainGPU>;

}  // namespace qx::client::graphics
