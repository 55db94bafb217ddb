// The batching compatibility layer: records immediate-mode primitives as
// independent triangles into batches keyed by the drawing state and, at
// flush time, hands each batch to the collector of the derived pipeline.
#pragma once

#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <vector>

#include "graphics/BatchVertices.h"
#include "graphics/GLBatchTypes.h"
#include "graphics/IGLCompatibility.h"

namespace qx::client::graphics {

// Submit orders.
inline constexpr int kSubmitGrouped = 0;
inline constexpr int kSubmitInOrder = 1;

// Batches recorded per flush before the record array grows.
inline constexpr size_t kInitialBatchRecords = 64;

// The per-batch vertex reserve for a construction size: a quarter of it, but
// 64 below 256.
size_t PerBatchVertexReserve(size_t constructionSize);

template <typename Vertex>
class GLCompatibilityBaseT : public IGLCompatibility {
 public:
  using Command = RenderBatchCommand<Vertex>;
  using CommandCollector = IRenderCommandCollector<Command>;

  // One recorded batch; records keep their vertex storage when cleared.
  struct Batch {
    GLBatchKey key;
    BatchVertices<Vertex> vertices;
  };

  // passName lives for the run (it is also the metrics collector name).
  GLCompatibilityBaseT(const char* passName, size_t constructionSize);
  ~GLCompatibilityBaseT() override = default;
  GLCompatibilityBaseT(const GLCompatibilityBaseT&) = delete;
  GLCompatibilityBaseT& operator=(const GLCompatibilityBaseT&) = delete;

  void Begin(int primitiveType) override {
    if (inPrimitive_) End();
    primitiveType_ = primitiveType;
    primitiveSize_ = 0;
    inPrimitive_ = true;
    // While no state changed, the primitive goes where the last one went.
    if (!stateChanged_ && readyOut_ != nullptr) {
      openOut_ = readyOut_;
      openStart_ = readyOut_->size();
      openSelected_ = false;
    }
  }
  void End() override {
    if (!inPrimitive_) return;
    if (primitiveType_ == kCompatQuads && (primitiveSize_ & 3) != 0) [[unlikely]]
      DropOpenQuad();
    // The open primitive's triangles already sit in the batch the current
    // state selects, unless the state changed since they were written.
    if (stateChanged_ || openOut_ == nullptr) [[unlikely]]
      SettleOutput();
    ClosePrimitive();
  }
  void SetTexture(int textureIndex) override { ChangeState(texture_, textureIndex); }
  void FlushAndBindTexture(int textureIndex) override;
  void SetBlendMode(int mode) override { ChangeState(blendMode_, mode); }
  int GetBlendMode() const override { return blendMode_; }
  void SetSubmitOrder(int order) override { submitOrder_ = order; }
  int GetSubmitOrder() const override { return submitOrder_; }
  void BlendAdditive() override { SetPreset(3, false, false, false); }
  void Opaque() override { SetPreset(0, true, true, true); }
  void AlphaTest(bool depthWrite) override { SetPreset(2, depthWrite, false, true); }
  void BlendSubtract() override { SetPreset(4, false, false, true); }
  void BlendInverseAdd() override { SetPreset(5, false, false, true); }
  void AlphaBlend() override { SetPreset(6, false, false, true); }
  void BlendScreen() override { SetPreset(7, false, false, true); }
  void BlendMultiply() override { SetPreset(1, true, true, true); }
  void SetDepthTest(bool on) override { ChangeState(depthTest_, on); }
  void SetDepthWrite(bool on) override { ChangeState(depthWrite_, on); }
  void SetCull(bool on) override { ChangeState(cullFace_, on); }
  void SetTexture2D(bool on) override { ChangeState(texture2D_, on); }
  void SetFog(bool on) override { ChangeState(fog_, on); }
  void SetColor(float r, float g, float b, float a) override {
    color_[0] = r;
    color_[1] = g;
    color_[2] = b;
    color_[3] = a;
  }
  void Color3f(float r, float g, float b) override { SetColor(r, g, b, 1.0f); }
  void Color4f(float r, float g, float b, float a) override { SetColor(r, g, b, a); }
  void Color3fv(const float* rgb) override { SetColor(rgb[0], rgb[1], rgb[2], 1.0f); }
  void Color4fv(const float* rgba) override { SetColor(rgba[0], rgba[1], rgba[2], rgba[3]); }
  void TexCoord2f(float u, float v) override {
    u_ = u;
    v_ = v;
  }
  void Normal3f(float x, float y, float z) override {
    normal_[0] = x;
    normal_[1] = y;
    normal_[2] = z;
  }
  void Normal3fv(const float* xyz) override { Normal3f(xyz[0], xyz[1], xyz[2]); }
  // z = 1, so 2D vertices land in front of a cleared depth range.
  void Vertex2f(float x, float y) override { Vertex3f(x, y, 1.0f); }
  void Vertex2fv(const float* xy) override { Vertex3f(xy[0], xy[1], 1.0f); }
  void Vertex3f(float x, float y, float z) override { RecordVertex(x, y, z); }
  // Vertex3f's work, for the forwarders to call directly. A quad's corners
  // are stored where they are drawn from, in its two triangles (0 1 2,
  // 0 2 3) among six vertices its first corner appends to the batch; every
  // slower case (another primitive, no batch selected yet, no room) is one
  // call taking the same arguments, so this path keeps no frame.
  __attribute__((always_inline)) void RecordVertex(float x, float y, float z) {
    // Outside a primitive the type is none, so one test finds an open quad.
    if (primitiveType_ != kCompatQuads) [[unlikely]]
      return RecordOtherVertex(x, y, z);
    const size_t corner = primitiveSize_ & 3;
    Vertex* slots = quadSlots_;
    if (corner == 0) {
      BatchVertices<Vertex>* out = openOut_;
      if (out == nullptr || out->Room() < 6) [[unlikely]]
        return RecordQuadCorner(x, y, z);
      slots = out->AppendInRoom(6);
      quadSlots_ = slots;
    } else if (slots == nullptr) [[unlikely]] {
      return RecordQuadCorner(x, y, z);
    }
    ++primitiveSize_;
    WriteQuadCorner(slots, corner, MakeVertex(x, y, z));
  }
  void Vertex3fv(const float* xyz) override { Vertex3f(xyz[0], xyz[1], xyz[2]); }
  void Quad2D(const CompatQuadCorners2D& corners, const float* rgba) override { RecordQuad2D(corners, rgba); }
  // Quad2D's work, for the forwarders to call directly: while no primitive
  // is open and the state is that of the last primitive, its six vertices go
  // straight to that primitive's batch; otherwise the calls it stands for.
  __attribute__((always_inline)) void RecordQuad2D(const CompatQuadCorners2D& corners, const float* rgba) {
    if constexpr (std::is_same_v<Vertex, VertexGPU>) {
      BatchVertices<Vertex>* out = readyOut_;
      if (!inPrimitive_ && !stateChanged_ && out != nullptr && out->Room() >= 6) [[likely]] {
        if (rgba != nullptr) {
          color_[0] = rgba[0];
          color_[1] = rgba[1];
          color_[2] = rgba[2];
          color_[3] = rgba[3];
        }
        Vertex* slots = out->AppendInRoom(6);
        // Field by field from the corners and the colour: a vertex built
        // whole and then copied is read back from stores of other widths.
        static constexpr int kCorner[6] = {0, 1, 2, 0, 2, 3};
        for (int k = 0; k < 6; ++k) PutQuadCorner(slots[k], corners, kCorner[k]);
        u_ = corners.uv[3][0];
        v_ = corners.uv[3][1];
        return;
      }
    }
    RecordQuad2DByCorners(corners, rgba);
  }
  void Flush() override;
  void Submit() override;
  void FlushInOrder() override;
  void SubmitInOrder() override;
  void FlushGrouped() override;
  void SubmitGrouped() override;
  void Reset() override;
  void DiscardPrimitive() override;
  void ClearBatches() override;
  bool InPrimitive() const override { return inPrimitive_; }
  bool IsEmpty() const override;

  // The face the flushes hand their commands to.
  virtual CommandCollector& Collector() = 0;

  const char* PassName() const { return passName_; }
  size_t ConstructionSize() const { return constructionSize_; }
  size_t PerBatchReserve() const { return perBatchReserve_; }
  // Batches of the current frame.
  size_t UsedBatchCount() const { return usedBatches_; }
  // Records kept, used or not.
  size_t BatchRecordCount() const { return batches_.size(); }
  const Batch& BatchAt(size_t index) const { return batches_[index]; }
  // Vertices given to the open primitive.
  size_t PrimitiveVertexCount() const { return primitiveSize_; }
  // The key the next primitive would be recorded under.
  GLBatchKey CurrentKey() const;
  // The current colour, r, g, b, a.
  const float* CurrentColor() const { return color_; }

 protected:
  // For layers that keep this class's recording methods as they are: the
  // forwarders then call them directly when the layer is current.
  void EnableDirectForwarding() { directForwarding_ = true; }

 public:
  bool ForwardsDirectly() const { return directForwarding_; }

 private:
  Vertex MakeVertex(float x, float y, float z) const {
    if constexpr (std::is_same_v<Vertex, VertexTerrainGPU>) {
      return MakeTerrainVertex(x, y, z);
    } else {
      return Vertex{x, y, z, u_, v_, color_[0], color_[1], color_[2], color_[3]};
    }
  }
  Vertex MakeTerrainVertex(float x, float y, float z) const;
  // Takes the open primitive's n-th vertex (from 0) where it may complete
  // a triangle (of triangles or a fan; quads store their own corners).
  void CompleteVertex(const Vertex& v, size_t n);
  // A 2D quad's corner i in the current colour; z = 1 as Vertex2f gives it.
  __attribute__((always_inline)) void PutQuadCorner(Vertex& out, const CompatQuadCorners2D& corners, int i) const {
    out.x = corners.xy[i][0];
    out.y = corners.xy[i][1];
    out.z = 1.0f;
    out.u = corners.uv[i][0];
    out.v = corners.uv[i][1];
    out.r = color_[0];
    out.g = color_[1];
    out.b = color_[2];
    out.a = color_[3];
  }
  // RecordQuad2D through the calls it stands for.
  void RecordQuad2DByCorners(const CompatQuadCorners2D& corners, const float* rgba);
  // RecordVertex's other primitives.
  void RecordOtherVertex(float x, float y, float z);
  // RecordVertex's quad corner when its slots are not at hand: the first
  // corner with no batch selected or no room, a later one after the quad
  // was taken out of its batch.
  void RecordQuadCorner(float x, float y, float z);
  __attribute__((always_inline)) static void WriteQuadCorner(Vertex* slots, size_t corner, const Vertex& v) {
    switch (corner) {
      case 0:
        slots[0] = v;
        slots[3] = v;
        return;
      case 1: slots[1] = v; return;
      case 2:
        slots[2] = v;
        slots[4] = v;
        return;
      default: slots[5] = v; return;
    }
  }
  // The open quad's slots after its triangles were taken out of their batch
  // (ClearBatches while it is open): they go back with the rest.
  Vertex* ReopenQuad();
  // Takes an incomplete quad's six vertices out again.
  void DropOpenQuad();
  // The open primitive's batch vertices, with room for extra more.
  BatchVertices<Vertex>& Output(size_t extra);
  // Selects the open primitive's batch, as ending it now would, and moves
  // any set-aside triangles of it there.
  BatchVertices<Vertex>* StartOutput();
  // Takes the open primitive's triangles back out of their batch into
  // pending_, undoing the batch selection.
  void DetachOutput();
  // Puts the open primitive's triangles into the batch of the current state.
  void SettleOutput();
  void ClosePrimitive() {
    readyOut_ = openOut_;
    openOut_ = nullptr;
    quadSlots_ = nullptr;
    primitiveSize_ = 0;
    primitiveType_ = kCompatNone;
    inPrimitive_ = false;
  }
  void SetPreset(int mode, bool depthWrite, bool cull, bool fog);
  // A state field set again to the value it holds changes nothing, so the
  // next primitive still goes to the last one's batch without a search.
  template <typename T>
  void ChangeState(T& field, T value) {
    if (field == value) return;
    field = value;
    stateChanged_ = true;
  }
  Batch& FindOrAddBatch();
  // The batch the primitive being ended goes to: the last one while no
  // state changed, else the one FindOrAddBatch finds or adds.
  Batch& BatchForPrimitive() {
    if (!stateChanged_ && lastBatchValid_ && lastBatch_ < usedBatches_) return batches_[lastBatch_];
    return FindOrAddBatch();
  }
  // Ends an open primitive, then submits the used batches (if any).
  void SubmitBatches(bool grouped);
  void SubmitOne(size_t index);

  const char* passName_;
  size_t constructionSize_;
  size_t perBatchReserve_;

  int primitiveType_ = kCompatNone;
  bool inPrimitive_ = false;
  float color_[4] = {1.0f, 1.0f, 1.0f, 1.0f};
  float u_ = 0.0f;
  float v_ = 0.0f;
  float normal_[3] = {0.0f, 0.0f, 1.0f};

  int texture_ = 0;
  int blendMode_ = 0;
  bool depthTest_ = true;
  bool depthWrite_ = true;
  bool cullFace_ = true;
  bool texture2D_ = true;
  bool fog_ = true;
  int submitOrder_ = kSubmitGrouped;
  // Set by every change of the key's state: until then the next primitive
  // goes to the batch the last one went to, without building the key.
  bool stateChanged_ = true;

  bool directForwarding_ = false;

  // The open primitive: its vertex count, the corners later vertices still
  // need (a partial triangle, a fan's centre and last vertex), the open
  // quad's six vertices (the last six of *openOut_, or null), and
  // where its triangles went: the batch's vertices from openStart_ on, in
  // the batch StartOutput selected (when openSelected_; added by it when
  // openAdded_), with the selection state from before it kept to undo it,
  // or the batch the last primitive went to, taken by Begin (readyOut_,
  // while no state changed since).
  size_t primitiveSize_ = 0;
  Vertex corners_[3] = {};
  Vertex* quadSlots_ = nullptr;
  BatchVertices<Vertex>* openOut_ = nullptr;
  size_t openStart_ = 0;
  bool openSelected_ = false;
  bool openAdded_ = false;
  BatchVertices<Vertex>* readyOut_ = nullptr;
  size_t savedLastBatch_ = 0;
  bool savedLastBatchValid_ = false;
  bool savedStateChanged_ = false;
  // Triangles of the open primitive taken out of the batches (a state
  // change or ClearBatches while it is open), written again when it ends.
  BatchVertices<Vertex> pending_;
  std::vector<Batch> batches_;
  size_t usedBatches_ = 0;
  size_t lastBatch_ = 0;
  bool lastBatchValid_ = false;
};

extern template class GLCompatibilityBaseT<VertexGPU>;
extern template class GLCompatibilityBaseT<VertexTerrainGPU>;

// Grouped submission draws blend modes 0..7 in mode order; batches with any
// other mode follow the eight passes (the collectors draw them as mode 0),
// and the first one of the run writes a log line. Tests only: lets the next
// one write the line again.
void ResetOutOfRangeBlendNoticeForTest();

namespace compat_detail {
// The current layer when it is a VertexGPU batching layer that forwards
// directly (ForwardsDirectly), else null; kept by SetGLCompatibility.
extern GLCompatibilityBaseT<VertexGPU>* g_currentBatching;
}  // namespace compat_detail

}  // namespace qx::client::graphics
