// The immediate-mode drawing interface the legacy drawing code speaks: the
// direct implementation calls GL at once, the batching pipelines record
// triangles per state and hand them to a collector at flush time.
#pragma once

namespace qx::client::graphics {

// Primitive types of Begin.
enum CompatPrimitive : int { kCompatNone = 0, kCompatTriangles = 1, kCompatTriangleFan = 2, kCompatQuads = 3 };

// The four corners of a 2D quad in drawing order: positions and texture
// coordinates.
struct CompatQuadCorners2D {
  float xy[4][2];
  float uv[4][2];
};

class IGLCompatibility {
 public:
  virtual ~IGLCompatibility() = default;
  // Opens a primitive of the type (closing an open one first).
  virtual void Begin(int primitiveType) = 0;
  // Closes the open primitive.
  virtual void End() = 0;
  // Texture of the following primitives.
  virtual void SetTexture(int textureIndex) = 0;
  // Flushes what is recorded, then binds the texture.
  virtual void FlushAndBindTexture(int textureIndex) = 0;
  virtual void SetBlendMode(int mode) = 0;
  virtual int GetBlendMode() const = 0;
  // 0 grouped by blend mode, 1 recording order.
  virtual void SetSubmitOrder(int order) = 0;
  virtual int GetSubmitOrder() const = 0;
  // Blend presets: each sets the mode and its switches.
  virtual void BlendAdditive() = 0;
  virtual void Opaque() = 0;
  virtual void AlphaTest(bool depthWrite) = 0;
  virtual void BlendSubtract() = 0;
  virtual void BlendInverseAdd() = 0;
  virtual void AlphaBlend() = 0;
  virtual void BlendScreen() = 0;
  virtual void BlendMultiply() = 0;
  // State switches.
  virtual void SetDepthTest(bool on) = 0;
  virtual void SetDepthWrite(bool on) = 0;
  virtual void SetCull(bool on) = 0;
  virtual void SetTexture2D(bool on) = 0;
  virtual void SetFog(bool on) = 0;
  // Current vertex attributes.
  virtual void SetColor(float r, float g, float b, float a) = 0;
  virtual void Color3f(float r, float g, float b) = 0;
  virtual void Color4f(float r, float g, float b, float a) = 0;
  virtual void Color3fv(const float* rgb) = 0;
  virtual void Color4fv(const float* rgba) = 0;
  virtual void TexCoord2f(float u, float v) = 0;
  virtual void Normal3f(float x, float y, float z) = 0;
  virtual void Normal3fv(const float* xyz) = 0;
  // Vertices (the batching layer's Vertex2f gives z = 1).
  virtual void Vertex2f(float x, float y) = 0;
  virtual void Vertex2fv(const float* xy) = 0;
  virtual void Vertex3f(float x, float y, float z) = 0;
  virtual void Vertex3fv(const float* xyz) = 0;
  // A 2D quad in one call: Color4fv(rgba) unless rgba is null, then a
  // triangle fan of the four corners (the triangles 0 1 2 and 0 2 3), each
  // TexCoord2f then Vertex2f, and End; an open primitive is closed first.
  // It records what these calls record and leaves the state they leave.
  virtual void Quad2D(const CompatQuadCorners2D& corners, const float* rgba) {
    if (rgba != nullptr) Color4fv(rgba);
    Begin(kCompatTriangleFan);
    for (int i = 0; i < 4; ++i) {
      TexCoord2f(corners.uv[i][0], corners.uv[i][1]);
      Vertex2f(corners.xy[i][0], corners.xy[i][1]);
    }
    End();
  }
  // Submission: Flush* submit and clear, Submit* submit and keep.
  virtual void Flush() = 0;
  virtual void Submit() = 0;
  virtual void FlushInOrder() = 0;
  virtual void SubmitInOrder() = 0;
  virtual void FlushGrouped() = 0;
  virtual void SubmitGrouped() = 0;
  // Drops everything recorded without submitting.
  virtual void Reset() = 0;
  // Drops the open primitive's vertices.
  virtual void DiscardPrimitive() = 0;
  // Empties the batches (the open primitive stays).
  virtual void ClearBatches() = 0;
  virtual bool InPrimitive() const = 0;
  virtual bool IsEmpty() const = 0;
};

// Makes the layer current; null selects the direct implementation.
void SetGLCompatibility(IGLCompatibility* layer);
namespace compat_detail {
// The current layer; constant-initialised to the direct layer, never null.
extern IGLCompatibility* g_currentLayer;
}  // namespace compat_detail

// The current layer; never null.
inline IGLCompatibility& GetGLCompatibility() { return *compat_detail::g_currentLayer; }

}  // namespace qx::client::graphics
