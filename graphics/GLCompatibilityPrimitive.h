// The direct compatibility layer: every call goes to the GL driver at once
// (immediate mode and the cached state toggles); it records nothing, so the
// submission calls do nothing.
#pragma once

#include "graphics/IGLCompatibility.h"

namespace qx::client::graphics {

class GLCompatibilityPrimitive final : public IGLCompatibility {
 public:
  // glBegin: 1 triangles, 3 quads, anything else a triangle fan.
  void Begin(int primitiveType) override;
  void End() override;
  void SetTexture(int textureIndex) override;
  void FlushAndBindTexture(int textureIndex) override;
  // Applies the mode's toggle at once (alpha test with depth writes).
  void SetBlendMode(int mode) override;
  int GetBlendMode() const override { return 0; }
  void SetSubmitOrder(int) override {}
  int GetSubmitOrder() const override { return 0; }
  void BlendAdditive() override;
  void Opaque() override;
  void AlphaTest(bool depthWrite) override;
  void BlendSubtract() override;
  void BlendInverseAdd() override;
  void AlphaBlend() override;
  void BlendScreen() override;
  void BlendMultiply() override;
  void SetDepthTest(bool on) override;
  void SetDepthWrite(bool on) override;
  void SetCull(bool on) override;
  void SetTexture2D(bool on) override;
  void SetFog(bool on) override;
  void SetColor(float r, float g, float b, float a) override;
  void Color3f(float r, float g, float b) override;
  void Color4f(float r, float g, float b, float a) override;
  void Color3fv(const float* rgb) override;
  void Color4fv(const float* rgba) override;
  void TexCoord2f(float u, float v) override;
  void Normal3f(float x, float y, float z) override;
  void Normal3fv(const float* xyz) override;
  // GL's own z = 0.
  void Vertex2f(float x, float y) override;
  void Vertex2fv(const float* xy) override;
  void Vertex3f(float x, float y, float z) override;
  void Vertex3fv(const float* xyz) override;
  void Flush() override {}
  void Submit() override {}
  void FlushInOrder() override {}
  void SubmitInOrder() override {}
  void FlushGrouped() override {}
  void SubmitGrouped() override {}
  void Reset() override {}
  void DiscardPrimitive() override {}
  void ClearBatches() override {}
  bool InPrimitive() const override { return false; }
  bool IsEmpty() const override { return true; }
};

}  // namespace qx::client::graphics
